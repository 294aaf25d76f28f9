// Keeps the page's files so that Korvalis opens without a connection after
// the first visit. The cache's name holds the build's version: a new build
// replaces the old files at once.
"use strict";
const CACHE = "korvalis-@VERSION@-@BUILD@";
const FILES = [@FILES@];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's own files from the cache first (the address's fragment and
// query do not name another file); anything else from the network.
self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET")
    return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});

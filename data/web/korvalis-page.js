// Starts Korvalis in the page: checks that the browser can run it, shows the
// download's progress, then lets Qt's loader start the program.
"use strict";
(function () {
  const stage = document.getElementById("stage");
  const progress = document.getElementById("progress");
  const problem = document.getElementById("problem");
  const canvas = document.getElementById("qtcanvas");

  function fail(text) {
    document.getElementById("loading").style.display = "block";
    canvas.style.display = "none";
    progress.style.display = "none";
    stage.style.display = "none";
    problem.textContent = text;
    problem.style.display = "block";
  }

  function hasWebAssembly() {
    return typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
  }

  function hasWebGL() {
    try {
      const test = document.createElement("canvas");
      return !!(test.getContext("webgl2") || test.getContext("webgl"));
    } catch (e) {
      return false;
    }
  }

  // The program's file, read once with its progress shown; Qt's loader then
  // gets it from the browser's cache or the service worker.
  async function download(url) {
    const response = await fetch(url);
    if (!response.ok)
      throw new Error(response.status + " " + response.statusText);
    const total = Number(response.headers.get("Content-Length")) || 0;
    if (!response.body || !total) {
      progress.removeAttribute("value");
      await response.arrayBuffer();
      return;
    }
    const reader = response.body.getReader();
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      received += value.length;
      progress.value = Math.min(100, Math.round(100 * received / total));
    }
  }

  function start() {
    stage.textContent = "Program se spouští…";
    progress.removeAttribute("value");
    window.qtLoader = QtLoader({
      canvasElements: [canvas],
      showLoader: function () {},
      showError: function (text) {
        fail("Korvalis se nepodařilo spustit: " + text);
      },
      showExit: function () {
        fail("Program skončil. Načtěte stránku znovu.");
      },
      showCanvas: function () {
        document.getElementById("loading").style.display = "none";
        canvas.style.display = "block";
        canvas.focus();
      },
    });
    window.qtLoader.loadEmscriptenModule("korvalis");
  }

  window.addEventListener("load", function () {
    if (!hasWebAssembly()) {
      fail("Tento prohlížeč neumí WebAssembly, a proto v něm Korvalis neběží. " +
           "Otevřete stránku v novějším prohlížeči (Chrome, Firefox, Safari, Edge).");
      return;
    }
    if (!hasWebGL()) {
      fail("Tento prohlížeč nemá zapnutou grafiku WebGL, kterou Korvalis potřebuje ke kreslení. " +
           "Zapněte v nastavení prohlížeče hardwarovou akceleraci nebo otevřete stránku v jiném prohlížeči.");
      return;
    }
    if ("serviceWorker" in navigator)
      navigator.serviceWorker.register("sw.js").catch(function () {});
    download("korvalis.wasm").then(start, function (error) {
      fail("Program se nepodařilo stáhnout (" + error.message + "). Zkontrolujte připojení a načtěte stránku znovu.");
    });
  });
})();

#pragma once

#include <optional>

// The width of the web page the program runs in, in the page's own pixels
// (CSS pixels, which are the window's layout pixels at scale 1); none outside
// the browser.
class PageWidth {
public:
    static std::optional<int> of();
};

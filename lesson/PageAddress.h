#pragma once

#include <QString>

// The address of the web page the program is published at. In the browser,
// the page's own address; on the desktop, the address the build was given
// (KORVALIS_WEB_ADDRESS), empty when none was.
class PageAddress {
public:
    // The address without its fragment; empty: the program has no page.
    static QString base();
    // The address's fragment, without '#'; empty outside the browser.
    static QString fragment();
};

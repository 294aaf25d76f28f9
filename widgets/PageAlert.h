#pragma once

#include <QString>

// Hands the text of a box that just opened to the screen reader. On a
// desktop the system's accessibility reads the box itself; the browser's
// page knows nothing of what the program draws, so there the text goes
// into the page's alert region (data/web/index.html), which the browser
// reads out.
class PageAlert {
public:
    static void say(const QString& text);
};

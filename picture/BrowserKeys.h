#pragma once

#include <QKeySequence>

// The keys that web browsers keep for themselves: a page never receives them
// (the keys that open, close and switch tabs and windows, and F11, the
// browser's own full screen). In the browser the program's commands on such
// keys are reached from the menus, and the keys window says so.
class BrowserKeys {
public:
    static bool takes(const QKeySequence& key);
    // Whether the program runs in a web page (one small file per platform).
    static bool inPage();
};

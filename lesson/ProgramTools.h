#pragma once

#include "window/ToolHost.h"

#include <vector>

// The program's tools, one line each, in the order of their parts of the
// menus. A new tool needs its own files and its line here.
const std::vector<ToolHost::Maker>& programTools();

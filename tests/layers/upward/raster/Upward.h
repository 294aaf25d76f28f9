#pragma once

// A raster file that reaches up to the window: the check must name this line.
#include "window/WaveWindow.h"

#pragma once

// Lets what --help and --version print reach the console the program was
// started from. A window program on Windows has none of its own.
void useParentConsole();

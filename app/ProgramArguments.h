#pragma once

#include <QString>

#include <string>
#include <vector>

// The program's arguments in UTF-8, whatever the system's code page: on
// Windows they are taken from the wide command line, so that a file whose
// name the code page cannot spell still opens.
std::vector<std::string> programArguments(int argc, char* argv[]);

// The name of the file that an argument of programArguments names.
QString fileNameOf(const std::string& argument);

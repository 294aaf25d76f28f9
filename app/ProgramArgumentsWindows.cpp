/*
 * Rebuilds the argument list as UTF-8 from the process's wide command line, and turns such an
 * argument back into a QString.
 */
#include "app/ProgramArguments.h"

#include <windows.h>

#include <shellapi.h>

std::vector<std::string> programArguments(int argc, char* argv[])
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return {argv, argv + argc};
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
    // The pointers and their strings share one block, so one call frees both.
    LocalFree(wide);
    return arguments;
}

QString fileNameOf(const std::string& argument)
{
    return QString::fromStdString(argument);
}

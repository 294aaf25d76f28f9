#include "app/ProgramArguments.h"

#include <QFile>

std::vector<std::string> programArguments(int argc, char* argv[])
{
    return {argv, argv + argc};
}

// A file's name is the bytes of the argument, in the encoding of the
// system's file names.
QString fileNameOf(const std::string& argument)
{
    return QFile::decodeName(QByteArray::fromStdString(argument));
}

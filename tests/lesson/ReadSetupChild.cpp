// Reads one set-up file as the program does and prints the reason it was
// refused, or "ok"; run by the tests as a child with a memory limit, so that
// a file that takes all memory or never ends fails the test instead of the
// machine. Usage: read_setup_child MEBIBYTES FILE
#include "lesson/LessonFile.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    // The sanitizers reserve far more address space than they use.
#if !defined(__SANITIZE_ADDRESS__)
    const rlim_t bytes = std::strtoull(argv[1], nullptr, 10) * 1024 * 1024;
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        return 3;
#endif
    const SetupFormat::Result result = LessonFile::read(QFile::decodeName(argv[2]));
    std::fputs(result.ok() ? "ok" : result.error.toUtf8().constData(), stdout);
    return 0;
}

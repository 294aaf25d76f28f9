#include "ProcessUsage.h"

#include <QFile>
#include <QList>

#include <unistd.h>

namespace {

// Fields of /proc/<pid>/stat after the command name, counted from 1 at the
// state field: utime is the 12th, stime the 13th.
constexpr int utimeField = 12;
constexpr int stimeField = 13;

QByteArray readProc(qint64 pid, const char* file)
{
    QFile proc(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    return proc.open(QIODevice::ReadOnly) ? proc.readAll() : QByteArray();
}

} // namespace

ProcessUsage::ProcessUsage(qint64 pid)
    : pid_(pid)
{
}

// The command name may hold spaces and parentheses; the fields start after
// its last closing parenthesis.
double ProcessUsage::cpuSeconds() const
{
    const QByteArray stat = readProc(pid_, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= stimeField)
        return -1;
    const double ticks = fields[utimeField - 1].toDouble() + fields[stimeField - 1].toDouble();
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

long ProcessUsage::residentKiB() const
{
    return statusField("VmRSS:");
}

long ProcessUsage::peakResidentKiB() const
{
    return statusField("VmHWM:");
}

long ProcessUsage::statusField(const char* name) const
{
    for (const QByteArray& line : readProc(pid_, "status").split('\n')) {
        if (line.startsWith(name))
            return line.mid(static_cast<qsizetype>(qstrlen(name))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

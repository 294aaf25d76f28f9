/*
 * Runs one external program through a QProcess, with time limits on the waits. The constructor
 * fixes what will run, start() launches it, and the waits, reads and exit queries then work on
 * that same process_. stop(), which the destructor also calls, ends it politely first and then by
 * force.
 */
#include "x11driver/ChildProcess.h"

#include <QDeadlineTimer>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr std::chrono::milliseconds graceTime{2000};

int remainingMs(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

} // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment, Output output)
{
    process_.setProgram(program);
    process_.setArguments(arguments);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(output == Output::Forwarded ? QProcess::ForwardedChannels
                                                               : QProcess::SeparateChannels);
    // Runs in the child before the program is loaded. The kernel will send SIGTERM when the thread
    // that started the child ends, which covers a driver that crashes and never reaches the
    // destructor.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

ChildProcess::~ChildProcess()
{
    stop();
}

bool ChildProcess::start(std::chrono::milliseconds timeout)
{
    process_.start();
    return process_.waitForStarted(static_cast<int>(timeout.count()));
}

bool ChildProcess::isRunning() const
{
    return process_.state() != QProcess::NotRunning;
}

qint64 ChildProcess::pid() const
{
    return process_.processId();
}

bool ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    // waitForFinished() returns false for a process that has already ended, so that case is
    // answered here.
    if (!isRunning())
        return true;
    return process_.waitForFinished(static_cast<int>(timeout.count()));
}

bool ChildProcess::exitedNormally() const
{
    return !isRunning() && process_.exitStatus() == QProcess::NormalExit;
}

int ChildProcess::exitCode() const
{
    return process_.exitCode();
}

QByteArray ChildProcess::readLine(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!process_.canReadLine()) {
        // A complete line already buffered is still returned after the process has ended, because
        // the loop condition is tested first.
        if (deadline.hasExpired() || !isRunning())
            return {};
        process_.waitForReadyRead(remainingMs(deadline));
    }
    return process_.readLine();
}

QByteArray ChildProcess::takeStandardOutput()
{
    return process_.readAllStandardOutput();
}

QByteArray ChildProcess::takeStandardError()
{
    return process_.readAllStandardError();
}

void ChildProcess::stop()
{
    if (!isRunning())
        return;
    process_.terminate();
    // SIGTERM leaves the program 2 seconds to clean up; SIGKILL follows, with up to 2 seconds more
    // to collect the exit.
    if (!process_.waitForFinished(static_cast<int>(graceTime.count()))) {
        process_.kill();
        process_.waitForFinished(static_cast<int>(graceTime.count()));
    }
}

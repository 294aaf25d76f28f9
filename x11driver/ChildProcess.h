#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>

// A program started by the driver. It is terminated when the driver dies, however
// that happens, and stopped when this object goes, so that no Xvfb or window
// outlives a failed test.
class ChildProcess {
public:
    enum class Output { Captured, Forwarded };

    ChildProcess(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                 Output output = Output::Captured);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool start(std::chrono::milliseconds timeout);
    bool isRunning() const;
    qint64 pid() const;

    // True once the process has ended within the timeout.
    bool waitForExit(std::chrono::milliseconds timeout);
    bool exitedNormally() const;
    int exitCode() const;

    // Waits for one line on the standard output; empty when none came in time.
    QByteArray readLine(std::chrono::milliseconds timeout);
    QByteArray takeStandardOutput();
    QByteArray takeStandardError();

    void stop();

private:
    QProcess process_;
};

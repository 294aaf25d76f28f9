#pragma once

#include "x11driver/ChildProcess.h"

#include <QSize>
#include <QString>

#include <memory>

// A virtual X screen of its own, on a display number nobody else uses.
class XvfbServer {
public:
    explicit XvfbServer(QSize screenSize = {1280, 1024});

    // Starts the server; false, with the reason in failure(), when none came up.
    bool start();
    const QString& displayName() const { return displayName_; }
    qint64 pid() const { return process_ ? process_->pid() : 0; }
    const QString& failure() const { return failure_; }

private:
    bool startOn(int display);

    QSize screenSize_;
    std::unique_ptr<ChildProcess> process_;
    QString displayName_;
    QString failure_;
};

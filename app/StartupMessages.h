#pragma once

#include "widgets/Language.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Watches what Qt says while the application object opens the display. A
// display that is missing or cannot be reached is told in one line of the
// program's language, in place of Qt's lines about it; any other failure of
// the platform lets Qt's own lines through and ends with a line that repeats
// the platform's reason. Messages that report no failure pass unchanged.
//
// Qt's message handler is a plain function, so the one watching object is
// reached through a static pointer while it is installed.
class StartupMessages {
public:
    explicit StartupMessages(Language::Kind language);
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

    // Says so on one line and returns false when no variable names a
    // display or a platform, before Qt is asked for one.
    static bool displayNamed(Language::Kind language);
    // The display is open: Qt's messages go their usual way again.
    void finish();

private:
    static void sayNoDisplay(Language::Kind language);
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void take(QtMsgType type, const QMessageLogContext& context, const QString& message);
    [[noreturn]] void fail(const QMessageLogContext& context, const QString& message) const;

    static StartupMessages* watching_;
    Language::Kind language_;
    QtMessageHandler previous_;
    // The variable naming the display that could not be opened; empty while none failed.
    QByteArray displayVariable_;
    QString platformReason_;
};

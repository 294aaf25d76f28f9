#pragma once

#include "lesson/LessonSetup.h"
#include "lesson/SetupFormat.h"
#include "lesson/SetupLink.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <limits>

// A school's address of the length a real one may have.
inline const QString schoolAddress = QStringLiteral("https://www.zakladni-skola-nove-mesto.example.cz/fyzika/vlny/korvalis/");

// Every value of a set-up at its longest in the text: the link of this
// set-up is the longest the program writes for the address.
inline LessonSetup longestSetup()
{
    LessonSetup lesson;
    lesson.setup = {{100, 1500, 100, 60}, {100, 1500, 100, 60}, wave::sameDirection, 2, {false, false, false}, false};
    lesson.shift1 = std::numeric_limits<std::int32_t>::min();
    lesson.shift2 = std::numeric_limits<std::int32_t>::min();
    lesson.palette = TracePalette::HighContrast;
    lesson.envelope = true;
    lesson.probeColumn = 992;
    lesson.reflection = wave::freeEnd;
    lesson.endColumn = wave::lastEndColumn;
    lesson.markerA = 991;
    lesson.markerB = 992;
    lesson.stopwatchTicks = std::numeric_limits<std::int32_t>::max();
    lesson.stopwatchRunning = true;
    return lesson;
}

inline QString linkOf(const LessonSetup& lesson) { return SetupLink::link(schoolAddress, SetupFormat::write(lesson)); }

// What zbarimg reads from the picture: each code's text on a line of its own.
inline QString readBack(const QImage& picture)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kod.png"));
    if (!picture.save(file))
        return QStringLiteral("(not saved)");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("--nodbus"),
                                           QStringLiteral("-Sdisable"), QStringLiteral("-Sqrcode.enable"), file});
    if (!zbar.waitForFinished(60000)) {
        zbar.kill();
        zbar.waitForFinished();
        return QStringLiteral("(zbarimg did not finish)");
    }
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

inline bool hasZbar() { return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(); }

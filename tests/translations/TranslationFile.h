#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The messages of a Qt Linguist file, as lupdate and lrelease read them.
struct TranslationMessage {
    QString context;
    QString source;
    bool numerus = false;
    bool finished = true;
    // The translation, or its plural forms.
    QStringList translations;

    QString key() const { return context + QLatin1Char('\x1f') + source; }
};

struct TranslationFile {
    QString language;
    std::vector<TranslationMessage> messages;
    bool valid = false;

    static TranslationFile read(const QString& path);
};

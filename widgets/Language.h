#pragma once

#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

class QSettings;
class QTranslator;

// The language of every text the program shows: Czech unless the user chose
// English. The choice is read once at start-up, before the first window, and
// kept in the program's settings for the next start; the texts of a running
// program do not change language.
class Language {
public:
    enum class Kind { Czech, English };

    // "cs" or "en"; nothing for any other code.
    static std::optional<Kind> fromCode(const QString& code);
    static QString code(Kind kind);
    // The locale that writes the numbers of the texts in that language,
    // whatever the system's locale.
    static QLocale locale(Kind kind);
    static QLocale textLocale() { return locale(current()); }

    // The choice kept in the settings; Czech when none was made or it is not known.
    static Kind saved(QSettings& settings);
    static void save(QSettings& settings, Kind kind);
    // The program's settings (one file of the user's, named after the program).
    static std::unique_ptr<QSettings> settings();

    // The program's own texts in that language, from the translations built
    // into the program; null where none are needed.
    static std::unique_ptr<QTranslator> programTexts(Kind kind);
    // Qt's own texts (the file dialog, the buttons of message boxes) in that
    // language, where Qt's translations are installed.
    static std::unique_ptr<QTranslator> qtTexts(Kind kind);

    // One text of the program in that language, also before the application
    // object exists (the command line's answers, the start-up's failures).
    static QString translate(Kind kind, const char* context, const char* source);

    // Installs both translators into the running application.
    static void apply(Kind kind);
    // The language applied last; Czech before any.
    static Kind current();

private:
    static Kind current_;
};

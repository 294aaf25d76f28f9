#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A set-up carried in a web address: its fragment is "nastaveni=" and the
// set-up's text, its lines joined without their indent, in base64url
// without padding. Opening the address opens exactly that set-up.
class SetupLink {
public:
    static constexpr const char* key = "nastaveni=";

    // The fragment (without '#') for the set-up's text.
    static QString fragment(const QByteArray& setupText);
    // The set-up's text that the fragment carries; none when the fragment
    // carries no set-up. The text itself is checked by the set-up's reader.
    static std::optional<QByteArray> setupText(const QString& fragment);
    // The page's address with the set-up: base without any fragment of its own.
    static QString link(const QString& base, const QByteArray& setupText);
};

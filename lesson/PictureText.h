#pragma once

#include <QByteArray>
#include <QString>

// The set-up's text as a picture carries it under the program's key, or
// why it has none.
struct PictureText {
    enum class Status { Found, Missing, Refused };

    Status status = Status::Missing;
    QByteArray text; // UTF-8, when found
    QString reason;  // a Czech sentence, when refused

    static PictureText found(QByteArray text) { return {Status::Found, std::move(text), {}}; }
    static PictureText missing() { return {}; }
    static PictureText refused(QString reason) { return {Status::Refused, {}, std::move(reason)}; }
};

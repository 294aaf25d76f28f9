#pragma once

#include "lesson/PictureText.h"

#include <QByteArray>
#include <QString>

// The text of an SVG's metadata element of one id, read in bounded memory
// and time: the text is held to `limit` bytes, no text or element of the
// file may be longer than 16 MB, elements may nest only as deep as a
// picture of the program's needs, and entities the document declares are
// read only where all their uses together expand to no more than the
// limit. Entities of other files are not read.
class SvgText {
public:
    static constexpr int deepest = 64;

    static PictureText find(const QByteArray& svg, const QString& id, qsizetype limit);
};

#pragma once

#include "lesson/PictureText.h"

#include <QByteArray>
#include <QByteArrayView>

// The text a PNG holds under one key, read from the PNG's chunks without
// decoding the picture: the chunks are walked from the first to IEND
// (length, type, CRC), and the first text chunk (tEXt, zTXt, iTXt) of the
// key is taken wherever it stands, before the pixels or after them. Only
// that chunk is inflated, and never beyond `limit` bytes; a chunk that
// declares more bytes than the file holds is refused at once.
class PngText {
public:
    static PictureText find(const QByteArray& png, QByteArrayView key, qsizetype limit);
};

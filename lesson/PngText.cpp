/*
 * Finds one text in a PNG held in memory. find() steps from chunk to chunk, measuring each length
 * against the bytes left before it slices, and hands the first text chunk with the wanted key to
 * textOf(), which strips the remaining header fields, inflates where needed and gives UTF-8.
 * Reaching IEND first means missing, while a broken structure, a wrong checksum or too large a
 * text means refused. Chunks are views into the caller's array; the text returned is a copy.
 */
#include "lesson/PngText.h"

#include <QCoreApplication>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

constexpr qsizetype signatureSize = 8;
constexpr qsizetype frame = 12; // length, type and CRC around a chunk's data
constexpr std::uint32_t largestChunk = 0x7fffffff;

QString damaged()
{
    return QCoreApplication::translate("PngText", "Soubor není platný obrázek PNG (je poškozený nebo useknutý).");
}

std::uint32_t bigEndian(const char* bytes)
{
    // Through a signed char, a byte from 0x80 up would widen as a negative number and spoil the
    // higher bits. The bytes 0, 0, 1, 2 give 258.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Chunk {
    QByteArrayView type;
    QByteArrayView data;
    std::uint32_t crc;

    bool intact() const
    {
        uLong sum = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
        // Continues the sum begun over the type; the length field is not part of it. The size fits
        // uInt because find() refuses lengths above largestChunk.
        sum = crc32(sum, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
        return sum == crc;
    }
};

// Inflates a zlib stream into at most limit bytes; nothing where the stream
// is damaged, `tooLarge` where it holds more.
std::optional<QByteArray> inflated(QByteArrayView compressed, qsizetype limit, bool& tooLarge)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    // The spare byte tells a text of exactly limit bytes from a longer one: with a limit of 100, a
    // text of 100 leaves one byte free, and one of 101 fills the buffer.
    QByteArray out(limit + 1, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // All the input is present, so one call is enough; a status other than Z_STREAM_END means
    // damaged or cut off data, or a full buffer.
    const int status = inflate(&stream, Z_FINISH);
    const qsizetype written = static_cast<qsizetype>(stream.total_out);
    inflateEnd(&stream);
    if (status == Z_STREAM_END && written <= limit) {
        out.truncate(written);
        return out;
    }
    tooLarge = stream.avail_out == 0;
    return std::nullopt;
}

// The text of a tEXt, zTXt or iTXt chunk whose keyword is already read;
// rest: what follows the keyword's zero byte.
PictureText textOf(QByteArrayView type, QByteArrayView rest, qsizetype limit)
{
    const QString tooLarge = QCoreApplication::translate("PngText", "Nastavení v obrázku je větší než 1 MB, tak velké být nemůže.");
    bool compressed = type == "zTXt";
    bool latin1 = type != "iTXt";
    if (type == "zTXt") {
        // The byte after the keyword names the compression method, and 0 is the only one defined.
        if (rest.isEmpty() || rest[0] != 0)
            return PictureText::refused(damaged());
        rest = rest.sliced(1);
    } else if (type == "iTXt") {
        // The flag says whether the text is compressed; zlib is the one method.
        if (rest.size() < 2 || (rest[0] != 0 && rest[0] != 1) || (rest[0] == 1 && rest[1] != 0))
            return PictureText::refused(damaged());
        compressed = rest[0] != 0;
        rest = rest.sliced(2);
        for (int field = 0; field < 2; ++field) { // the language and the translated keyword
            const qsizetype end = rest.indexOf('\0');
            if (end < 0)
                return PictureText::refused(damaged());
            // Steps over the zero byte as well: from "cs", 0, 0, "text" the first round leaves 0,
            // "text" and the second leaves "text".
            rest = rest.sliced(end + 1);
        }
    }
    QByteArray text;
    if (compressed) {
        bool over = false;
        std::optional<QByteArray> plain = inflated(rest, limit, over);
        if (!plain)
            return PictureText::refused(over ? tooLarge : damaged());
        text = std::move(*plain);
    } else {
        if (rest.size() > limit)
            return PictureText::refused(tooLarge);
        text = rest.toByteArray();
    }
    // tEXt and zTXt hold Latin-1, where é is one byte and becomes two in UTF-8; iTXt is UTF-8
    // already.
    return PictureText::found(latin1 ? QString::fromLatin1(text).toUtf8() : text);
}

} // namespace

PictureText PngText::find(const QByteArray& png, QByteArrayView key, qsizetype limit)
{
    // The signature is stepped over, not compared. For an array shorter than it the remainder
    // below is negative, which is refused too.
    qsizetype at = signatureSize;
    for (bool first = true;; first = false) {
        if (png.size() - at < frame)
            return PictureText::refused(damaged());
        const std::uint32_t length = bigEndian(png.constData() + at);
        // The check above keeps the difference from being negative, so the cast to unsigned is
        // exact. With 100 bytes left, a length of up to 88 passes.
        if (length > largestChunk || length > static_cast<std::uint64_t>(png.size() - at - frame))
            return PictureText::refused(damaged());
        const Chunk chunk{QByteArrayView(png).sliced(at + 4, 4), QByteArrayView(png).sliced(at + 8, length),
                          bigEndian(png.constData() + at + 8 + length)};
        // Moving on before any continue takes each round at least 12 bytes forward, so the loop
        // must end.
        at += frame + length;
        if (!std::all_of(chunk.type.begin(), chunk.type.end(), isLetter) || (first && chunk.type != "IHDR"))
            return PictureText::refused(damaged());
        if (first && !chunk.intact())
            return PictureText::refused(damaged());
        if (chunk.type == "IEND")
            return PictureText::missing();
        if (chunk.type != "tEXt" && chunk.type != "zTXt" && chunk.type != "iTXt")
            continue;
        const qsizetype end = chunk.data.indexOf('\0');
        // A text chunk with another key, or with no zero byte after its keyword, is passed over
        // and does not refuse the picture.
        if (end < 0 || chunk.data.first(end) != key)
            continue;
        if (!chunk.intact())
            return PictureText::refused(damaged());
        return textOf(chunk.type, chunk.data.sliced(end + 1), limit);
    }
}

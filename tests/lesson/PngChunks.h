#pragma once

// PNG files made chunk by chunk, for pictures the program's writer would
// never make: a text chunk after the pixels, a damaged or lying chunk.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace png {

inline std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray bigEndian(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>(value >> (24 - 8 * i));
    return bytes;
}

inline QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A zlib stream, as zTXt and iTXt hold it (qCompress puts the length first).
inline QByteArray deflated(const QByteArray& text) { return qCompress(text, 9).mid(4); }

inline QByteArray text(const QByteArray& key, const QByteArray& value) { return chunk("tEXt", key + '\0' + value); }
inline QByteArray ztext(const QByteArray& key, const QByteArray& value)
{
    return chunk("zTXt", key + '\0' + '\0' + deflated(value));
}
inline QByteArray itext(const QByteArray& key, const QByteArray& value)
{
    return chunk("iTXt", key + '\0' + '\1' + '\0' + "cs" + '\0' + "nastavení" + '\0' + deflated(value));
}

// A small picture's file, and its chunks from IHDR to IEND.
inline QByteArray picture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return buffer.data();
}
inline const QByteArray signature = QByteArray("\x89PNG\r\n\x1a\n", 8);
inline QByteArray ihdr() { return picture().mid(8, 25); }
inline QByteArray pixels() // every chunk between IHDR and IEND
{
    const QByteArray file = picture();
    return file.mid(33, file.size() - 33 - 12);
}
inline QByteArray iend() { return chunk("IEND", {}); }

} // namespace png

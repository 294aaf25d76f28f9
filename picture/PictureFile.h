#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class FramePicture;

// Writes a picture into a file, as PNG with the settings in its text chunks or
// as SVG with each trace one polyline. The file is written beside its final
// place and put there only when it is whole, so a failure leaves neither a
// partial file nor a damaged older one of the same name.
class PictureFile {
public:
    enum Format { Png, Svg };

    // SVG for a name ending in .svg, whatever its case; PNG otherwise.
    static Format formatOf(const QString& path);
    static QString suffix(Format format);

    // The file's bytes for the picture in the format of the name; none when
    // there was not the memory to encode it.
    static std::optional<QByteArray> contents(const QString& path, const FramePicture& picture,
                                              qreal devicePixelRatio);
    // Writes the picture; an empty string when it was saved, otherwise the
    // system's reason why not.
    static QString save(const QString& path, const FramePicture& picture, qreal devicePixelRatio);

    // The program and its version, as the files name their maker.
    static QString software();
    static QString title();
};

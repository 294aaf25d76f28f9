#pragma once

#include "x11driver/ScreenLayout.h"

#include <QImage>

#include <optional>

// What the screen shows of the drawing area at one moment.
class AreaShot {
public:
    AreaShot() = default;
    explicit AreaShot(QImage image);

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }

    // Every pixel of the row, across the whole width, has this colour.
    bool rowIs(int row, QRgb colour) const;
    int count(QRgb colour, screen::Band band) const;
    bool sameBand(const AreaShot& other, screen::Band band) const;
    // The band of `later` is this band moved `columns` to the left, compared
    // where both show the same columns, away from the edges.
    bool movedLeft(const AreaShot& later, screen::Band band, int columns) const;
    // The smallest travel to the left, up to `maxColumns`, that turns this
    // band into that of `later`.
    std::optional<int> travelLeft(const AreaShot& later, screen::Band band, int maxColumns) const;
    // A whole frame of the start settings: the three axes, and each trace in
    // its colour in its band.
    bool showsFrame() const;

private:
    QImage image_;
};

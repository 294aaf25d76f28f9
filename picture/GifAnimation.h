#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <vector>

struct GifFileType;

// An animated GIF that loops for ever, written frame by frame with giflib into
// memory. The palette holds the first frame's colours (the most frequent 256
// where it has more); later frames' colours outside it take the nearest one.
// Each frame after the first is written as the rectangle in which it differs
// from the frame before, over it (a frame the same as the one before is a
// single pixel that carries its delay). Transparent pixels for those that
// stay made the files larger, not smaller: the traces' pixels are scattered.
class GifAnimation {
public:
    GifAnimation();
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // Adds a frame shown for delay hundredths of a second; every frame has the
    // first one's size. False when giflib failed or the size differs.
    bool add(const QImage& frame, int delay);
    // The whole file; none when a frame failed or none was added.
    std::optional<QByteArray> finish();

    int frames() const { return frames_; }

private:
    bool begin(const QImage& frame);
    std::uint8_t indexOf(QRgb colour);
    bool writeFrame(int left, int top, int width, int height, int delay);

    GifFileType* gif_ = nullptr;
    QByteArray bytes_;
    bool failed_ = false;
    int frames_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<QRgb> palette_;
    QHash<QRgb, std::uint8_t> indices_;
    std::vector<std::uint8_t> previous_;
    std::vector<std::uint8_t> current_;
};

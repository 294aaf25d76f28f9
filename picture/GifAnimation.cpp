/*
 * Encodes frames into an animated GIF in memory through giflib. The first add() calls begin(),
 * which fixes the size and a palette taken from that frame; later frames must have the same size
 * and are mapped to the same palette. After the first frame, just the rectangle that changed is
 * written, so frames have to be added in playing order. A failure in add() is remembered in
 * failed_, after which add() and finish() refuse to go on. finish() must come last, since it
 * closes the encoder.
 */
#include "picture/GifAnimation.h"

#include <gif_lib.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// giflib's write callback: UserData is the address of bytes_ given to EGifOpen, so bytes_ must
// stay in place while the encoder is open. Returning the full length reports success.
int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// The 256 most frequent colours of the image, the most frequent first.
std::vector<QRgb> paletteOf(const QImage& image)
{
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The alpha byte is forced to opaque so that equal colours share one key; indexOf() does
        // the same before its lookup.
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    std::vector<std::pair<qint64, QRgb>> byCount;
    byCount.reserve(static_cast<std::size_t>(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(it.value(), it.key());
    // Ties are settled by colour value, because the hash's order is not fixed and the same image
    // should give the same palette.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<QRgb> palette;
    for (std::size_t i = 0; i < byCount.size() && i < 256; ++i)
        palette.push_back(byCount[i].second);
    return palette;
}

// A GIF colour table has a power of two entries, at least 2: 1 or 2 colours need 1 bit, 5 need 3,
// and 256 need 8.
int bitsFor(std::size_t colours)
{
    int bits = 1;
    while ((std::size_t{1} << bits) < colours)
        ++bits;
    return bits;
}

} // namespace

GifAnimation::GifAnimation() = default;

GifAnimation::~GifAnimation()
{
    // This closes an encoder that finish() never reached, as after a cancelled job; finish()
    // clears gif_, so it is not closed twice.
    if (gif_) {
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
}

bool GifAnimation::begin(const QImage& frame)
{
    width_ = frame.width();
    height_ = frame.height();
    palette_ = paletteOf(frame);
    for (std::size_t i = 0; i < palette_.size(); ++i)
        indices_.insert(palette_[i], static_cast<std::uint8_t>(i));
    int error = 0;
    gif_ = EGifOpen(&bytes_, appendBytes, &error);
    if (!gif_)
        return false;
    // The version goes out with the screen descriptor, so it has to be set before that; the
    // extensions used here need GIF89a.
    EGifSetGifVersion(gif_, true);
    const int bits = bitsFor(palette_.size());
    // Unused entries up to the power of two stay black: 5 colours make a table of 8.
    std::vector<GifColorType> colours(std::size_t{1} << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette_.size(); ++i)
        colours[i] = {static_cast<GifByteType>(qRed(palette_[i])), static_cast<GifByteType>(qGreen(palette_[i])),
                      static_cast<GifByteType>(qBlue(palette_[i]))};
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    if (!map)
        return false;
    const bool described = EGifPutScreenDesc(gif_, width_, height_, bits, 0, map) == GIF_OK;
    // giflib keeps its own copy of the map, so this one is freed whether or not the call
    // succeeded.
    GifFreeMapObject(map);
    if (!described)
        return false;
    // The application extension that makes players loop it for ever.
    static const GifByteType netscape[] = "NETSCAPE2.0";
    static const GifByteType loopsForEver[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif_, 11, netscape) == GIF_OK && EGifPutExtensionBlock(gif_, 3, loopsForEver) == GIF_OK &&
           EGifPutExtensionTrailer(gif_) == GIF_OK;
}

std::uint8_t GifAnimation::indexOf(QRgb colour)
{
    colour |= 0xff000000u;
    const auto found = indices_.constFind(colour);
    if (found != indices_.cend())
        return found.value();
    // A colour missing from the palette gets the entry at the smallest squared RGB distance. With
    // black and white, (200, 200, 200) is 120000 from black and 9075 from white, so it becomes
    // white. On a tie the earlier, more frequent entry wins.
    std::uint8_t nearest = 0;
    int best = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const int r = qRed(palette_[i]) - qRed(colour);
        const int g = qGreen(palette_[i]) - qGreen(colour);
        const int b = qBlue(palette_[i]) - qBlue(colour);
        const int distance = r * r + g * g + b * b;
        if (distance < best) {
            best = distance;
            nearest = static_cast<std::uint8_t>(i);
        }
    }
    // The answer is remembered, so each missing colour is searched for once.
    indices_.insert(colour, nearest);
    return nearest;
}

bool GifAnimation::add(const QImage& image, int delay)
{
    if (failed_)
        return false;
    // The rows are read as QRgb below, which needs this 32-bit format.
    const QImage frame = image.convertToFormat(QImage::Format_RGB32);
    if (frames_ == 0 && !begin(frame))
        failed_ = true;
    if (failed_ || frame.width() != width_ || frame.height() != height_) {
        failed_ = true;
        return false;
    }
    current_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        std::uint8_t* out = current_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = 0; x < width_; ++x)
            out[x] = indexOf(line[x]);
    }
    int left = 0, top = 0, right = width_ - 1, bottom = height_ - 1;
    if (frames_ > 0) {
        // The rectangle in which this frame differs from the one before; a
        // frame that is the same still needs one pixel to carry its delay.
        left = width_;
        top = height_;
        right = -1;
        bottom = -1;
        // The rectangle starts inside out, so the first differing pixel sets all four sides, and
        // right stays -1 if none differs. Changes at (10, 4) and (12, 9) give left 10, top 4,
        // width 3 and height 6. Palette indices are compared, so colours mapped to one entry count
        // as equal.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x;
                if (current_[at] != previous_[at]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        if (right < 0)
            left = right = top = bottom = 0;
    }
    if (!writeFrame(left, top, right - left + 1, bottom - top + 1, delay)) {
        failed_ = true;
        return false;
    }
    // Swapping keeps this frame for the next comparison and reuses the other buffer, which the
    // next add() overwrites completely.
    std::swap(previous_, current_);
    ++frames_;
    return true;
}

bool GifAnimation::writeFrame(int left, int top, int width, int height, int delay)
{
    GraphicsControlBlock control{};
    // Each frame stays on the screen under the next one; the partial rectangles rely on that.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    // The control block applies to the image that follows it, so it has to be written before the
    // descriptor.
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK)
        return false;
    if (EGifPutImageDesc(gif_, left, top, width, height, false, nullptr) != GIF_OK)
        return false;
    for (int y = top; y < top + height; ++y) {
        // Rows lie a full frame width apart in current_, though only the rectangle's part of each
        // is written.
        std::uint8_t* line = current_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + left;
        if (EGifPutLine(gif_, line, width) != GIF_OK)
            return false;
    }
    return true;
}

std::optional<QByteArray> GifAnimation::finish()
{
    if (!gif_ || failed_ || frames_ == 0)
        return std::nullopt;
    int error = 0;
    // Closing writes the end of the file, so bytes_ is complete only afterwards. gif_ is cleared
    // even on failure, to keep the destructor from closing it again.
    const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
    gif_ = nullptr;
    if (!closed)
        return std::nullopt;
    return bytes_;
}

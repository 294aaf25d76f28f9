#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A text as the modules of a QR code (ISO/IEC 18004), encoded by the
// qrcodegen library: the smallest version that holds it at error correction
// level M, raised to Q or H where the same version holds it so; the mask is
// the one the standard's penalty rules choose. Only the encoding is here:
// whoever shows the code paints its modules, dark on light, and leaves a
// quiet zone of `quietZone` light modules around them.
class QrCode {
public:
    static constexpr int quietZone = 4;
    enum class Correction { Low, Medium, Quartile, High };

    // None when the text is too long for the largest version.
    static std::optional<QrCode> encode(std::string_view text);

    // Modules on a side (21 for version 1, 177 for version 40).
    int size() const { return size_; }
    int version() const { return (size_ - 17) / 4; }
    Correction correction() const { return correction_; }
    // Whether the module in column x, row y (from the top left, both from 0
    // to size() - 1) is dark.
    bool isDark(int x, int y) const { return dark_[static_cast<std::size_t>(y * size_ + x)]; }

private:
    QrCode(int size, Correction correction, std::vector<bool> dark);

    int size_;
    Correction correction_;
    std::vector<bool> dark_;
};

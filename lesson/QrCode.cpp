#include "lesson/QrCode.h"

#include <qrcodegen.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using Buffer = std::array<std::uint8_t, qrcodegen_BUFFER_LEN_MAX>;

qrcodegen_Ecc eccOf(QrCode::Correction correction)
{
    switch (correction) {
    case QrCode::Correction::Low: return qrcodegen_Ecc_LOW;
    case QrCode::Correction::Medium: return qrcodegen_Ecc_MEDIUM;
    case QrCode::Correction::Quartile: return qrcodegen_Ecc_QUARTILE;
    case QrCode::Correction::High: break;
    }
    return qrcodegen_Ecc_HIGH;
}

// The text's bytes as one segment into the code, at the level, in the
// smallest version from the range that holds them; whether they fit. The
// library works in the data buffer, so each try copies the text anew.
bool encodeInto(Buffer& code, std::string_view text, QrCode::Correction correction, int minVersion, int maxVersion)
{
    Buffer data{};
    std::copy(text.begin(), text.end(), data.begin());
    return qrcodegen_encodeBinary(data.data(), text.size(), code.data(), eccOf(correction), minVersion, maxVersion,
                                  qrcodegen_Mask_AUTO, false);
}

} // namespace

QrCode::QrCode(int size, Correction correction, std::vector<bool> dark)
    : size_(size)
    , correction_(correction)
    , dark_(std::move(dark))
{
}

// The text is taken as bytes (a link is ASCII), so that any text is encoded
// exactly as it is. The version is the smallest that holds it at level M;
// within that version the highest level that still holds it is taken, as
// it costs no module more.
std::optional<QrCode> QrCode::encode(std::string_view text)
{
    Buffer code{};
    if (text.size() > code.size() || !encodeInto(code, text, Correction::Medium, qrcodegen_VERSION_MIN, qrcodegen_VERSION_MAX))
        return std::nullopt;
    const int version = (qrcodegen_getSize(code.data()) - 17) / 4;
    Correction correction = Correction::Medium;
    for (const Correction higher : {Correction::High, Correction::Quartile}) {
        Buffer raised{};
        if (encodeInto(raised, text, higher, version, version)) {
            code = raised;
            correction = higher;
            break;
        }
    }
    const int size = qrcodegen_getSize(code.data());
    std::vector<bool> dark(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            dark[static_cast<std::size_t>(y * size + x)] = qrcodegen_getModule(code.data(), x, y);
    return QrCode(size, correction, std::move(dark));
}

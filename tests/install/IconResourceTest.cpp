/*
 * Loads icons from the program's resources and checks their size, transparency and colours. Each
 * case hands a path and an edge length to the fixture, which loads the picture before the test
 * body runs; a derived fixture gives the palette check a suite, and so an instantiation, of its
 * own.
 */
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <array>

namespace {

struct IconCase {
    const char* path;
    int size;
};

// GoogleTest finds this by its name and signature and prints the path for a parameter instead of
// its raw bytes.
void PrintTo(const IconCase& icon, std::ostream* out)
{
    *out << icon.path;
}

// The window's icon: the pictures drawn pixel by pixel.
const std::array<IconCase, 2> icons{{
    {":/icons/korvalis-16.xpm", 16},
    {":/icons/korvalis-32.xpm", 32},
}};

// The standard 16-colour palette.
constexpr std::array<QRgb, 16> palette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

bool inPalette(const QRgb pixel)
{
    // The palette entries have no alpha, so it is masked off first: 0xFFC0C0C0 becomes 0xC0C0C0
    // and matches.
    const QRgb colour = pixel & RGB_MASK;
    for (const QRgb entry : palette)
        if (entry == colour)
            return true;
    return false;
}

class IconResource : public testing::TestWithParam<IconCase> {
protected:
    const QImage image{QString::fromLatin1(GetParam().path)};
};

TEST_P(IconResource, LoadsAtItsSizeAsATileWithTransparentCorners)
{
    const int size = GetParam().size;
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    ASSERT_TRUE(image.hasAlphaChannel());
    for (const int x : {0, size - 1})
        for (const int y : {0, size - 1})
            EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << "corner " << x << ", " << y;
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

class PixelArtIcon : public IconResource {};

TEST_P(PixelArtIcon, UsesTheSixteenColoursAndAOneBitMask)
{
    // A null image has no rows, so without this the loops would pass having checked nothing.
    ASSERT_FALSE(image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int alpha = qAlpha(pixel);
            ASSERT_TRUE(alpha == 0 || alpha == 255) << "pixel " << x << ", " << y;
            if (alpha == 255) {
                ASSERT_TRUE(inPalette(pixel)) << "pixel " << x << ", " << y << " is #" << std::hex
                                              << (pixel & RGB_MASK);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Icons, IconResource, testing::ValuesIn(icons));
INSTANTIATE_TEST_SUITE_P(Icons, PixelArtIcon, testing::ValuesIn(icons));

} // namespace

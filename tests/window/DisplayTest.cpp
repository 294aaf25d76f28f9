// The window on a screen of device pixel ratio 2, its focus marks and the
// names it gives assistive technology. The binary runs at ratio 2 throughout:
// its main sets the scale factor before the application is made.
#include "raster/Ground.h"
#include "frame/TraceColours.h"
#include "raster/Canvas.h"
#include "tests/support/WindowTest.h"
#include "widgets/Application.h"
#include "widgets/EnterButton.h"
#include "widgets/Image.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"
#include "widgets/Timer.h"
#include "window/WaveWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The alpha byte is masked off here as in colour(), so that the two compare equal whatever alpha
// an image stores.
const QRgb ground = groundColour.rgb() & 0xffffff;
constexpr QRgb black = 0x000000;
const QRgb blue = standardColours.one.rgb() & 0xffffff;
// In logical pixels, 993 × 545; at ratio 2 that makes the 1986 × 1090 device pixels expected
// below.
constexpr QSize area(wave::areaWidth, wave::areaHeight);

QRgb colour(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

class Display : public WindowTest {
protected:
    // To be called before frameAtRatio() in a test, since that one leaves the window with a canvas
    // of another ratio. The image returned keeps its pixels when the canvas is replaced.
    QImage frameAsDrawn()
    {
        frame();
        return picture();
    }

    // The same frame with the bitmap made anew at another ratio.
    QImage frameAtRatio(qreal ratio)
    {
        // A further frame is run for the new canvas, so the two pictures can be compared only
        // while the waves stand still between them.
        window->controls().drawingArea->recreateCanvas(ratio);
        frame();
        return picture();
    }
};

TEST_F(Display, TheWindowScalesAsAWholeAndTheDrawingAreaHasDevicePixels)
{
    EXPECT_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_EQ(window->controls().drawingArea->geometry(), QRect(QPoint(8, 72), area)) << "the layout stays in logical pixels";
    // A grabbed pixmap counts its size in device pixels, hence twice the window's logical size.
    EXPECT_EQ(window->grab().size(), window->size() * 2);
    frame();
    EXPECT_EQ(picture().size(), QSize(1986, 1090));
    EXPECT_EQ(picture().devicePixelRatio(), 2.0);
    EXPECT_EQ(window->controls().drawingArea->canvas().logicalSize(), area);
}

TEST_F(Display, AxesAreOneLogicalPixelWideAcrossTheWholeArea)
{
    showTraces(false, false, false);
    frame();
    // At ratio 2 the logical row r covers the device rows 2r and 2r + 1: row 67 gives 134 and 135.
    const std::set<int> axisRows{134, 135, 402, 403, 822, 823}; // rows 67, 201 and 411
    for (int y = 0; y < picture().height(); ++y) {
        // With the traces hidden, a row is either all axis or all ground, so a gap in an axis
        // fails as well as a stray pixel. The assertion ends the test at the first wrong pixel
        // instead of reporting up to two million.
        const QRgb expected = axisRows.contains(y) ? black : ground;
        for (int x = 0; x < picture().width(); ++x)
            ASSERT_EQ(colour(picture(), x, y), expected) << x << ", " << y;
    }
}

// Blue runs down each device column, those that touch no other colour.
std::vector<int> blueRuns(const QImage& image)
{
    std::vector<int> runs;
    for (int x = 0; x < image.width(); ++x) {
        int y = 0;
        while (y < image.height()) {
            if (colour(image, x, y) != blue) {
                ++y;
                continue;
            }
            const int top = y;
            while (y < image.height() && colour(image, x, y) == blue)
                ++y;
            // Here y is one past the run: blue on rows 10 to 13 gives top = 10, y = 14 and a
            // length of 4. A run at the image's edge or beside another colour may be partly cut
            // off or covered, and would make the trace seem too thin. The bounds are tested first,
            // so neither neighbour is read outside the image.
            const bool clear = top > 0 && y < image.height() && colour(image, x, top - 1) == ground
                               && colour(image, x, y) == ground;
            if (clear)
                runs.push_back(y - top);
        }
    }
    return runs;
}

long long count(const QImage& image, QRgb wanted)
{
    long long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += colour(image, x, y) == wanted ? 1 : 0;
    return n;
}

TEST_F(Display, TracesAreTwoLogicalPixelsWide)
{
    showTraces(true, false, false);
    window->controls().wave1.wavelength->setValue(700); // a long wave: flat segments
    const QImage doubled = frameAsDrawn();
    const QImage single = frameAtRatio(1.0);
    const std::vector<int> singleRuns = blueRuns(single);
    const std::vector<int> doubleRuns = blueRuns(doubled);
    // The smallest element of an empty list does not exist, so both lists must hold something
    // before they are searched.
    ASSERT_FALSE(singleRuns.empty());
    ASSERT_FALSE(doubleRuns.empty());
    // On a slope a column cuts the trace at an angle and its run is longer; the shortest run is
    // therefore the thickness of a flat part.
    EXPECT_EQ(*std::min_element(singleRuns.begin(), singleRuns.end()), 2);
    EXPECT_EQ(*std::min_element(doubleRuns.begin(), doubleRuns.end()), 4) << "a flat segment is 4 device pixels thick";
    // Twice the pixels in both directions make four times the area. The tolerance leaves room for
    // edges that fall differently: 1000 blue pixels at ratio 1 call for 3600 to 4400 at ratio 2.
    const double ratio = static_cast<double>(count(doubled, blue)) / static_cast<double>(count(single, blue));
    EXPECT_NEAR(ratio, 4.0, 0.4) << "every logical pixel of the trace covers 2 × 2 device pixels";
}

// Whether `wanted` is in the block of `image` from (left, top), `size` pixels
// square; parts outside the image are left out.
bool inBlock(const QImage& image, int left, int top, int size, QRgb wanted)
{
    // A block at (-1, -1) of size 3 is searched only in rows and columns 0 and 1; one wholly
    // outside the image gives false.
    for (int y = std::max(top, 0); y < std::min(top + size, image.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + size, image.width()); ++x)
            if (colour(image, x, y) == wanted)
                return true;
    return false;
}

bool uniformBlock(const QImage& image, int left, int top)
{
    // The block's right and lower pixels are read without a bounds check, so left + 1 and top + 1
    // must lie inside the image. The size assertion in the test below ensures this for its calls.
    const QRgb first = colour(image, left, top);
    return colour(image, left + 1, top) == first && colour(image, left, top + 1) == first
           && colour(image, left + 1, top + 1) == first;
}

// The lines are drawn anew at the device's resolution, so the pixels at their
// edges may fall otherwise than at ratio 1, but never further than a logical
// pixel away.
TEST_F(Display, TheFrameIsTheSamePictureInLogicalPixelsDrawnAtDeviceResolution)
{
    window->controls().wave2.amplitude->setValue(37);
    window->controls().wave2.wavelength->setValue(23);
    window->controls().wave2.phase->setValue(20);
    const QImage doubled = frameAsDrawn();
    const QImage single = frameAtRatio(1.0);
    ASSERT_EQ(doubled.size(), single.size() * 2);

    long long drawn = 0;
    long long foundInTheirBlock = 0;
    long long mixedBlocks = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            const QRgb logical = colour(single, x, y);
            // Counted before the ground is skipped, because an edge may run through the device
            // block of a pixel that is ground at ratio 1.
            mixedBlocks += uniformBlock(doubled, 2 * x, 2 * y) ? 0 : 1;
            if (logical == ground)
                continue;
            ++drawn;
            // The first direction, from logical to device: pixel (10, 20) must find its colour
            // among columns 20 and 21 of rows 40 and 41.
            foundInTheirBlock += inBlock(doubled, 2 * x, 2 * y, 2, logical) ? 1 : 0;
        }
    }
    long long drawnDevice = 0;
    long long foundNearby = 0;
    for (int y = 0; y < doubled.height(); ++y) {
        for (int x = 0; x < doubled.width(); ++x) {
            const QRgb device = colour(doubled, x, y);
            if (device == ground)
                continue;
            ++drawnDevice;
            // The other direction, which catches anything drawn only at ratio 2. Device pixel (21,
            // 40) belongs to logical pixel (10, 20), and its colour is sought in columns 9 to 11
            // of rows 19 to 21.
            foundNearby += inBlock(single, x / 2 - 1, y / 2 - 1, 3, device) ? 1 : 0;
        }
    }
    ASSERT_GT(drawn, 10000);
    EXPECT_GT(static_cast<double>(foundInTheirBlock), 0.99 * static_cast<double>(drawn))
        << "pixels drawn at ratio 1 whose colour is in their 2 × 2 device block: " << foundInTheirBlock << " of "
        << drawn;
    EXPECT_GT(static_cast<double>(foundNearby), 0.99 * static_cast<double>(drawnDevice))
        << "device pixels whose colour is drawn within a logical pixel at ratio 1: " << foundNearby << " of "
        << drawnDevice;
    // A picture merely enlarged from ratio 1 would pass both shares above, but all its 2 × 2
    // blocks would be of one colour and this count 0.
    EXPECT_GT(mixedBlocks, 1000) << "the slopes are drawn with device pixels, not with doubled logical ones";
}

TEST_F(Display, TheDrawingAreaShowsItsBitmapPixelForPixel)
{
    showTraces(false, false, false);
    frame();
    // Images of different formats do not compare equal, so both sides are brought to the same one.
    const QImage shown = window->controls().drawingArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1986, 1090));
    // The first axis fills rows 134 and 135 from the first column to the last, 1985; rows 133 and
    // 136 next to it must be ground, so a blurred or shifted copy fails.
    EXPECT_EQ(colour(shown, 0, 134), black);
    EXPECT_EQ(colour(shown, 1985, 135), black);
    EXPECT_EQ(colour(shown, 1000, 133), ground);
    EXPECT_EQ(colour(shown, 1000, 136), ground);
    EXPECT_TRUE(shown == picture().convertToFormat(QImage::Format_RGB32));
}

QString accessibleName(QWidget* widget)
{
    // The interface is asked rather than the widget's property, since it can fall back on the
    // widget's text, as for a check box. Without an interface the name is empty, which the checks
    // below report as a failure.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(QAccessible::Name) : QString();
}

QImage look(QWidget* widget)
{
    return widget->grab().toImage();
}

// Each stop of the tab order, reached with the Tab key from the stop before
// it, must look different with the focus than without it. A radio group is
// one stop, its selected item; each item is visited selected.
TEST_F(Display, TheFocusIsMarkedOnEveryControlThatTakesIt)
{
    showActive();
    const WindowControls& f = window->controls();
    // Each pair is the control that has the focus and the one that Tab must reach from it. The
    // order matters: a step that leaves a radio group starts from the item that the step before it
    // checked. The last pair closes the circle.
    const std::vector<std::pair<QWidget*, QWidget*>> steps{
        {f.stepBackButton, f.wave1.amplitude},
        {f.wave1.amplitude, f.wave1.wavelength},
        {f.wave1.wavelength, f.wave1.phase},
        {f.wave1.phase, f.wave2.amplitude},
        {f.wave2.amplitude, f.wave2.wavelength},
        {f.wave2.wavelength, f.wave2.phase},
        {f.wave2.phase, f.showWave1},
        {f.showWave1, f.showWave2},
        {f.showWave2, f.showResult},
        {f.showResult, f.directionGroup->button(0)},
        {f.showResult, f.directionGroup->button(1)},
        {f.directionGroup->button(1), f.speed1Bar},
        {f.speed1Bar, f.speed2Bar},
        {f.speed2Bar, f.baselineGroup->button(0)},
        {f.speed2Bar, f.baselineGroup->button(1)},
        {f.speed2Bar, f.baselineGroup->button(2)},
        {f.baselineGroup->button(2), f.stopStartButton},
        {f.stopStartButton, f.stepForwardButton},
        {f.stepForwardButton, f.stepBackButton},
    };
    for (const auto& [from, to] : steps) {
        // Tab enters a group at its checked item. Checking it before the first picture also keeps
        // the check mark from being the difference between the two.
        if (auto* item = qobject_cast<QRadioButton*>(to))
            item->setChecked(true);
        // This takes the focus away from the next control, so that it is pictured without its
        // mark.
        from->setFocus(Qt::TabFocusReason);
        const QImage without = look(to);
        QTest::keyClick(from, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), to) << to->accessibleName().toStdString();
        EXPECT_FALSE(look(to) == without)
            << "no focus mark on " << to->metaObject()->className() << " " << accessibleName(to).toStdString();
    }
}

TEST_F(Display, EveryControlThatTakesTheFocusHasItsOwnCzechName)
{
    const std::map<QWidget*, QString> names{
        {window->controls().wave1.amplitude, "Amplituda vlny 1"},
        {window->controls().wave1.wavelength, "Vlnová délka vlny 1"},
        {window->controls().wave1.phase, "Fáze vlny 1"},
        {window->controls().wave2.amplitude, "Amplituda vlny 2"},
        {window->controls().wave2.wavelength, "Vlnová délka vlny 2"},
        {window->controls().wave2.phase, "Fáze vlny 2"},
        {window->controls().speed1Bar, "Rychlost vlny 1"},
        {window->controls().speed2Bar, "Rychlost vlny 2"},
        {window->controls().showWave1, "Zobrazit vlnu 1"},
        {window->controls().showWave2, "Zobrazit vlnu 2"},
        {window->controls().showResult, "Zobrazit výslednou vlnu"},
        {window->controls().directionGroup, "Směr pohybu vln"},
        {window->controls().baselineGroup, "Sloučení základních čar vln"},
        {window->controls().stopStartButton, "Zastavit pohyb vln"},
        {window->controls().stepForwardButton, "Krok vpřed"},
        {window->controls().stepBackButton, "Krok zpět"},
    };
    for (const auto& [widget, name] : names)
        EXPECT_EQ(accessibleName(widget).toStdString(), name.toStdString()) << widget->metaObject()->className();

    std::map<QString, QWidget*> seen;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        const QString name = accessibleName(widget);
        EXPECT_FALSE(name.trimmed().isEmpty()) << widget->metaObject()->className() << " has no name";
        // A name already in the map is not inserted again, and the false that emplace returns
        // reveals the duplicate.
        EXPECT_TRUE(seen.emplace(name, widget).second) << "two controls are called " << name.toStdString();
        if (qobject_cast<QRadioButton*>(widget)) {
            const QAccessibleInterface* group = QAccessible::queryAccessibleInterface(widget)->parent();
            EXPECT_FALSE(group->text(QAccessible::Name).isEmpty())
                << name.toStdString() << " is in a group without a name";
        }
    }
    // The scroll bars are three for each wave and two speeds, the radio buttons 2 + 3. A duplicate
    // name lowers the number, and a new control that takes the focus raises it, so this must
    // change along with the window.
    EXPECT_EQ(seen.size(), 19u) << "8 scroll bars, 3 check boxes, 5 radio buttons and 3 buttons";
}

} // namespace

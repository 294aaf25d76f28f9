// The probe's plot on the projector: its own full-screen view, in type no
// smaller than the projector view's settings line.
#include "physics/ProbeProjection.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "picture/ProjectorView.h"
#include "tests/physics/PhysicsTest.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace {

class ProbeProjectionTest : public PhysicsTest {
protected:
    ProbeProjectionTest()
    {
        SetupModel& setup = window->setup();
        setup.setWavelength(2, 233);
        setup.setSpeed(1, 3);
        setup.setSpeed(2, 7);
        frame();
        tools->probe().place(400);
    }
};

// The plot goes full screen for the class, its numbers in type no smaller
// than the projector view's settings line, and follows each frame there.
TEST_F(ProbeProjectionTest, ThePlotGoesFullScreenWithLargeType)
{
    frame();
    ProbeWindow& probeWindow = tools->probe().probeWindow();
    probeWindow.projectButton()->click();
    ProbeProjection* projection = probeWindow.projection();
    ASSERT_NE(projection, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(projection));
    EXPECT_TRUE(projection->isFullScreen());
    EXPECT_EQ(projection->geometry(), window->screen()->geometry());

    const int settingsLine = ProjectorView::layoutFor(window->screen()->size()).band.height() / 3;
    for (const QLabel* label : projection->findChildren<QLabel*>())
        EXPECT_GE(QFontInfo(label->font()).pixelSize(), settingsLine) << label->text().toStdString();
    EXPECT_GT(projection->plot().height(), projection->height() / 2);

    for (int t = 0; t < 3; ++t) {
        frame();
        EXPECT_EQ(projection->plot().data(), probeWindow.plot().data());
        EXPECT_EQ(projection->valuesText(), probeWindow.valuesText());
        EXPECT_EQ(projection->figuresText(), probeWindow.figuresText());
    }
    QTest::keyClick(projection, Qt::Key_Escape);
    EXPECT_FALSE(projection->isVisible());

    probeWindow.project();
    tools->probe().remove();
    EXPECT_FALSE(projection->isVisible()) << "without a probe nothing is projected";
}

// The thinnest run of the colour down any column of the picture where the
// colour shows, leaving out the round ends of the line: a line's width,
// wherever it runs.
int thinnestRun(const QImage& image, QRgb colour)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xffffff) == colour) {
                columns.push_back(x);
                break;
            }
    int thinnest = INT_MAX;
    for (std::size_t i = 3; i + 3 < columns.size(); ++i) {
        const int x = columns[i];
        int run = 0;
        for (int y = 0; y <= image.height(); ++y) {
            if (y < image.height() && (image.pixel(x, y) & 0xffffff) == colour) {
                ++run;
            } else if (run > 0) {
                thinnest = std::min(thinnest, run);
                run = 0;
            }
        }
    }
    return thinnest;
}

// On a large screen the traces grow with the type, the plot keeps its
// caption of the time axis, and a legend names each shown trace in its colour.
TEST_F(ProbeProjectionTest, OnALargeScreenItsLinesAreWideAndItHasACaptionAndALegend)
{
    for (int t = 0; t < 200; ++t)
        frame();
    // Trace 1 alone, so that no other trace covers part of it.
    window->setup().setShown(wave::Trace::Two, false);
    window->setup().setShown(wave::Trace::Result, false);
    frame();
    ProbeWindow& probeWindow = tools->probe().probeWindow();
    probeWindow.project();
    ProbeProjection* projection = probeWindow.projection();
    ASSERT_NE(projection, nullptr);
    projection->showNormal();
    projection->resize(1280, 1024);
    QApplication::processEvents();
    ASSERT_EQ(projection->height(), 1024);
    EXPECT_EQ(projection->plot().lineWidth(), ProbeProjection::lineWidth(1024));
    const QImage& plot = projection->plot().picture();
    const QRgb blue = standardColours.one.rgb() & 0xffffff;
    EXPECT_GE(thinnestRun(plot, blue), 4) << "the plot's traces at 1280 × 1024";
    EXPECT_EQ(thinnestRun(probeWindow.plot().picture(), blue), 1) << "the probe window's own";

    EXPECT_EQ(projection->timeCaptionText(), ProbePlot::timeCaption());
    EXPECT_FALSE(projection->legendText().contains(QStringLiteral("vlna 2"))) << "a hidden trace is left out";
    window->setup().setShown(wave::Trace::Two, true);
    window->setup().setShown(wave::Trace::Result, true);
    frame();
    const QString legend = projection->legendText();
    for (const auto& [name, colour] : {std::pair{"vlna 1", standardColours.one}, std::pair{"vlna 2", standardColours.two},
                                        std::pair{"výsledná vlna", standardColours.result}}) {
        EXPECT_TRUE(legend.contains(QString::fromUtf8(name))) << legend.toStdString();
        EXPECT_TRUE(legend.contains(colour.name())) << legend.toStdString();
    }
}

} // namespace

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

} // namespace

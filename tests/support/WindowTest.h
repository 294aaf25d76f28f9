#pragma once

#include "raster/Canvas.h"
#include "frame/FrameSettings.h"
#include "widgets/Image.h"
#include "widgets/ScrollBar.h"
#include "window/WaveWindow.h"
#include "widgets/Timer.h"
#include "wave/WaveState.h"
#include "window/WindowControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The window after its start-up, with the timer switched off so that each
// test decides when a frame is drawn.
class WindowTest : public ::testing::Test {
protected:
    WindowTest()
        : form(std::make_unique<WaveWindow>(state))
    {
        form->startUp();
        form->ticker()->setEnabled(false);
    }

    void frame() { form->onTick(); }

    const QImage& picture() const { return form->drawingArea()->canvas().image(); }

    QRgb pixel(int x, int y) const { return picture().pixel(x, y) & 0xffffff; }

    // The settings that the window's bars and boxes give at this moment.
    FixedSettings settings() const { return FixedSettings(form->setup().snapshot()); }

    void showTraces(bool wave1, bool wave2, bool result)
    {
        SetupModel& setup = form->setup();
        setup.setShown(wave::Trace::One, wave1);
        setup.setShown(wave::Trace::Two, wave2);
        setup.setShown(wave::Trace::Result, result);
    }

    void showActive()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    wave::WaveState state{};
    std::unique_ptr<WaveWindow> form;
};

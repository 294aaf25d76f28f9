#pragma once

#include "raster/Canvas.h"
#include "frame/FrameSettings.h"
#include "widgets/Image.h"
#include "widgets/ScrollBar.h"
#include "window/WaveWindow.h"
#include "widgets/Timer.h"
#include "wave/WaveState.h"
#include "window/ToolHost.h"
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
        : window(std::make_unique<WaveWindow>(state))
    {
        window->startUp();
        window->ticker()->setEnabled(false);
    }

    void frame() { window->onTick(); }

    // Installs one tool on the window's host, as the program's list does.
    template <class Tool>
    Tool& install()
    {
        window->host().install({&ToolHost::make<Tool>});
        return window->host().tool<Tool>();
    }

    const QImage& picture() const { return window->drawingArea()->canvas().image(); }

    QRgb pixel(int x, int y) const { return picture().pixel(x, y) & 0xffffff; }

    // The settings that the window's bars and boxes give at this moment.
    FixedSettings settings() const { return FixedSettings(window->setup().snapshot()); }

    void showTraces(bool wave1, bool wave2, bool result)
    {
        SetupModel& setup = window->setup();
        setup.setShown(wave::Trace::One, wave1);
        setup.setShown(wave::Trace::Two, wave2);
        setup.setShown(wave::Trace::Result, result);
    }

    void showActive()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    wave::WaveState state{};
    std::unique_ptr<WaveWindow> window;
};

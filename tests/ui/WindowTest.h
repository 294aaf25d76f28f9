/*
 * Fixture for window tests: it owns the state and the form built from it, draws frames on demand
 * and reads pixels back from the first image's canvas.
 */
#pragma once

#include "Canvas.h"
#include "Image.h"
#include "TForm1.h"
#include "Timer.h"
#include "WaveState.h"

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
        : form(std::make_unique<TForm1>(state))
    {
        form->runOnCreate();
        form->Timer1->setEnabled(false);
    }

    void frame() { form->Timer1Timer(form->Timer1); }

    const QImage& picture() const { return form->Image1->canvas().image(); }

    // The mask drops the alpha byte, so compare with plain 0xRRGGBB values.
    QRgb pixel(int x, int y) const { return picture().pixel(x, y) & 0xffffff; }

    void showTraces(bool wave1, bool wave2, bool result)
    {
        form->CheckBox1->setChecked(wave1);
        form->CheckBox2->setChecked(wave2);
        form->CheckBox3->setChecked(result);
    }

    // A failed ASSERT returns from this helper only; the calling test carries on.
    void showActive()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Declared before form, which is constructed from it and destroyed first.
    WaveState state{};
    std::unique_ptr<TForm1> form;
};

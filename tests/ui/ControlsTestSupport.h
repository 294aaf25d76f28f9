#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

// Shows a top-level window and waits until it is the active one, so that it
// receives the keyboard.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

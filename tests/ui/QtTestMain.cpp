/*
 * Runs all tests under one initialized Application; the platform variable must be set before Qt
 * starts.
 */
#include "Application.h"

#include <QtGlobal>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    Application application(argc, argv);
    application.initialize();
    return RUN_ALL_TESTS();
}

#include "widgets/Application.h"

#include <QtGlobal>

#include <gtest/gtest.h>

// A binary built with KORVALIS_TEST_SCALE_FACTOR runs on a screen of that
// device pixel ratio, one built with KORVALIS_TEST_PLATFORM on that platform,
// also when started by hand.
int main(int argc, char** argv)
{
#ifdef KORVALIS_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", KORVALIS_TEST_SCALE_FACTOR);
#endif
#ifdef KORVALIS_TEST_PLATFORM
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", KORVALIS_TEST_PLATFORM);
#endif
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    Application application(argc, argv);
    application.initialize();
    return RUN_ALL_TESTS();
}

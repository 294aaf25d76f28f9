#include <QCoreApplication>

#include <gtest/gtest.h>

// QProcess needs an application object to watch its children.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

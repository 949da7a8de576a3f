#include "platform/ui/look.h"
#include "support/outside.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A screen of the smallest size that the windows must fit, and the plain event loop that
    // `Desk` can step through.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" + QByteArray(brv::test::sourceFile("tests/support/screen.json").c_str()));
    qputenv("QT_NO_GLIB", "1");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // A test that wants the national lists loads them itself.
    qunsetenv("BREVANA_NOMENCLATOARE");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    brv::applyLook();
    return RUN_ALL_TESTS();
}

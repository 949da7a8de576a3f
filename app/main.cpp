#include "app/ui/program.h"
#include "platform/ui/look.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is made.
    const QApplication application(argc, argv);
    brv::applyLook();
    brv::runProgram(brv::programFolder());
}

#include "app/ui/program.h"

#include "frame/ui/capp.h"

namespace brv {

void runProgram(const Path& installation)
{
    offerFrame();
    offerPersonnel();
    offerPayroll();
    offerInputs();
    offerD112();
    offerDeclarations();
    offerReports();
    capp.run(installation);
}

} // namespace brv

#include "app/demo_company.h"
#include "app/ordinary_company.h"
#include "tool.h"

namespace brv {
namespace {

int makeDemo(const Arguments& arguments)
{
    Office office;
    openFreshInstallation(office, arguments.plain.front());
    openDemoCompany(office, Date::today().yearMonth() - 1);
    return 0;
}

} // namespace
} // namespace brv

int main(int argc, char** argv)
{
    return brv::Tool{"make-demo DIR", 1, {}, brv::makeDemo}.run(argc, argv);
}

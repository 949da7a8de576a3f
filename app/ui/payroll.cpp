#include "app/calculation.h"
#include "app/ui/program.h"
#include "frame/ui/capp.h"
#include "frame/ui/mesaj.h"
#include "payroll/calculation/contribution_bases.h"
#include "payroll/calculation/readiness.h"
#include "payroll/ui/windows.h"
#include "personnel/upward_calls.h"

namespace brv {

void offerPayroll()
{
    capp.offer("calcSal", [] { calcul(declarationStep()); });
    capp.offer(ContractCalculation::name, [](ContractCalculation contract) {
        guarded([&] {
            if (calcSalForContract(capp, user()))
                calculateMonth(capp, user(), {Selection::Contract, contract.coda});
        });
    });
    capp.offer("invers", invers);
    capp.offer("egalizare", egalizare);
}

} // namespace brv

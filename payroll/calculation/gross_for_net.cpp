#include "payroll/calculation/gross_for_net.h"

#include "payroll/calculation/walk.h"
#include "platform/text.h"
#include "tables/months.h"

namespace brv {
namespace {

using namespace calculation;

const char* labelOf(Unknown unknown)
{
    switch (unknown) {
    case Unknown::RealizedPay: return "Salariu realizat :";
    case Unknown::ExtraGross: return "Sporuri :";
    default: return "Salariu de incadrare :";
    }
}

} // namespace

void showGrossForNet(const Office& office, Dialogue& user, int coda, const Number& net)
{
    Transaction tx(office.db());
    // Like any calculation it completes the timesheet and marks the certificates it counted.
    expectOpen(tx, office.soc, office.month);
    const Query ofContract = Query().is("coda", coda);
    const auto contract = tx.first<Sal>(ofContract);
    if (!contract)
        return;
    const MonthInputs inputs(office, tx, ofContract);
    const PayCase c = inputs.caseOf(*contract, Pass::Only);
    if (obstacleOf(c))
        throw Refusal("Angajatul nu are pontaj sau norma de ore !", Refusal::Warning);
    const Solution solution = calc_i(c, net);
    tx.update(c.row, completedFields);
    storeCertificateMarks(tx, solution.lsv);
    tx.commit();

    if (solution.miss)
        user.note(blockedNote(c.row, solution));
    user.inform(labelOf(unknownOf(c)) + padLeft(solution.amount.text(0), 12));
}

} // namespace brv

/*
 * Computes the income base behind a certificate's average and shows the months it came from,
 * beside the incomes typed by hand. The controls and the report read `computed`, which calcul
 * alone replaces; the owner is told through `recomputed` and fetches the result with base(). Typed
 * incomes go to the database one field at a time and do not start a new calculation by themselves.
 */
#include "inputs/medical/ui/income_panel.h"

#include "frame/printing.h"
#include "frame/ui/capp.h"
#include "frame/ui/mesaj.h"
#include "inputs/medical/certificates.h"
#include "platform/text.h"

namespace brv::medical {
namespace {

constexpr int shownLines = 6;

// Decides both whether the two choices about the average are open and whether the base months show
// their leave columns. The choices ask again while the panel is in use; the columns are settled
// once, when the grid is built.
bool keepsLeaveApart()
{
    return capp.month < personalBaseFrom;
}

} // namespace

// `incomes` is selected through `holder`, not through `of`, which has been moved from by then.
// This needs `holder` to stay declared before `incomes` in the class.
IncomePanel::IncomePanel(CertificatesOf of, Action recomputed, Action added)
    : holder(std::move(of)), recomputed(std::move(recomputed)), added(std::move(added)),
      incomes(capp.db().select<Venant>(where("coda = ?", holder.coda)))
{
}

Control IncomePanel::controls()
{
    const auto recompute = [this] { calcul(); };
    const auto total = [this] {
        return cat("Total:", padLeft(computed.baza.text(0), 12), " lei -", padLeft(computed.zile.text(0), 4),
                   " zile");
    };
    // Prints the base as last computed; it does not run calcul first.
    const auto print = [this] { listeaza(capp, user(), baseReport(capp, holder.coda, computed)); };

    return row({
        group("Venituri calculate", {baseMonths(), label(total).named("lblTot").bold()}),
        group("Media zilnica",
              {
                  spinner("luni", &choice.months)
                      .named("spnLuni")
                      .range(0, 12)
                      .enabledWhen(keepsLeaveApart)
                      .onChange(recompute),
                  check("fara Concedii Medicale", &choice.withoutMedicalLeave)
                      .enabledWhen(keepsLeaveApart)
                      .onChange(recompute),
                  text("Medie", &computed.medie).named("txtSal").mask(averageMask()).readOnly().bold(),
                  stretch(),
                  button("Recalculeaza Medie", recompute).chars(20),
                  button("Venituri baza", print).chars(20),
              }),
        group("Venituri anterioare",
              {earlierIncomes(), buttons({button("Adauga", [this] { addIncome(); }).named("adaugaVenit")})}),
    });
}

// `recomputed` runs after a failed calculation too, so the owner moves on to the zero base instead
// of keeping figures from the old one.
void IncomePanel::calcul()
{
    // An average that cannot be had is 0, never the one from before.
    computed = {};
    guarded([this] { computed = incomeBase(capp, holder.coda, holder.cnp, choice); });
    recomputed();
}

Control IncomePanel::baseMonths()
{
    // The member pointer says which figure of a month the column shows, so one function serves
    // days and money alike.
    const auto figure = [this](const char* heading, Number BaseMonth::*member, int width) {
        return Column(heading, [=, this](int row) { return Value(computed.months[row].*member, 0); })
            .chars(width);
    };
    std::vector<Column> columns = {
        Column("Marca", [this](int row) { return computed.months[row].marca; }).chars(5),
        Column("Luna", [this](int row) { return computed.months[row].month.month; }).chars(3),
        Column("An", [this](int row) { return computed.months[row].month.year; }).chars(4),
        figure("Zile", &BaseMonth::zile, 3),
        figure("Salar", &BaseMonth::sal, 9),
    };
    // The days of leave go in before the last column and the sum of leave after it, which gives
    // Zile, Zilecm, Salar, Sumacm: each count of days stands next to its money. The insertion
    // relies on Salar being last at that point.
    if (keepsLeaveApart()) {
        columns.insert(columns.end() - 1, figure("Zilecm", &BaseMonth::zilecm, 3));
        columns.push_back(figure("Sumacm", &BaseMonth::sumacm, 8));
    }
    // The grid keeps the address of the months. It stays good because calcul assigns into
    // `computed` and never replaces the object itself.
    return grid(&computed.months, columns).named("grdS").lines(shownLines);
}

Control IncomePanel::earlierIncomes()
{
    const auto typed = [](const char* field, int width) {
        return Column(std::string(Venant::table().field(field).caption), field).chars(width).editable();
    };
    return grid(&incomes, {typed("luna", 3), typed("an", 4), typed("zile", 3), typed("zilecm", 3),
                           typed("salar", 9), typed("sumacm", 8), typed("zreal", 3), typed("realiz", 8)})
        .named(typedIncomes)
        .lines(shownLines)
        .current(&currentIncome)
        .onEdit([this](int row, const std::string& field) { storeIncome(row, field); });
}

// The row is committed before it joins the list, so a failed store leaves the grid as it was.
void IncomePanel::addIncome()
{
    Venant income{holder.coda};
    Transaction tx(capp.db());
    tx.store(income);
    tx.commit();

    // The size before the append is the index of the new row: with 3 incomes it becomes row 3.
    // `added` comes last, when the row is there to receive the focus.
    currentIncome = int(incomes.size());
    incomes.push_back(income);
    added();
}

// Writes just the edited column of that row. The average waits for the recalculation button or for
// a change in the choices.
void IncomePanel::storeIncome(int row, const std::string& field)
{
    Transaction tx(capp.db());
    tx.update(incomes[row], field);
    tx.commit();
}

// The number of decimals depends on the working month: 2 decimals give "999999999.99".
std::string averageMask()
{
    return "999999999." + std::string(averageDecimals(capp.month), '9');
}

} // namespace brv::medical

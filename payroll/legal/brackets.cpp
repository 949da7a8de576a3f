#include "payroll/legal/brackets.h"

#include "tables/periods.h"

namespace brv {
namespace {

Query setOf(int cod, bool annual)
{
    return where("cod = ? AND anual = ?", cod, annual).orderBy("poz");
}

Number taxAtTop(const Impded2& bracket)
{
    return (bracket.sup - bracket.inf) * bracket.proc / 100 + bracket.baza;
}

void resizeSet(Transaction& tx, const Impded& period, bool annual)
{
    tx.erase<Impded2>(setOf(period.cod, annual).where("poz > ?", period.pozitii));
    const std::vector<Impded2> kept = bracketsOf(tx, period, annual);
    Impded2 bracket = kept.empty() ? Impded2{.cod = period.cod, .anual = annual, .sup = -1} : kept.back();
    bracket.baza = bracket.max;
    bracket.proc = 0;
    while (bracket.poz < period.pozitii) {
        ++bracket.poz;
        bracket.inf = bracket.sup += 1;
        tx.insert(bracket);
    }
}

} // namespace

void resizeBrackets(Transaction& tx, const Impded& period)
{
    resizeSet(tx, period, true);
    resizeSet(tx, period, false);
}

void storeBracketField(Transaction& tx, const Impded2& bracket, std::string_view field)
{
    tx.update(bracket, field);
    auto chain = tx.select<Impded2>(setOf(bracket.cod, bracket.anual).where("poz >= ?", bracket.poz));
    const bool isLast = chain.size() < 2;
    if (field == "baza" || (field == "sup" && isLast))
        return;

    if (field == "sup")
        chain[1].inf = bracket.sup + 1;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (i > 0)
            chain[i].baza = chain[i - 1].max;
        chain[i].max = taxAtTop(chain[i]);
        tx.update(chain[i]);
    }
}

} // namespace brv

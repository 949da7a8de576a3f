#include "frame/working_month.h"

#include "platform/text.h"
#include "tables/calendar.h"
#include "tables/locm.h"
#include "tables/periods.h"
#include "tables/production.h"
#include "tables/sal.h"

#include <algorithm>

namespace brv {
namespace {

template <typename Row, typename Amount>
void denominate(Transaction& tx, std::initializer_list<Amount Row::*> amounts)
{
    for (Row& row : tx.select<Row>()) {
        for (const auto amount : amounts)
            row.*amount = row.*amount / oldLeiPerLeu;
        tx.update(row);
    }
}

} // namespace

void chooseWorkingMonth(Office& office, Dialogue& user, Month month)
{
    const bool converts = office.month < denomination && month >= denomination &&
                          user.ask("Se face trecerea la RON (impartirea sumelor la 10000) ?");
    const int days = Calendar(office.db()).zileLucru(month);
    const bool setsDays =
        user.ask(cat("Locurile de munca au", padLeft(cat(days), 3), " zile luna aceasta ?"));

    Transaction tx(office.db());
    if (converts)
        trecereRON(tx, office.pontaj);
    tx.set<Soc>({{"an", month.year}, {"luna", month.month}}, where("cod = ?", office.soc));
    if (setsDays)
        tx.set<Locm>({{"zile", days}});
    tx.commit();
    office.enterMonth(month);
}

std::vector<int> selectableYears(Month working, Date today)
{
    std::vector<int> years;
    for (int year = 1998; year <= std::max({2026, today.year() + 1, working.year}); ++year)
        years.push_back(year);
    return years;
}

void trecereRON(Transaction& tx, int productionMode)
{
    denominate(tx, {&Sal::retrib,    &Sal::avans,     &Sal::compens,  &Sal::altes,    &Sal::premii,
                    &Sal::premii2,   &Sal::sumacmcas, &Sal::maternit, &Sal::difspor,  &Sal::difsal,
                    &Sal::sdiv,      &Sal::col,       &Sal::premiir,  &Sal::rate,     &Sal::chirii,
                    &Sal::popriri,   &Sal::alter,     &Sal::parti,    &Sal::garantii, &Sal::car,
                    &Sal::salnetoel, &Sal::salnettot, &Sal::dif});
    tx.set<Sal>({{"sumacm10", 0}});
    denominate(tx, {&Produse::pret});
    // In this mode a phase is rated in minutes, not in money.
    constexpr int timeNorms = 3;
    if (productionMode != timeNorms)
        denominate(tx, {&Faze::pontaj});
}

} // namespace brv

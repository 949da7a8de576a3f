#include "d112/computation/month_data.h"
#include "d112/computation/work_insurance.h"

#include "d112/computation/arithmetic.h"
#include "d112/computation/employer_sections.h"
#include "d112/computation/periods.h"
#include "d112/declaration.h"
#include "frame/accident_rate.h"
#include "frame/company_of_month.h"
#include "payroll/month_rates.h"
#include "personnel/employee/contract_terms.h"
#include "tables/months.h"
#include "tables/nomenclatures.h"
#include "tables/periods.h"

#include <map>
#include <unordered_map>

namespace brv::d112 {
namespace {

using ContractsByCode = std::unordered_map<int, Contract*>;

std::vector<Contracts> readPersons(const Reader& db, Month month)
{
    // A blank personal code says nothing of who it is: each such contract is a person of its own.
    std::map<std::pair<std::string, RowId>, Contracts> byCode;
    // In the order of the codes, which a calculation of some of the contracts leaves as it was: the
    // first and the last of a person's contracts speak for him, and they take the exemption's threshold
    // in that order.
    db.forEach<Arhiva1>(inMonth(month).orderBy("coda"), [&](const Arhiva1& row) {
        if (!isDeclared(row, month))
            return;
        Contract& contract = byCode[{row.cnp, row.cnp.empty() ? row.rowid : 0}].emplace_back(row);
        // A month archived with the box still set declares no exemption after the exemptions ended.
        contract.scut_2019 = contract.scut_2019 && exemptSectorsInForce.contains(month);
        // The idle days that the state bore owe no work insurance, so they are in no section's base of
        // it: C4_baza stays the sum of A_5 and B4_14, and B4_14 that of B1_5.
        contract.abfg = wageFundBase(contract);
    });
    std::vector<Contracts> persons;
    for (auto& [code, contracts] : byCode)
        persons.push_back(std::move(contracts));
    return persons;
}

template <TableRow R, typename Attach>
void attachEach(const Reader& db, const Query& rows, const ContractsByCode& contracts, Attach attach)
{
    db.forEach<R>(rows, [&](const R& row) {
        if (const auto owner = contracts.find(row.coda); owner != contracts.end())
            attach(*owner->second, row);
    });
}

void attachDependants(const Reader& db, Month month, const ContractsByCode& contracts)
{
    std::map<std::pair<int, int>, Sal2> identities;
    db.forEach<Sal2>(Query().withDeleted(), [&](const Sal2& row) { identities[{row.coda, row.codp}] = row; });
    attachEach<Arhiva2>(db, inMonth(month), contracts, [&](Contract& contract, const Arhiva2& snapshot) {
        const auto identity = identities.find({snapshot.coda, snapshot.codp});
        if (identity == identities.end() || !Number::leading(identity->second.cnp))
            return;
        Sal2& dependant = contract.dependants.emplace_back(identity->second);
        dependant.fel = snapshot.fel;
        dependant.asig = snapshot.asig;
    });
}

void attachDetails(const Reader& db, Month month, std::vector<Contracts>& persons)
{
    ContractsByCode contracts;
    for (Contracts& person : persons)
        for (Contract& contract : person)
            contracts.emplace(contract.coda, &contract);

    attachDependants(db, month, contracts);
    attachEach<Concmed>(db, where("luna = ?", month.serial()), contracts,
                        [](Contract& contract, const Concmed& row) { contract.certificates.push_back(row); });
    attachEach<X2019>(db, ofMonth(month), contracts,
                      [](Contract& contract, const X2019& row) { contract.withoutExemption = row; });
}

} // namespace

bool isDeclared(int tipcps, Month month)
{
    switch (tipcps) {
    case activity::civilConvention:
    case activity::expert: return month < since::autumn2017Form;
    case activity::authorFinalTax:
    case activity::authorAdvanceTax:
    case activity::lease: return !since::withoutOtherIncomes.contains(month);
    default: return true;
    }
}

bool isDeclared(const Arhiva1& row, Month month)
{
    return row.cm != "PS" || isDeclared(row.tipcps, month);
}

std::vector<std::string> undeclaredIncomes(const Reader& db, Month month)
{
    const auto kindOf = [](int tipcps) -> std::string_view {
        switch (tipcps) {
        case activity::civilConvention:
            return "Din octombrie 2017 conventiile civile nu se mai declara in D112";
        case activity::expert: return "Din octombrie 2017 expertizele nu se mai declara in D112";
        case activity::lease: return "In ianuarie-martie 2018 veniturile din arenda nu se declara in D112";
        default: return "In ianuarie-martie 2018 drepturile de autor nu se declara in D112";
        }
    };
    std::map<std::string_view, int> contracts;
    db.forEach<Arhiva1>(inMonth(month).is("cm", "PS").only("tipcps"), [&](const Arhiva1& row) {
        if (!isDeclared(row.tipcps, month))
            ++contracts[kindOf(row.tipcps)];
    });
    std::vector<std::string> notes;
    for (const auto& [kind, count] : contracts)
        notes.push_back(cat(
            kind, ": ", count == 1 ? std::string("un contract nu apare") : cat(count, " contracte nu apar"),
            " in declaratie. Impozitul retinut din ele se declara pe formularul 100."));
    return notes;
}

Number MonthData::extraTax(int kind) const
{
    const auto found = extraTaxes.find(kind);
    return found == extraTaxes.end() ? Number() : found->second;
}

bool MonthData::splitsExemption() const
{
    return d112::splitsExemption(firma, month);
}

// An exempt-sector company declares the indemnity in B.4.1, beside the wage's split.
bool MonthData::declaresIdleIndemnityAmongWages() const
{
    return month >= contributionTransfer && !since::idleIndemnityApart.contains(month) && !splitsExemption();
}

Number MonthData::minimumBase(const Number& days, const Contract& contract) const
{
    const Number wage = minimumBaseWage(rates, month, firma.bifa_agcon == sector::agriculture);
    return quotientOrZero(wage * days, contract.imp_ca);
}

std::vector<std::reference_wrapper<const Contract>> MonthData::contracts() const
{
    std::vector<std::reference_wrapper<const Contract>> all;
    for (const Contracts& person : persons)
        all.insert(all.end(), person.begin(), person.end());
    return all;
}

MonthData readMonth(const Reader& db, const Office& office, Month month)
{
    MonthData data;
    data.month = month;
    data.calendar = Calendar(db);
    data.workingDays = data.calendar.zileLucru(month);
    data.rates = standardRates(periodOf<Difproc>(db, month), month);
    data.lastYearAverageWage = periodOf<Difproc>(db, month - 12).salmediu;

    // A month that was calculated names the company as it stood then, as its declaration does.
    data.firma = companyOfMonth(db, office, month);
    data.craftCooperative = office.isCraftCooperative();
    if (month < contributionTransfer)
        data.accidentPercent = procCaen(db, month.year, {}, data.firma.caennou, month.month);
    data.branches = db.select<Filiale>();
    for (const Locf& link : db.select<Locf>())
        data.branchOfWorkplace.emplace(link.codl, link.codf);
    for (const Judete& county : db.select<Judete>())
        data.healthHouses[county.cod] = county.abrev;

    data.obligations = db.select<D112c>();
    for (const Vector& owed : db.select<Vector>())
        data.fiscalVector.insert(owed.cod);
    data.subsidies = subsidiesOf(db, office.soc, month);
    for (const Impsupl& extra : db.select<Impsupl>(where("firma = ? AND luna = ?", office.soc, month.ln())))
        data.extraTaxes[extra.tip] = extra.suma;

    data.persons = readPersons(db, month);
    attachDetails(db, month, data.persons);
    keepDeclaredIdentity(db, office, data);
    return data;
}

} // namespace brv::d112

#include "d112/computation/person.h"

#include "d112/computation/arithmetic.h"
#include "d112/computation/periods.h"
#include "frame/working_norm.h"
#include "payroll/month_rates.h"

namespace brv::d112 {
namespace {

/// `sal2.fel`.
constexpr int spouse = 1, child = 2;

/// `asigexc`.
constexpr int exceptedFromMinimumBase = 1, toppedUp = 2;

bool hadNoHours(const Contracts& contracts)
{
    return contracts.size() == 1 && !contracts.front().aos && !contracts.front().aol;
}

bool isPaidOnlyCompensation(const Contracts& contracts)
{
    return hadNoHours(contracts) && contracts.front().dscom > 0;
}

bool isPaidOnlyNotToCompete(const Contracts& contracts, Month month)
{
    const Contract& row = contracts.front();
    return hadNoHours(contracts) && row.jneconc == row.absa && row.data_plec < month.first() && !row.dscom;
}

bool fitsSectionA(const Contract& row)
{
    const bool hadLeave = row.fdsannet + row.zcmfp + row.zcmcas + row.zcmambp + row.zcmamf || row.zilegpn;
    const bool hadIndemnities = row.dscom || row.som32 || row.som33 || row.scop12 + row.scop37 + row.scop39;
    const bool oneBase = row.absa == row.bbc && !(!row.abc && row.absa > 0 && row.absa != row.jneconc);
    const bool wholeDays = (row.norma || row.oren <= 0) && (row.la2 || contractDay(row) * row.azl == row.aol);
    return (row.cm != "PS" || row.asig) && row.gr == "3" && !(row.maj & maj::paymentExemption) && !hadLeave &&
           !hadIndemnities && oneBase && wholeDays;
}

Section sectionOf(const Contracts& contracts)
{
    const Contract& first = contracts.front();
    if (!first.isEmployment())
        return std::ranges::any_of(contracts, &Contract::isEmployment) ? Section::B : Section::C;
    const bool plain = contracts.size() == 1 && fitsSectionA(first);
    return plain || std::ranges::all_of(contracts, &Contract::isDayLabour) ? Section::A : Section::B;
}

bool isTaxed(const Contract& row, Month month)
{
    return month >= since::taxSections && row.impozit > 0;
}

bool hasSomethingToDeclare(const Contract& row, Section section, Month month)
{
    const bool hasFigures = row.aol || row.aos || row.abfg || row.abso || row.absa || row.bbc || row.cad ||
                            row.cad1 || row.cad2 || row.som32 > 0 || row.sumatic1 > 0;
    return hasFigures && (section != Section::C || (row.san == "D" && !row.vensupl) || row.fdsanimp > 0 ||
                          isTaxed(row, month));
}

bool bearsNothing(const Contract& row, Month month)
{
    return !row.sunu && !row.strei && !row.fdsanimp && (month < since::taxSections || !row.impozit);
}

int exemptSectorType(const MonthData& data)
{
    switch (data.firma.bifa_agcon) {
    case sector::construction: return type::construction;
    case sector::agriculture: return type::agriculture;
    case sector::software: return data.month >= healthExemptionEnded ? type::software : type::employee;
    default: return type::employee;
    }
}

int employeeType(const Contract& row, const MonthData& data)
{
    const Month month = data.month;
    if (month < exemptSectorsStart)
        return type::employee;
    if (row.tips_2019 == staff::cooperativeMember)
        return month >= since::cooperativeMembers ? type::cooperativeMember : type::employee;
    if (row.tips_2019 == staff::exemptSector)
        return month >= since::agricultureScheme ? exemptSectorType(data) : type::construction;
    if (month < since::agricultureScheme)
        return row.tips_2019 == staff::graduate ? type::graduate : type::employee;
    if (!among(row.tips_2019, {staff::ordinary, staff::graduate}))
        return type::employee;
    if (month < untaxedWagePart)
        return row.cad1 ? type::untaxedPart2022 : type::employee;
    return row.cad2 ? type::untaxedPart : type::employee;
}

int insuredType(const Contract& row, bool onlyCompensation, const MonthData& data)
{
    if (row.cm != "PS" && !data.craftCooperative)
        return onlyCompensation ? type::compensated : employeeType(row, data);
    if (row.bcenzor)
        return type::auditor;
    return row.admin && data.month >= since::taxSections ? type::administrator : type::withoutContract;
}

int otherIncomeType(const Contract& row)
{
    switch (row.tipcps) {
    case activity::authorFinalTax:
    case activity::authorAdvanceTax: return type::author;
    case activity::civilConvention: return type::civilConvention;
    case activity::expert: return type::expert;
    case activity::sport: return type::athlete;
    default: return type::lessor;
    }
}

Entry entryOf(const Contract& row, const Person& person, const MonthData& data)
{
    Entry entry{row, person.section, insuredType(row, isPaidOnlyCompensation(person.contracts), data),
                function::neither, 0};
    if (entry.section == Section::B && !row.isEmployment())
        entry.section = Section::C;
    if (entry.section == Section::C)
        entry.type = otherIncomeType(row);
    else if (entry.section == Section::A && row.isDayLabour())
        entry.type = type::withoutContract;

    const bool holdsPost = !data.craftCooperative || (!row.bcenzor && !row.admin);
    if (row.isDayLabour() || (row.cm == "CF" && holdsPost))
        entry.function = function::other;
    else if (row.cm == "CM")
        entry.function = function::base;
    // The tax office takes dependants only with the base function.
    if (entry.function == function::base && holdsPost)
        entry.dependants = static_cast<int>(row.dependants.size());
    return entry;
}

Date hiringDate(const Contracts& contracts)
{
    if (!contracts.front().data_ang1.empty())
        return contracts.front().data_ang1;
    Date earliest;
    for (const Contract& row : contracts)
        if (!row.data_ang.empty() && (earliest.empty() || row.data_ang < earliest))
            earliest = row.data_ang;
    return earliest;
}

Date leavingDate(const Contracts& contracts, Month month)
{
    Date latest;
    for (const Contract& row : contracts) {
        if (row.data_plec.empty())
            return {};
        if (row.data_plec <= month.last())
            latest = std::max(latest, row.data_plec);
    }
    return latest < Month::fromLn(0).first() ? Date() : latest;
}

void setCover(Asigurat& record, const Contracts& contracts, const MonthData& data)
{
    const Month month = data.month;
    bool forLeave = contracts.front().tipcps == activity::sport;
    bool forUnemployment = false;
    const bool employed = !isPaidOnlyCompensation(contracts) && !isPaidOnlyNotToCompete(contracts, month);
    for (const Contract& row : contracts) {
        if (!employed || row.la2 || row.isDayLabour() || (row.cm == "PS" && row.bcenzor))
            continue;
        const bool dependent = row.cm != "PS" || row.isEmployment();
        const bool mandate = holdsMandate(row, data.craftCooperative) && month >= mandatesUninsured;
        const bool healthAlone = insuredForHealthAlone(row, data.craftCooperative, month);
        forLeave |= dependent;
        forUnemployment |=
            row.san == "D" && !mandate && !healthAlone && (dependent || month < since::incomeKindsApart);
    }
    record.asigci = forLeave ? covered : notCovered;
    record.asigso = forUnemployment ? covered : notCovered;
}

int exemptionOf(const Contract& row, const MonthData& data)
{
    if (!row.scut_2019)
        return data.month >= minimumBasesRestored && row.handicapat > 0 ? exemption::disability
                                                                        : exemption::none;
    switch (data.firma.bifa_agcon) {
    case sector::agriculture: return exemption::agriculture;
    case sector::software: return exemption::software;
    default: return exemption::construction;
    }
}

Asigurat recordOf(const Contracts& contracts, int idasig, const MonthData& data)
{
    const Contract& first = contracts.front();
    Asigurat record;
    record.cnpasig = Number::leading(first.cnp);
    record.idasig = idasig;
    record.numeasig = first.nume;
    record.prenasig = first.prenume;
    record.dataang = hiringDate(contracts);
    record.dataang1 = first.data_ang1;
    record.datasf = leavingDate(contracts, data.month);
    if (const auto house = data.healthHouses.find(first.imp_co); house != data.healthHouses.end())
        record.casasn = house->second;
    // Before the house of those not insured existed, the tax office took a day labourer under the
    // employer's house.
    if (first.isDayLabour() && data.month < since::uninsuredHouse)
        record.casasn = data.firma.casa_san;
    setCover(record, contracts, data);
    record.asigscu = exemptionOf(first, data);
    record.bifa_platanerezident = first.bifa_platanerezident;
    if (data.month >= minimumBasesRestored) {
        record.asigexc = first.par_cas > 0 ? toppedUp : 0;
        record.motivexc = first.motivexc;
        record.bifa_pilon2 = first.bifa_pilon2;
    }
    if (first.admin1)
        record.asigexc = exceptedFromMinimumBase;
    return record;
}

} // namespace

std::optional<Person> classify(const Contracts& contracts, int idasig, const MonthData& data)
{
    const Section section = sectionOf(contracts);
    if (std::ranges::none_of(
            contracts, [&](const Contract& row) { return hasSomethingToDeclare(row, section, data.month); }))
        return std::nullopt;

    Person person{contracts, section, recordOf(contracts, idasig, data), {}};
    for (const Contract& row : contracts)
        if (section != Section::B || row.isEmployment() || !bearsNothing(row, data.month))
            person.entries.push_back(entryOf(row, person, data));
    return person;
}

std::vector<Coasigurati> coInsured(const Contracts& contracts, Month month)
{
    std::vector<Coasigurati> rows;
    for (const Contract& contract : contracts)
        for (const Sal2& dependant : contract.dependants) {
            // Children are insured in their own right.
            if (!dependant.asig || dependant.fel == child ||
                (!dependant.datae.empty() && dependant.datae < month.first()))
                continue;
            rows.push_back({.tip = dependant.fel == spouse ? "S" : "P",
                            .cnp = Number::leading(dependant.cnp),
                            .nume = dependant.nume,
                            .prenume = dependant.prenume});
        }
    return rows;
}

Terms::Terms(const Contract& row, Month month) : pensioner(row.san == "D" ? 0 : 1)
{
    const Number hours = row.oren > 0 ? roundUp(quotientOrZero(row.oren, row.imp_ca)) : Number(row.tcimp1);
    fullTime = row.norma || hours >= row.fdsancas;
    dailyHours = fullTime ? Number(row.fdsancas) : hours;
    workingTime = fullTime ? "N" : "P" + hours.text();
    if (month >= since::agricultureScheme)
        (row.cm == "CM" ? baseWage : otherWage) = row.retrib + row.cad1;
}

} // namespace brv::d112

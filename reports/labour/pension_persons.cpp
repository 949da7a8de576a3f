#include "reports/labour/pension_persons.h"

#include "frame/browse.h"
#include "platform/text.h"

#include <map>

namespace brv::labour {
namespace {

/// The values of `cm`; a civil contract adds its kind to the last.
enum Category { Other = 0, FullTimeEmployee = 1, DependentServices = 3, TechnicallyUnemployed = 5 };

constexpr Month servicesHaveCategory = {2007, 8};
/// Hourly contracts and special conditions got codes of their own.
constexpr Month finerCodes = {2006, 11};

/// One contract's month.
struct Contract {
    Contract(const ArchivedMonth& archive, const Arhiva1& row, const Detsalcas& detail)
        : row(row), detail(detail), income(max(archive.pensionablePay(row), 0)),
          specialLeave(row.gr == "1" ? detail.pp_boala : 0),
          particularLeave(row.gr == "2" ? detail.pp_boala : 0)
    {
        const Number monthDays = archive.workingDays;
        const Number unpaidAndChildRaising = row.an < 2006 ? row.zmat + row.zcm : 0;
        leave = max(min(row.zcmcas - detail.pp_boala + row.zcmfp + unpaidAndChildRaising, monthDays), 0);
        days = max(min(archive.presentDays(row), monthDays - leave - specialLeave - particularLeave), 0);
    }

    const Arhiva1& row;
    const Detsalcas& detail;
    Number income;
    /// Sick days that keep the seniority of work groups 1 and 2; `leave` is the others.
    Number specialLeave, particularLeave;
    Number leave, days;
};

bool belongsTo(AnnexKind kind, const Arhiva1& row)
{
    if (isCivilContract(row) != (kind == AnnexKind::CivilContracts) || (row.cm == "PS" && row.strei <= 0))
        return false;
    return kind != AnnexKind::TechnicalUnemployment || (row.zilegpn > 0 && paysUnemployment(row));
}

int ordinaryCategory(const Arhiva1& row)
{
    if (isFullTime(row) && paysUnemployment(row))
        return FullTimeEmployee;
    return row.cm == "PS" && row.month() >= servicesHaveCategory ? DependentServices : Other;
}

int partTimeCode(const Arhiva1& row, int category)
{
    if (row.cm == "PS" && row.month() < servicesHaveCategory)
        return 1;
    if (category != Other || !paysUnemployment(row))
        return 0;
    const bool isHourly = row.month() >= finerCodes && (row.tcimp1 == 1 || row.oren > 0);
    return isHourly ? 8 : row.tcimp1.toInt();
}

int pensionerCode(const Arhiva1& row)
{
    if (paysUnemployment(row) || row.cm == "PS")
        return 0;
    if (isFullTime(row))
        return 8;
    const bool isHourly = row.month() >= finerCodes && (row.tcimp1 == 1 || (row.tcimp1 == 0 && row.oren > 0));
    return isHourly ? 9 : row.tcimp1.toInt();
}

Anexa personOf(const Arhiva1& row, int category)
{
    return {.nume = fullName(row),
            .cnp = Number::leading(row.cnp),
            .norma = row.fdsancas,
            .cm = category,
            .cv = partTimeCode(row, category)};
}

void addWork(Anexa& person, std::string_view group, const Number& days, const Number& income)
{
    (group == "3" ? person.nn : group == "2" ? person.dd : person.ss) += days;
    (group == "3" ? person.tvn : group == "2" ? person.tvd : person.tvs) += income;
}

void addLeave(Anexa& person, const Contract& contract)
{
    const Arhiva1& row = contract.row;
    const Detsalcas& detail = contract.detail;
    person.pp += contract.leave;
    person.pps += contract.specialLeave;
    person.ppd += contract.particularLeave;
    person.ppfaambp += row.zcmambp;
    person.faambp += detail.suma_facc;
    if (row.an >= 2006) {
        person.castot += row.fondcascm + detail.suma_facc;
        person.bass += row.fondcascm;
        person.ppcas += row.zcmfp + row.zcmcas - row.zcmambp;
    } else {
        person.castot = max(stateBenefits(row) + row.sumacm10 - detail.sumadeces, 0);
        person.bass = max(stateBenefits(row) - detail.sumadeces, 0);
        person.ppbass = max(person.pp + person.pps + person.ppd - detail.pp_acc - row.zcmfp - row.zcm, 0);
    }
}

void addContribution(Anexa& person, const Arhiva1& row)
{
    person.casat += row.strei;
    if (person.ind_cs == 0 && row.gr == "1" && row.month() >= finerCodes)
        person.ind_cs = row.condspec;
}

/// Nothing when the contract has neither days nor amounts.
std::optional<Anexa> ordinaryPerson(const Contract& contract)
{
    const Arhiva1& row = contract.row;
    Anexa person = personOf(row, ordinaryCategory(row));
    person.pe = pensionerCode(row);
    if (row.gr == "1" || row.gr == "2" || row.gr == "3")
        addWork(person, row.gr, contract.days, contract.income);
    addLeave(person, contract);
    addContribution(person, row);
    if (insuredDays(person) == 0 && contract.income + person.castot + person.bass == 0)
        return std::nullopt;
    return person;
}

/// The stretch of the month that a person's contracts cover; an empty date leaves that end open.
class Presence {
public:
    explicit Presence(const Arhiva1& row) : hired(within(row, row.data_ang)), left(within(row, row.data_plec))
    {
    }

    /// True when the other reaches beyond it.
    bool extendBy(const Presence& other)
    {
        const bool earlier = !hired.empty() && other.hired < hired;
        const bool later = !left.empty() && (other.left.empty() || other.left > left);
        hired = earlier ? other.hired : hired;
        left = later ? other.left : left;
        return earlier || later;
    }

private:
    static Date within(const Arhiva1& row, Date day) { return row.month().contains(day) ? day : Date(); }

    Date hired, left;
};

// Normal days give way first, since the others count for more towards a pension.
void fitIntoMonth(Anexa& person, const Number& monthDays)
{
    person.pp = min(person.pp, monthDays);
    for (Fixed<0>* days : {&person.nn, &person.dd, &person.ss})
        *days = max(*days - max(workedDays(person) + person.pp - monthDays, 0), 0);
}

void merge(Anexa& person, Presence& presence, const Contract& contract, const Number& monthDays)
{
    const Arhiva1& row = contract.row;
    if (ordinaryCategory(row) == FullTimeEmployee) {
        person.cm = FullTimeEmployee;
        person.pe = person.cv = 0;
    }
    const Number newDays = presence.extendBy(Presence(row))
                               ? contract.days
                               : max(contract.days - workedDays(person) - person.pp, 0);
    addWork(person, row.gr, newDays, contract.income);
    addLeave(person, contract);
    addContribution(person, row);
    fitIntoMonth(person, monthDays);
}

std::vector<Anexa> ordinaryPersons(const ArchivedMonth& archive, const std::vector<Detsalcas>& details)
{
    std::map<int, Detsalcas> detailOf;
    for (const Detsalcas& detail : details)
        detailOf[detail.coda] = detail;

    struct Listed {
        std::size_t place;
        Presence presence;
    };
    std::map<std::string, Listed> listed;
    std::vector<Anexa> persons;
    for (const Arhiva1& row : archive.rows) {
        if (!belongsTo(AnnexKind::Ordinary, row))
            continue;
        const Contract contract(archive, row, detailOf[row.coda]);
        if (const auto known = listed.find(row.cnp); known != listed.end()) {
            merge(persons[known->second.place], known->second.presence, contract, archive.workingDays);
        } else if (const auto person = ordinaryPerson(contract)) {
            if (archive.month >= contractsMerged && person->cnp)
                listed.emplace(row.cnp, Listed{persons.size(), Presence(row)});
            persons.push_back(*person);
        }
    }
    return persons;
}

Anexa technicallyUnemployed(const ArchivedMonth& archive, const Arhiva1& row)
{
    Anexa person = personOf(row, TechnicallyUnemployed);
    person.nn = min(row.zilegpn, archive.workingDays);
    person.tvn = round(quotientOrZero(person.nn * archive.rates.salminim, archive.workingDays));
    return person;
}

Anexa civilContractor(const ArchivedMonth& archive, const Arhiva1& row)
{
    Anexa person = personOf(row, TechnicallyUnemployed + row.tipcps);
    person.nn = archive.workingDays;
    person.tvn = round(min(row.salbrut, archive.pensionCeiling()));
    person.casat = row.strei;
    return person;
}

} // namespace

std::vector<Anexa> insuredPersons(const ArchivedMonth& archive, const std::vector<Detsalcas>& details,
                                  AnnexKind kind)
{
    if (kind == AnnexKind::Ordinary)
        return ordinaryPersons(archive, details);
    std::vector<Anexa> persons;
    for (const Arhiva1& row : archive.rows)
        if (belongsTo(kind, row))
            persons.push_back(
                (kind == AnnexKind::CivilContracts ? civilContractor : technicallyUnemployed)(archive, row));
    return persons;
}

void rectifyAnnex(Dialogue& user, std::vector<Anexa>& persons)
{
    if (user.ask("Stergeti datele existente ?", msg::question + msg::yesNo + msg::secondIsDefault))
        persons.clear();

    std::vector<Browse::Column> columns;
    for (const std::string& field :
         split("nume cnp cm cv pe nn dd ss pp ppd pps ppbass ppfaambp tvn tvd tvs casat "
               "castot bass faambp norma tipr numeant cnpant",
               ' '))
        columns.push_back(editableColumn(field));
    user.browse({"Anexa", persons, columns, Browse::Rows::MayBeAddedAndRemoved});

    for (Anexa& person : persons) {
        person.tipr = upper(person.tipr);
        if (person.tipr == "M" && person.numeant.empty())
            person.numeant = person.nume;
        if (person.tipr == "M" && !person.cnpant)
            person.cnpant = person.cnp;
    }
    std::erase_if(persons, [](const Anexa& person) {
        return person.tipr != "A" && person.tipr != "S" && person.tipr != "M";
    });
}

} // namespace brv::labour

#include "declarations/labour/leave_kinds.h"
#include "platform/formats/dbase_rows.h"
#include "reports/labour/declarations.h"
#include "reports/labour/filing.h"
#include "reports/labour/pension_summary.h"
#include "tables/months.h"

namespace brv::labour {
namespace {

struct Layouts {
    const char* annex;
    const char* summary;
};

constexpr Dated<Layouts> layouts[] = {
    {{2001, 1}, {"decl11", "decl12"}},
    {{2006, 1}, {"decl11", "decl122"}},
    {leaveBasesCharged, {"decl11n", "decl122n"}},
};

struct Annexes {
    std::vector<Anexa> persons;
    AnexaTotal summary;
};

AnnexKind askKind(Dialogue& user, const ArchivedMonth& archive)
{
    const auto wants = [&](const ArchivedMonth::Test& concerned, const char* what) {
        return archive.count(concerned) > 0 && user.ask(cat("Doriti declaratia de CAS pentru ", what, "?"),
                                                        msg::question + msg::yesNo + msg::secondIsDefault);
    };
    if (wants([](const Arhiva1& row) { return row.cm != "PS" && row.zilegpn > 0; }, "somaj tehnic"))
        return AnnexKind::TechnicalUnemployment;
    if (wants(isCivilContract, "drepturi de autor si conventii civile"))
        return AnnexKind::CivilContracts;
    return AnnexKind::Ordinary;
}

void complete(Anexa& person, const AnexaTotal& summary)
{
    person.an = summary.an;
    person.ln = summary.ln;
    person.cf = summary.cf;
    person.rj = summary.rj;
    person.rn = summary.rn;
    person.ra = summary.ra;
    person.cnpa = summary.cnpa;
    person.tipd = summary.tipd;
    person.tt = insuredDays(person);
    person.tv = person.tvn + person.tvd + person.tvs;
}

Annexes build(const Office& office, Dialogue& user, Month month)
{
    const ArchivedMonth archive(office, month);
    const auto stored = office.db().first<AnexaTotal>();
    const bool rectifies = stored && stored->month() == month && asksForRectification(user);
    const AnnexKind kind = rectifies ? kindOf(*stored) : askKind(user, archive);

    Annexes annexes;
    if (rectifies) {
        annexes.persons = office.db().select<Anexa>();
        rectifyAnnex(user, annexes.persons);
    } else {
        annexes.persons = insuredPersons(archive, office.db().select<Detsalcas>(inMonth(month)), kind);
    }
    annexes.summary = pensionSummary(office, archive, kind, annexes.persons);
    annexes.summary.tipd = rectifies ? "R" : "";
    for (Anexa& person : annexes.persons)
        complete(person, annexes.summary);
    return annexes;
}

Annexes builtAndStored(const Office& office, Dialogue& user, Month month)
{
    const ExclusiveUse hold = holdDeclaration(office, "anexa");
    const Annexes annexes = build(office, user, month);
    Transaction tx(office.db());
    tx.remove<Anexa>(Query());
    tx.remove<AnexaTotal>(Query());
    tx.insert(annexes.persons);
    tx.insert(annexes.summary);
    tx.commit();
    return annexes;
}

/// The kinds of leave that the year still knew.
std::vector<Figures> leaveLines(const AnexaTotal& summary, std::span<const LeaveKind> kinds)
{
    std::vector<Figures> lines;
    for (const LeaveKind& kind : kinds) {
        const auto figure = [&](const char* name) {
            return AnexaTotal::table().field(cat(name, kind.letters)).get(&summary);
        };
        if (summary.an <= kind.lastYear)
            lines.push_back(Figures()
                                .set("prestatie", kind.caption)
                                .set("cazuri", figure("nrcaz"))
                                .set("zile", kind.days ? figure("nrpp") : Value(Number()))
                                .set("suma", figure("suma")));
    }
    return lines;
}

Figures summaryFigures(const AnexaTotal& summary)
{
    const AnnexKind kind = kindOf(summary);
    return Figures(summary)
        .set("somaj_tehnic", kind == AnnexKind::TechnicalUnemployment)
        .set("conventii", kind == AnnexKind::CivilContracts)
        .set("data_platii", Date(summary.dcaa, summary.dcll, summary.dczz))
        .list("prestatii", leaveLines(summary, budgetLeave))
        .list("accidente", leaveLines(summary, accidentLeave));
}

} // namespace

void declarePensions(ListRun& run)
{
    const auto [persons, summary] = builtAndStored(run.office, run.user, run.request.month);
    const Layouts& names = inForce(layouts, run.request.month);
    printDeclaration(run, names.annex, reportRows(persons), names.summary, summaryFigures(summary));
    if (run.request.copy)
        exportDeclaration(run, {{"a11.dbf", dbaseOf(persons)}, {"a12.dbf", dbaseOf(std::vector{summary})}},
                          !run.office.dirdecl);
}

} // namespace brv::labour

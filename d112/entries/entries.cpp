#include "d112/entries/entries.h"

#include "d112/computation/periods.h"
#include "platform/text.h"
#include "tables/organisation.h"

namespace brv::d112 {
namespace {

constexpr int taxOnAuthorRights = 611, taxOnCivilConventions = 616;
constexpr int labelWidth = 30;

template <typename Work>
void storeWhole(const Office& office, Work work)
{
    const Refusal notStored("Datele nu au putut fi salvate!");
    try {
        Transaction tx(office.db());
        work(tx);
        tx.commit();
    } catch (const Busy&) {
        throw notStored;
    } catch (const StorageFailure&) {
        throw notStored;
    }
}

Impsupl extraTaxRow(const Reader& db, int company, Month month, int kind)
{
    return db.first<Impsupl>(where("firma = ? and luna = ? and tip = ?", company, month.ln(), kind))
        .value_or(Impsupl{.firma = company, .luna = month.ln(), .tip = kind});
}

} // namespace

std::set<int> fiscalVector(const Reader& db)
{
    std::set<int> codes;
    for (const Vector& row : db.select<Vector>())
        codes.insert(row.cod);
    return codes;
}

void storeFiscalVector(const Office& office, const std::set<int>& codes)
{
    storeWhole(office, [&](Transaction& tx) {
        tx.erase<Vector>({});
        for (const int code : codes)
            tx.insert(Vector{.cod = code});
    });
}

std::vector<ExtraTax> extraTaxes(const Office& office, Month month)
{
    std::vector<ExtraTax> taxes;
    const auto offer = [&](int kind, std::string label) {
        taxes.push_back({kind, std::move(label), extraTaxRow(office.db(), office.soc, month, kind).suma});
    };
    const std::set<int> owed = fiscalVector(office.db());
    if (owed.contains(taxOnAuthorRights))
        offer(Impsupl::authorRights, "Impozit drepturi de autor");
    if (owed.contains(taxOnCivilConventions))
        offer(Impsupl::civilConventions, "Impozit conventii civile");
    const auto branches = office.db().select<Filiale>();
    if (branches.empty())
        offer(Impsupl::headOffice, "Impozit sediu");
    for (const Filiale& branch : branches)
        offer(branch.cod, left(branch.nume, labelWidth));
    return taxes;
}

void storeExtraTaxes(const Office& office, Month month, const std::vector<ExtraTax>& taxes)
{
    storeWhole(office, [&](Transaction& tx) {
        for (const ExtraTax& tax : taxes) {
            Impsupl row = extraTaxRow(tx, office.soc, month, tax.kind);
            row.suma = tax.amount;
            tx.store(row);
        }
    });
}

bool declaresSubsidies(Month month)
{
    return month < contributionTransfer;
}

bool declaresScheme(const SubsidyScheme& scheme, Month month)
{
    return month < since::fewerSubsidyKinds || (scheme.number != 5 && scheme.number != 9);
}

std::string undeclaredSchemes(const Sumesom& entered, Month month)
{
    if (!declaresSubsidies(month))
        return {};
    std::vector<std::string> lines;
    for (const SubsidyScheme& scheme : subsidySchemes) {
        const Number recouped = entered.*scheme.recouped, refundable = entered.*scheme.refundable;
        if (!declaresScheme(scheme, month) && (recouped != 0 || refundable != 0))
            lines.push_back(
                cat("- ", scheme.label, ": recuperat ", recouped, " lei, de restituit ", refundable, " lei"));
    }
    if (lines.empty())
        return {};
    return cat("Din iulie 2012 D112 nu mai primeste subventiile de tipul 5 si 9; sumele inregistrate ",
               "pentru luna nu se declara:\n", join(lines, "\n"));
}

void storeSubsidies(const Office& office, const Sumesom& read, Sumesom edited)
{
    Transaction tx(office.db());
    const Sumesom stored = subsidiesOf(tx, read.firma, {read.an, read.luna});
    if (Record(stored) != Record(read))
        throw Conflict();
    edited.rowid = stored.rowid;
    tx.store(edited);
    tx.commit();
}

} // namespace brv::d112

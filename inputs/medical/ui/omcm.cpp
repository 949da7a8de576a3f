/*
 * Edits one contract's certificates of the working month. The boxes write into `shown`, while
 * `stored` keeps the same certificate as last read from the table. An edit goes through change(),
 * which runs the Settlement step that depends on the field, passes both copies to
 * changeCertificate and reads the list again, so the boxes end up with what the table holds. The
 * income panel above supplies the base, and a new average there recomputes the current
 * certificate. Closing is refused while the certificates have faults; otherwise it leaves the
 * totals for the caller.
 */
#include "frame/ui/form.h"
#include "inputs/medical/certificates.h"
#include "inputs/medical/indemnity_codes.h"
#include "inputs/medical/ui/income_panel.h"
#include "inputs/ui/windows.h"
#include "platform/text.h"

#include <algorithm>

namespace brv {
namespace {

using namespace medical;

class CertificatesDialog : public form_modal {
public:
    // The panel's callbacks use `certificates` and `current`, which are declared after the panel
    // and do not exist yet when it is built. That works because the panel only keeps them here;
    // the first call comes from opened().
    explicit CertificatesDialog(const CertificatesOf& holder)
        : form_modal("frmOmCM", archivedName(capp.db(), holder.coda), Frame::NoCloseBox), coda(holder.coda),
          incomes(
              holder, [this] { show(current); }, [this] { focus(IncomePanel::typedIncomes, 0); })
    {
        // Must come before the layout and the focus below, which depend on whether there are
        // certificates.
        read();
        edits(shown);
        layOut({
            incomes.controls(),
            row({
                certificateList(),
                column({row({identity(), kind(), settlement()}), rectification()})
                    .enabledWhen(anyShown)
                    .grows(),
            }),
            buttons({
                button("Recalculeaza CM", [this] { change([this] { takeDialogsBase(); }); })
                    .enabledWhen(anyShown),
                button("Istoric CM", [this] { frm_istoric(coda, caption()); }),
                exitButton(),
            }),
        });
        focus(certificates.empty() ? "adaugaCertificat" : "certificate");
    }

    // Filled only when queryUnload lets the dialog close.
    CertificateTotals totals;

private:
    using Step = void (Settlement::*)(Concmed&) const;

    // The controls

    Control certificateList()
    {
        const std::vector<Column> columns = {
            Column("Data", "data").chars(10), Column("Serie", "serie").chars(7),
            Column("Numar", "numar").chars(8), Column("Zile", "zile").chars(3)};
        return group(
            "Certificatele lunii",
            {
                grid(&certificates, columns).named("certificate").lines(5).current(&current).onChange([this] {
                    show(current);
                }),
                buttons({
                    button("Adauga", [this] { add(); }).named("adaugaCertificat"),
                    button("Sterge", [this] { remove(); }).enabledWhen(anyShown),
                }),
            });
    }

    Control identity()
    {
        const auto continues = [this] { return shown.contin; };
        // Each of the two period dates runs its step on a change and again on leaving the box, so
        // the other end has given way by the time the user moves on. The fields that point to the
        // initial certificate open only for a continuation.
        return group("Certificat",
                     {
                         box("data2"),
                         box("data", settle(&Settlement::startChanged))
                             .onLeave(changing(settle(&Settlement::startChanged))),
                         box("data3", settle(&Settlement::endChanged))
                             .onLeave(changing(settle(&Settlement::endChanged))),
                         box("zile", settle(&Settlement::countWorkingDays)),
                         box("serie").capitals().chars(10),
                         box("numar").chars(10),
                         check("continuare", "contin").onChange([this] { continuationChanged(); }),
                         box("seriei").capitals().chars(10).enabledWhen(continues),
                         box("numari").chars(10).enabledWhen(continues),
                         box("data_cmi").enabledWhen(continues),
                         row({check("internare", "internare").onChange(changing()),
                              check("prg national", "p_n_san1").onChange(changing())}),
                     });
    }

    Control kind()
    {
        constexpr int wide = 26;
        Choices names;
        for (const Tipcm& code : codes)
            names.push_back({code.den, code.cod});
        const Choices places = {{"Medic de familie", int(FamilyDoctor)},
                                {"Spital", int(Hospital)},
                                {"Ambulatoriu", int(Clinic)},
                                {"CAS", int(HealthHouse)}};

        // The code chosen in the first combo decides which of the boxes below are open. Their
        // conditions read `shown.tip` at each test, so they follow the code without being told. A
        // new place of issue counts the working days again.
        return group(
            "Date medicale",
            {
                combo("Cod", "tip", names)
                    .chars(wide)
                    .caption([this] { return cat("Cod ", zeroFata(shown.tip, 2)); })
                    .onChange(changing([this] { codeChosen(); })),
                combo("Loc prescriere", "loc", places)
                    .chars(wide)
                    .onChange(changing(settle(&Settlement::countWorkingDays))),
                box("cod_urg1").capitals(),
                box("cod_urg").enabledWhen([this] { return shown.tip == code::emergency; }),
                box("cod_contag").enabledWhen([this] { return isInfectious(shown.tip); }),
                box("cnpcopil").digitsOnly().enabledWhen([this] { return isCareOfAnother(shown.tip); }),
                row({box("medic").chars(6), box("data4")}),
                box("numemedic").chars(wide),
                box("parafa"),
                box("densan").chars(wide),
                box("cuisan"),
            });
    }

    Control settlement()
    {
        // For edits that change money alone. It leaves the days as they are, so a split typed by
        // hand survives.
        const auto amounts = [this] { Settlement::computeAmounts(shown); };
        // The average has to be renewed before the amounts that are worked out from it. An average
        // typed into its own box runs only the amounts, and so stays until the base or its days
        // change.
        const auto average = [this] {
            shown.medie = medie(shown.baza, shown.zmed, capp.month);
            Settlement::computeAmounts(shown);
        };
        const auto split = settle(&Settlement::splitDays);
        const auto employerPays = [this] { return hasEmployerDays(shown.tip); };

        // The follow-ups form a ladder: base and days renew the average and the amounts, percent
        // and working days renew the split, and paid days renew the amounts. The sums have no
        // follow-up, so a sum typed by hand is stored as it is and lasts until a step above it
        // runs.
        return group("Indemnizatie",
                     {
                         box("baza", average),
                         row({box("zmed", average), box("procent", split).onLeave(changing(split))}),
                         box("medie", amounts).mask(averageMask()),
                         box("zilelucr", split),
                         box("zilefirma", amounts).enabledWhen(employerPays),
                         box("z_ne_f", amounts).chars(3).enabledWhen(employerPays),
                         box("sumafirma").enabledWhen(employerPays),
                         box("dif_20a"),
                         box("zilecas", amounts),
                         box("z_ne_c", amounts).chars(3),
                         box("sumacas"),
                         box("dif_21a"),
                     });
    }

    Control rectification()
    {
        const Choices marks = {{"Modificare", "M"}, {"Adaugare", "A"}, {"Stergere", "S"}, {"Initial", ""}};
        return options("Tip rectificare", "tipr", marks).horizontal().onChange(changing());
    }

    /// A field under its own caption; `follow` brings up to date what depends on it.
    Control box(const char* field, Action follow = {})
    {
        // Even a box without a follow-up is wrapped in changing(), because that is what stores the
        // field.
        return text(std::string(Concmed::table().field(field).caption), field)
            .onChange(changing(std::move(follow)));
    }

    Action changing(Action follow = {})
    {
        return [this, follow = std::move(follow)] { change(follow); };
    }

    Action settle(Step step)
    {
        // The rules are built when the edit happens, from `shown` as it is then, and not when the
        // controls are laid out. For example, settle(&Settlement::splitDays) later runs splitDays
        // from fresh rules on `shown`.
        return [this, step] { (settlementFor(capp, shown).*step)(shown); };
    }

    // What they do

    void opened() override
    {
        // The new average calls back into show(), so opening the dialog already recomputes and
        // stores the current certificate.
        guarded([this] { incomes.calcul(); });
        refaform();
    }

    /// Stays on that certificate, wherever its start date has moved it; else goes to the first.
    void read(RowId wanted = 0)
    {
        certificates = certificatesOf(capp.db(), coda, capp.month);
        const auto found = std::ranges::find(certificates, wanted, &Concmed::rowid);
        // A row id of 0, or one that is no longer in the list, falls back to index 0. With an
        // empty list that index points at nothing, hence the blank certificate on the next line.
        current = found == certificates.end() ? 0 : int(found - certificates.begin());
        // Both copies are set together, so whatever was in the boxes and not yet stored is dropped
        // here.
        stored = shown = certificates.empty() ? Concmed() : certificates[current];
    }

    void change(const Action& follow)
    {
        if (!anyShown())
            return;
        // Taken before the update, because read() below overwrites `stored`.
        const bool wasBeyond = beyondFamilyDoctor(stored);
        // The follow-up and the storing share one guard: a step that throws keeps
        // changeCertificate from running, and the read afterwards puts the stored values back into
        // the boxes.
        guarded([&] {
            if (follow)
                follow();
            changeCertificate(capp, stored, shown);
        });
        read(stored.rowid);
        // Once, when the change makes it so: it may yet be a stretch on its way to other dates.
        if (!wasBeyond && beyondFamilyDoctor(stored))
            user().warn(beyondFamilyDoctorWarning);
    }

    void show(int index)
    {
        // The row id is taken from the old list before read() replaces it, as the index may mean
        // another certificate in the new one. `index` must be within the list unless the list is
        // empty.
        read(certificates.empty() ? 0 : certificates[index].rowid);
        // Selecting a certificate is therefore also a change: its figures are counted again and
        // stored.
        change(settle(&Settlement::recompute));
    }

    void add()
    {
        // The new certificate starts from the base now in the panel, and reading by its row id
        // makes it the current one.
        read(addCertificate(capp, coda, incomes.base()).rowid);
        focus("data2");
    }

    void remove()
    {
        // The certificate's figures would have to be typed again: "Nu" is the default.
        if (!anyShown() || !user().ask("Doriti sa stergeti acest certificat ?",
                                       msg::question + msg::yesNo + msg::secondIsDefault))
            return;
        guarded([this] { deleteCertificate(capp, stored); });
        // The first read drops the deleted row, so that show(0) finds a valid first certificate.
        // When none is left, show(0) leaves a blank one and change() returns at once.
        read();
        show(0);
    }

    // Runs inside change(), which does the storing. The order matters: the code's own percent goes
    // in first, proposePercent may then replace it for ordinary illness, the days are split by the
    // result, and recompute finally clears what the new code has no use for.
    void codeChosen()
    {
        const Settlement rules = settlementFor(capp, shown);
        shown.procent = percentOf(codes, shown.tip);
        rules.proposePercent(shown);
        rules.splitDays(shown);
        rules.recompute(shown);
    }

    // Replaces the certificate's base with the panel's, also for a continuation that had taken it
    // from an earlier certificate.
    void takeDialogsBase()
    {
        takeBase(shown, incomes.base());
        settlementFor(capp, shown).recompute(shown);
    }

    // Unticked, the certificate returns to the panel's base and drops the earlier days of illness.
    // Ticked, it takes the base of the certificate that ends the day before; if there is none, the
    // user is warned, the base stays and nothing here unticks the box. The percent and the figures
    // are renewed in all three cases, since both depend on the chain.
    void continuationChanged()
    {
        change([this] {
            const Settlement rules = settlementFor(capp, shown);
            if (!shown.contin) {
                takeBase(shown, incomes.base());
                rules.leaveIllness(shown);
            } else if (!rules.continueEarlier(shown)) {
                user().warn("Nu am gasit concediul medical anterior!");
            }
            rules.proposePercent(shown);
            rules.recompute(shown);
        });
    }

    bool queryUnload() override
    {
        // The faults and the totals are judged on the rows in the table, not on what the boxes
        // hold.
        read();
        if (const std::string faults = faultsOf(certificates, capp.month); !faults.empty()) {
            user().error(faults);
            // Brings up the first certificate, whichever one has the fault, and the false below
            // keeps the dialog open.
            show(0);
            return false;
        }
        totals = totalsIn(certificates, capp.month);
        return true;
    }

    const int coda;
    const std::vector<Tipcm> codes = indemnityCodes(capp.db(), capp.month);
    IncomePanel incomes;
    std::vector<Concmed> certificates;
    int current = 0;
    /// The certificate in the boxes, and the same as it is in the table.
    Concmed shown, stored;
    // A function and not a flag, so that the buttons follow the list as certificates are added and
    // deleted.
    const Condition anyShown = [this] { return !certificates.empty(); };
};

} // namespace

CertificateTotals omcm(const CertificatesOf& holder)
{
    CertificatesDialog dialog(holder);
    dialog.run();
    return dialog.totals;
}

} // namespace brv

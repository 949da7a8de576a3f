/*
 * Moves certificates between those not yet reported and the declaration of one day. A move is
 * written to the database at once and then refaliste() reads the dates and both lists again, so
 * the lists are never edited in memory. The path is refaliste(), kindChosen(), refacm(); a change
 * of kind or of date enters it further down. `isNew` decides which of the two dates counts, the
 * typed one or the one picked from the list.
 */
#include "frame/printing.h"
#include "frame/ui/form.h"
#include "inputs/medical/reporting.h"
#include "inputs/ui/windows.h"

#include <algorithm>

namespace brv {
namespace {

using namespace medical;

// One side of the dialog: the rows, the selected index and the grid over them. The grid keeps
// pointers into this object, so it must stay where it is once control() has been called.
struct CertificateList {
    std::vector<HeldCertificate> rows;
    int current = 0;

    void show(std::vector<HeldCertificate> fresh)
    {
        rows = std::move(fresh);
        // Keeps the selection in place where it can. With row 2 selected and 2 rows left it
        // becomes 1; with none left, the inner result of -1 is raised to 0. The cast to int is
        // needed, as an unsigned size of 0 less 1 would wrap round to a huge number.
        current = std::max(std::min(current, int(rows.size()) - 1), 0);
    }

    /// `move` takes the current certificate into the other list.
    Control control(const Action& move)
    {
        // On an empty list `current` is 0 but names no row, so the move is skipped. `move` is
        // copied into the function because the parameter refers to an argument that is gone by the
        // time of a click.
        const auto moveIfAny = [=, this] {
            if (!rows.empty())
                move();
        };
        return grid(&rows,
                    {
                        Column("Nume", [this](int row) { return rows[row].nume; }).chars(28),
                        Column("Data acordarii", [this](int row) { return rows[row].certificate.data2; })
                            .chars(10),
                        Column("Serie", [this](int row) { return rows[row].certificate.serie; }).chars(7),
                        Column("Numar", [this](int row) { return rows[row].certificate.numar; }).chars(10),
                    })
            .lines(14)
            .current(&current)
            .onDoubleClick(moveIfAny)
            .onEnter(moveIfAny);
    }
};

class ReportingDialog : public form_modal {
public:
    ReportingDialog() : form_modal("frmRapCM", "Raportare concedii medicale")
    {
        // No report is asked for by date, so the dialog opens on the newest, or on a new
        // declaration if there are none.
        refaliste({});
        // False for a new declaration, whose list is kept empty. This is why the list and copy
        // buttons can use `listed` directly: they are open only when a stored report is on show.
        const auto hasRows = [this] { return !reported.rows.empty(); };
        layOut({
            row({
                options("", &isNew, {{"Declaratie existenta", false}, {"Declaratie noua", true}})
                    .horizontal()
                    .enabledWhen([this] { return !dates.empty(); })
                    .onChange([this] { kindChosen(); }),
                combo("Data", &listed, [this] { return dateChoices(); })
                    .chars(13)
                    .visibleWhen([this] { return !isNew; })
                    .onChange([this] { refacm(); }),
                text("Data", &typed).visibleWhen([this] { return isNew; }).validIf([](const Value& day) {
                    return !day.empty();
                }),
            }),
            row({
                group("Certificate neraportate",
                      {
                          waiting.control([this] { adauga(false); }).named("lstN"),
                          buttons({button("Adauga toate certificatele", [this] { adauga(true); })}),
                      }),
                group("Certificatele declaratiei",
                      {
                          reported.control([this] { sterge(false); }).named("lstCM"),
                          buttons({button("Sterge toate certificatele", [this] { sterge(true); })
                                       .enabledWhen(hasRows)}),
                      }),
            }),
            row({
                label("Dublu clic sau Enter muta certificatul in cealalta lista."),
                stretch(),
                button("Listeaza", [this] { listeaza(capp, user(), reportList(capp.db(), listed)); })
                    .enabledWhen(hasRows),
                button("Copiaza", [this] { exportReport(capp, user(), listed); }).enabledWhen(hasRows),
                exitButton(),
            }),
        });
    }

private:
    Date reportDate() const { return isNew ? typed : listed; }

    Choices dateChoices() const
    {
        Choices choices;
        for (const Date day : dates)
            choices.push_back({day.text(), day});
        return choices;
    }

    // Puts today into the typed date each time, so a date typed earlier does not survive a switch
    // of kind or a move of certificates.
    void kindChosen()
    {
        typed = Date::today();
        refacm();
    }

    void adauga(bool all)
    {
        // The button for all certificates stays open on an empty list, so the check is made here.
        if (waiting.rows.empty())
            return;
        addToReport(capp.db(), reportDate(), all ? waiting.rows : std::vector{waiting.rows[waiting.current]});
        // The date is worked out before refaliste() resets `isNew`. After the first certificate
        // goes into a new declaration, its day is among the stored dates, and the dialog carries
        // on with it as an existing one.
        refaliste(reportDate());
    }

    /// Takes only from the report on show: a new one, whose list is empty, may share its date with
    /// a report that the user does not see.
    void sterge(bool all)
    {
        if (reported.rows.empty())
            return;
        if (all)
            removeReport(capp.db(), reportDate());
        else
            removeFromReport(capp.db(), reportDate(), reported.rows[reported.current].certificate.cod);
        // If that day has no report left after the removal, refaliste() moves on to another.
        refaliste(reportDate());
    }

    /// Goes to the report of that day; without one to the newest, and without any to a new one.
    void refaliste(Date wanted)
    {
        dates = reportDates(capp.db());
        isNew = dates.empty();
        // The condition reads as (no reports, or `wanted` is among them), so front() is reached
        // only when there is at least one date.
        listed = isNew || std::ranges::count(dates, wanted) ? wanted : dates.front();
        kindChosen();
    }

    void refacm()
    {
        // A new declaration shows no rows even if its typed date already has a report.
        reported.show(isNew ? std::vector<HeldCertificate>() : reportedOn(capp.db(), listed));
        waiting.show(unreported(capp.db()));
    }

    std::vector<Date> dates;
    bool isNew = true;
    Date listed, typed;
    CertificateList reported, waiting;
};

} // namespace

void rapcm()
{
    ReportingDialog().run();
}

} // namespace brv

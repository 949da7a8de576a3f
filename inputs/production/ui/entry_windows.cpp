#include "inputs/production/entry.h"
#include "inputs/production/ui/dated_window.h"
#include "inputs/ui/windows.h"
#include "platform/text.h"

#include <algorithm>
#include <set>

namespace brv {
namespace {

using namespace production;

Control quantityBox()
{
    return spinner("Cantitate", "cant").range(0, 9999);
}

std::vector<Faze> byName(std::vector<Faze> phases)
{
    std::ranges::stable_sort(phases,
                             [](const Faze& a, const Faze& b) { return collate(a.nume, b.nume) < 0; });
    return phases;
}

std::string phaseName(const Faze* phase)
{
    return phase ? phase->nume : "";
}

/// Who has taken the day's production already.
class EnteredDialog : public form_modal {
public:
    EnteredDialog(std::vector<Pontaje> entered, const Staff& staff)
        : form_modal("frmProductie", "Productie"), rows(std::move(entered))
    {
        const auto name = [this, &staff](int i) { return staff.nameOf(rows[i].coda); };
        layOut({grid(&rows, {Column("Angajat", name).chars(34), {"Virat", "cant"}}).named("virat"),
                buttons({exitButton().isDefault()})});
    }

private:
    std::vector<Pontaje> rows;
};

class IndividualWindow : public DatedWindow {
public:
    IndividualWindow() : DatedWindow(Pontaje::table(), "data", "frmActPont", "Productie individuala")
    {
        campuri = capp.faza ? (byOrder ? "data, coda" : "data, coda, codp")
                            : (byOrder ? "data, faza, coda" : "data, faza, codp");
        const auto workers = [this] { return lookups.workers(capp.faza); };
        filterBy("Produs", "codp");
        filterBy("Angajat", "coda", workers);

        const auto listed = [this](int i) -> const Pontaje& { return listedRow<Pontaje>(i); };
        pages(
            {
                combo("Angajat", "coda", workers).grows(),
                combo(byOrder ? "Comanda" : "Produs", "codp",
                      [this] { return byOrder ? lookups.orders : lookups.productsByCode; })
                    .grows()
                    .onChange([this] { productChosen(); }),
                combo("Faza", "faza", [this] { return phases(); }).grows(),
                quantityBox(),
                byOrder ? text("Data", "data").readOnly() : text("Data", "data"),
            },
            {
                {"Data", "data"},
                Column("Angajat", [=, this](int i) { return lookups.staff->nameOf(listed(i).coda); })
                    .chars(30),
                {"Cod produs", [=, this](int i) { return lookups.catalogue->productOf(listed(i)); }},
                Column("Faza",
                       [=, this](int i) {
                           return cat(listed(i).faza, " - ",
                                      phaseName(lookups.catalogue->phaseOf(listed(i))));
                       })
                    .chars(22),
                {"Cant", "cant"},
            });
    }

    bool salveaza() override
    {
        if (!scriebuffer())
            return false;
        if (capp.faza && datemodificate()) {
            DailyCeiling ceiling = dailyCeiling(capp.db(), *lookups.catalogue, made);
            if (made.cant > ceiling.left) {
                made.cant = max(ceiling.left, 0);
                focus("cant");
                EnteredDialog(std::move(ceiling.others), *lookups.staff).run();
                user().note("Cantitate prea mare");
                return false;
            }
        }
        return DatedWindow::salveaza();
    }

private:
    void productChosen()
    {
        if (byOrder)
            made.data = lookups.catalogue->order(made.codp).data;
    }

    Choices phases() const
    {
        const std::vector<Faze> all = lookups.catalogue->phasesOf(lookups.catalogue->productOf(made));
        Choices choices;
        for (const Faze& phase : capp.faza ? all : byName(all))
            choices.push_back({capp.faza ? cat(phase.nr) : cat(phase.nume, "  -  ", phase.nr), phase.nr});
        return choices;
    }

    const bool byOrder = capp.pontaj == Orders;
    Pontaje& made = currentRow<Pontaje>();
};

class TeamProductionWindow : public DatedWindow {
public:
    TeamProductionWindow() : DatedWindow(Pontaj::table(), "data", "frmActPontS", "Productie formatii")
    {
        campuri = "data, coda";
        filterBy("Formatie", "coda");
        filterBy("Produs", "codp");
        underList = {buttons(
            {button("Total", [this] { user().inform(teamProductionTotals(capp.db(), filtered())); })})};
        pages(
            {
                combo("Formatie", "coda", [this] { return lookups.teamsByCode; }).grows(),
                combo("Produs", "codp", [this] { return lookups.productsByCode; }).grows().onChange([this] {
                    made.faza = offered(phases(), made.faza).toInt();
                }),
                combo("Faza (manopera)", "faza", [this] { return phases(); }).grows(),
                quantityBox(),
                text("Data", "data"),
            },
            {
                {"Data", "data"},
                Column("Formatie",
                       [this](int i) { return lookups.catalogue->team(listedRow<Pontaj>(i).coda).nume; })
                    .chars(26),
                Column("Cod produs", "codp").chars(12),
                Column("Faza",
                       [this](int i) { return phaseName(lookups.catalogue->phaseOf(listedRow<Pontaj>(i))); })
                    .chars(22),
                {"Cant", "cant"},
            });
    }

private:
    Choices phases() const
    {
        Choices choices;
        for (const Faze& phase : byName(lookups.catalogue->phasesOf(made.codp)))
            choices.push_back({phase.nume + padLeft(cat(phase.pontaj), 15), phase.nr});
        return choices;
    }

    Pontaj& made = currentRow<Pontaj>();
};

class TeamHoursWindow : public DatedWindow {
public:
    TeamHoursWindow() : DatedWindow(Oreform::table(), "form, data, numep", "frmOmForm", "Actualizare pontaje")
    {
        campuri = "form, data, coda";
        filterBy("Formatie", "form");
        filterBy("Angajat", "coda", [this] { return workersOnTimesheet(); });
        underList = {buttons(
            {button("Total ore", [this] { user().inform(teamHoursTotals(capp.db(), filtered())); })})};
        pages(
            {
                combo("Angajat", "coda", [this] { return lookups.workers(true); }).grows(),
                combo("Formatie", "form", [this] { return lookups.teamsByCode; }).grows(),
                text("Data", "data"),
                text("Ore productie", "oprod"),
                text("Ore regie", "oreg"),
                check("Ore pontate dublu", "dubla"),
            },
            {
                Column("Angajat", [this](int i) { return numbered(listedRow<Oreform>(i)); }).chars(34),
                Column("Formatie", "form").chars(12),
                {"Data", "data"},
                {"O. Prod.", "oprod"},
                {"O. Reg.", "oreg"},
                Column("Pontaj", "dubla").choices({{"Dublu", true}, {"Simplu", false}}),
            });
    }

private:
    std::string numbered(const Oreform& hours) const
    {
        const Worker* worker = lookups.staff->find(hours.coda);
        return padLeft(worker ? cat(worker->marca) : "", 5) + " " + hours.numep;
    }

    Choices workersOnTimesheet() const
    {
        std::set<int> occurring;
        for (const Choice& employee : valuesIn(Oreform::table(), "coda"))
            occurring.insert(employee.code.toInt());
        Choices workers = lookups.workers(true);
        std::erase_if(workers,
                      [&](const Choice& worker) { return !occurring.contains(worker.code.toInt()); });
        return workers;
    }

    void storing(Transaction& tx) override
    {
        DatedWindow::storing(tx);
        Oreform& hours = currentRow<Oreform>();
        if (const Worker* worker = lookups.staff->find(hours.coda))
            hours.numep = worker->name;
    }
};

} // namespace

void actpont()
{
    capp.show(std::make_unique<IndividualWindow>());
}

void actponts()
{
    capp.show(std::make_unique<TeamProductionWindow>());
}

void actom()
{
    capp.show(std::make_unique<TeamHoursWindow>());
}

} // namespace brv

#include "frame/printing.h"
#include "frame/ui/form.h"
#include "inputs/production/lists.h"
#include "inputs/production/ui/production_choices.h"
#include "inputs/ui/windows.h"
#include "tables/months.h"

namespace brv {
namespace {

using namespace production;

/// A list, and the one thing that it is printed for. The dialog stays open for the next.
class ListDialog : public form_modal {
protected:
    ListDialog() : form_modal("frmLstProd", "Lista Productie") {}

    virtual Report chosenList(const Lists& lists) const = 0;

    Control subjectBox(Condition isUsed)
    {
        const Source source(
            Kind::Text, [this] { return subject; }, [this](const Value& code) { subject = code; });
        return combo("", source, [this] { return subjects; })
            .named("subiect")
            .chars(34)
            .grows()
            .caption([this] { return subjectLabel; })
            .enabledWhen(std::move(isUsed));
    }

    void offer(std::string label, Choices choices, bool last = false)
    {
        subjectLabel = std::move(label);
        subjects = std::move(choices);
        subject = offered(subjects, {}, last);
    }

    Control printButtons()
    {
        return buttons(
            {button("Corect", [this] { listeaza(capp, user(), chosenList(Lists(capp))); }).isDefault(),
             exitButton()});
    }

    const Lookups lookups;
    int kind = 1;
    Value subject;

private:
    std::string subjectLabel;
    Choices subjects;
};

class TeamListsDialog : public ListDialog {
public:
    TeamListsDialog()
    {
        offerSubjects();
        layOut({
            combo("Lista", &kind,
                  {{"Fisa de Productie", Sheet},
                   {"Nomenclator", Products},
                   {"Realizat", Realised},
                   {"Pontaj", Hours}})
                .grows(),
            options(" ", &isSecond, [this] { return optionCaptions(); })
                .horizontal()
                .enabledWhen([this] { return kind != Hours; })
                .onChange([this] { offerSubjects(); }),
            subjectBox([this] { return kind == Sheet; }),
            printButtons(),
        });
    }

private:
    static constexpr int Sheet = 1, Products = 2, Realised = 3, Hours = 4;

    Choices optionCaptions() const
    {
        switch (kind) {
        case Products: return {{"Alfabetic", false}, {"dupa Cod", true}};
        case Realised: return {{"Total", false}, {"loc 106", true}};
        default: return {{"Formatie", false}, {"Angajati", true}};
        }
    }

    void offerSubjects()
    {
        isSecond ? offer("Angajat", lookups.workers(false)) : offer("Formatie", lookups.teamsByName);
    }

    Report chosenList(const Lists& lists) const override
    {
        switch (kind) {
        case Sheet: return isSecond ? lists.prod(subject.toInt()) : lists.prodom(subject.text());
        case Products: return lists.nomenc(isSecond);
        case Realised: return isSecond ? lists.listrel() : lists.prodprod();
        default: return lists.pontlun();
        }
    }

    bool isSecond = false;
};

class IndividualListsDialog : public ListDialog {
public:
    IndividualListsDialog()
    {
        const Choices months = namedMonths(archivedMonths(capp.db()));
        month = offered(months, capp.month.serial()).toInt();
        offerSubjects();
        const auto rebuild = [this] { offerSubjects(); };
        layOut({
            combo("Lista", &kind,
                  {
                      {"Productia lunara angajati", WorkerMonth},
                      {"Productia lunara centralizata", MonthTotals},
                      {"Nomenclator faze", Phases},
                      {"Lista zilnica angajati", WorkersDay},
                      {"Lista zilnica centralizata", DayTotals},
                      {"Lista diferente productie", DayDifferences},
                      {"Lista diferente pret", PriceDifferences},
                      {"Lista lunara manopera", Labour},
                  })
                .grows()
                .onChange(rebuild),
            combo("Luna", &month, months)
                .grows()
                .enabledWhen([this] { return kind <= MonthTotals || kind == Labour; })
                .onChange(rebuild),
            subjectBox([this] { return kind == WorkerMonth || kind == Phases || isDaily(); }),
            printButtons(),
        });
    }

private:
    static constexpr int WorkerMonth = 1, MonthTotals = 2, Phases = 3, WorkersDay = 4, DayTotals = 5,
                         DayDifferences = 6, PriceDifferences = 7, Labour = 8;

    bool isDaily() const { return kind >= WorkersDay && kind <= DayDifferences; }

    void offerSubjects()
    {
        if (isDaily())
            offer("Zi", valuesIn(Pontaje::table(), "data"), true);
        else if (kind == Phases)
            offer("Produs", lookups.productsByCode);
        else
            offer("Angajat", lookups.workers(false));
    }

    Report chosenList(const Lists& lists) const override
    {
        const Month chosen = Month::fromSerial(month);
        switch (kind) {
        case WorkerMonth: return lists.prodo(chosen, subject.toInt());
        case MonthTotals: return lists.prodc(chosen);
        case Phases: return lists.nom(subject.text());
        case WorkersDay: return lists.prodz(subject.date());
        case DayTotals: return lists.prodzt(subject.date());
        case DayDifferences: return lists.difprod(subject.date());
        case PriceDifferences: return lists.difpret();
        default: return lists.manlun(chosen);
        }
    }

    int month = 0;
};

} // namespace

void listpro()
{
    IndividualListsDialog().run();
}

void listprod()
{
    TeamListsDialog().run();
}

} // namespace brv

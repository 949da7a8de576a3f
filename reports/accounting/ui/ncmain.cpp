#include "frame/ui/form.h"
#include "reports/accounting/ui/note_windows.h"
#include "reports/ui/windows.h"

namespace brv {
namespace {

using namespace accounting;

/// Chooses a month, and holds the company's notes meanwhile.
class NoteMonthDialog : public form_modal {
protected:
    NoteMonthDialog(const char* name, const char* caption) : form_modal(name, caption, Frame::NoCloseBox) {}

    Control monthPicker()
    {
        return row({combo("Luna", &month.month, monthChoices()), spinner("An", &month.year).range(2000, 2100),
                    stretch()});
    }

    Month month = capp.month;

private:
    const ExclusiveUse notes = holdNotes(capp);
};

class NotesDialog : public NoteMonthDialog {
public:
    NotesDialog() : NoteMonthDialog("frmNCMain", "Note Contabile")
    {
        const auto isOutside = [this] { return choice.outside; };
        layOut({
            monthPicker(),
            group("Plan de conturi extern",
                  {
                      check("Program Contabilitate", &choice.outside),
                      row({
                          text("Director", &choice.folder)
                              .maxLength(250)
                              .chars(44)
                              .grows()
                              .enabledWhen(isOutside),
                          browse([this] { chooseOutsideFolder(); }).named("cauta").enabledWhen(isOutside),
                      }),
                  }),
            buttons({
                button("Plan de Conturi",
                       [this] {
                           Chart chart = deschideconturi();
                           ncplan(chart);
                       }),
                button("Setari Note", [this] { ncset(month.year, deschideconturi()); }),
                button("Nota", [this] { workOnNote(); }),
                exitButton(),
            }),
        });
    }

    bool queryUnload() override
    {
        storeChartChoice(capp, choice);
        return true;
    }

private:
    Chart deschideconturi() const { return {capp.db(), month.year, choice}; }

    void chooseOutsideFolder()
    {
        if (const Path folder = chooseFolder("Director contabilitate", choice.folder); !folder.empty())
            choice.folder = folder.string();
    }

    void workOnNote() const
    {
        Note note(capp, month);
        ncnota(note);
        note.copyToJournal();
    }

    ChartChoice choice = {capp.noteconta, capp.dirnote};
};

class ConstructionDialog : public NoteMonthDialog {
public:
    ConstructionDialog() : NoteMonthDialog("frmCons2019", "Setari firma constructii")
    {
        layOut({monthPicker(), buttons({exitButton()})});
    }
};

} // namespace

void ncmain()
{
    NotesDialog().run();
}

void cons_2019()
{
    ConstructionDialog().run();
}

} // namespace brv

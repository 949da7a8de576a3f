#include "frame/printing.h"
#include "frame/ui/form.h"
#include "reports/accounting/ui/note_windows.h"

namespace brv::accounting {
namespace {

class NoteDialog : public form_modal {
public:
    explicit NoteDialog(Note& note) : form_modal("frmNcNota", "Nota Contabila")
    {
        layOut({
            row({text("Numar nota", &note.number).mask("999999"), text("Data", &note.date), stretch()}),
            grid(&note.lines,
                 {Column("Explicatie", "expl").chars(46).editable(),
                  Column("Debit", "debit").chars(10).editable(),
                  Column("Credit", "credit").chars(10).editable(), Column("Suma", "suma").editable()})
                .named("linii")
                .lines(18)
                .onEdit([&note](int row, const std::string&) { note.storeLine(row); }),
            buttons({
                button("Recalculare", [&note] { note.calcul(); }),
                button("Listare", [&note] { listeaza(capp, user(), note.report()); }),
                exitButton(),
            }),
        });
    }
};

} // namespace

void ncnota(Note& note)
{
    NoteDialog(note).run();
}

} // namespace brv::accounting

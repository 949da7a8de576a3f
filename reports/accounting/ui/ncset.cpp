#include "frame/ui/form.h"
#include "platform/text.h"
#include "reports/accounting/ui/note_windows.h"

namespace brv::accounting {
namespace {

class LineSettingsDialog : public form_modal {
public:
    LineSettingsDialog(int year, const Chart& chart)
        : form_modal("frmNcSet", "Setari Note", Frame::NoCloseBox), book(bookOf<Contset>(year))
    {
        Choices accounts;
        for (const Conturi& account : chart.accounts())
            accounts.push_back({cat(account.si, "  ", account.den), account.si});
        read();
        edits(typed);
        layOut({
            grid(&lines, {Column("Credit", "credit").chars(10), Column("Debit", "debit").chars(10),
                          Column("Explicatie", "expl").chars(56)})
                .named("linii")
                .lines(13)
                .current(&place)
                .onChange([this] { typed = lines[place]; }),
            group("Linia aleasa",
                  {
                      combo("Debit", "debit", accounts).grows(),
                      combo("Credit", "credit", accounts).grows(),
                      text("Explicatie", "expl").grows(),
                  }),
            text("Numarul notei contabile", &number).mask("999999"),
            buttons({button("Salvare", [this] { save(); }).enabledWhen([this] { return !lines.empty(); }),
                     exitButton()}),
        });
    }

    bool queryUnload() override
    {
        storeNoteNumber(capp, number);
        return true;
    }

private:
    void read()
    {
        lines = book.select(capp.db(), orderBy("cod"));
        if (!lines.empty())
            typed = lines.at(place);
    }

    void save()
    {
        typed.expl = trim(typed.expl);
        book.save(capp.db(), typed);
        read();
    }

    const Book<Contset> book;
    std::vector<Contset> lines;
    int place = 0;
    Contset typed;
    int number = capp.notasal;
};

} // namespace

void ncset(int year, const Chart& chart)
{
    LineSettingsDialog(year, chart).run();
}

} // namespace brv::accounting

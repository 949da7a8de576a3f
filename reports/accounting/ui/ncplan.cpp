#include "frame/ui/form.h"
#include "platform/text.h"
#include "reports/accounting/ui/note_windows.h"

#include <algorithm>

namespace brv::accounting {
namespace {

class ChartDialog : public form_modal {
public:
    explicit ChartDialog(Chart& chart)
        : form_modal("frmNcPlan", "Plan de Conturi"), chart(chart), accounts(chart.accounts())
    {
        const auto canAdd = [this] { return !this->chart.isOutside(); };
        const auto canChange = [this] { return !this->chart.isOutside() && !accounts.empty(); };
        select(0);
        edits(typed);
        layOut({
            grid(Rows([this] { return static_cast<int>(accounts.size()); }),
                 {Column("Simbol", [this](int row) { return accounts[row].si; }).chars(12),
                  Column("Denumire", [this](int row) { return accounts[row].den; }).chars(60)})
                .named("conturi")
                .lines(15)
                .current(&place)
                .onChange([this] { select(place); }),
            text("Simbol", "si"),
            text("Denumire", "den").grows(),
            buttons({
                button("Adaugare", [this] { save(trim(typed.si) == selected().si ? selected().rowid : 0); })
                    .enabledWhen(canAdd),
                button("Modificare", [this] { save(selected().rowid); }).enabledWhen(canChange),
                button("Stergere", [this] { remove(); }).enabledWhen(canChange),
                exitButton(),
            }),
        });
    }

private:
    Conturi selected() const { return place < std::ssize(accounts) ? accounts[place] : Conturi(); }

    void select(int row)
    {
        place = row;
        typed = selected();
    }

    void save(RowId key)
    {
        const Conturi account = {trim(typed.si), trim(typed.den), key};
        chart.save(account);
        select(static_cast<int>(std::ranges::find(accounts, account.si, &Conturi::si) - accounts.begin()));
    }

    void remove()
    {
        chart.remove(selected());
        select(0);
    }

    Chart& chart;
    const std::vector<Conturi>& accounts;
    int place = 0;
    Conturi typed;
};

} // namespace

void ncplan(Chart& chart)
{
    ChartDialog(chart).run();
}

} // namespace brv::accounting

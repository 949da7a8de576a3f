#include "declarations/commission/commission_file.h"
#include "declarations/ui/windows.h"
#include "frame/ui/form.h"
#include "platform/text.h"

#include <algorithm>

namespace brv {
namespace {

struct CompanyList {
    /// By name.
    std::vector<Soc> companies;
    /// A company's number; 0 is none.
    int selected = 0;

    Control control(const char* name)
    {
        return list("", &selected, [this] { return names(); }).named(name).chars(34).lines(14);
    }

    Choices names() const
    {
        Choices entries;
        for (const Soc& company : companies)
            entries.push_back({company.denumire, company.cod});
        return entries;
    }

    void fill(std::vector<Soc> byName)
    {
        companies = std::move(byName);
        selected = companies.empty() ? 0 : companies.front().cod;
    }

    /// The selection stays at its place here, and follows the company there.
    void moveSelectedTo(CompanyList& other)
    {
        const auto found = std::ranges::find(companies, selected, &Soc::cod);
        if (found == companies.end())
            return;
        const auto follows = [&](const Soc& company) {
            return collate(company.denumire, found->denumire) > 0;
        };
        other.companies.insert(std::ranges::find_if(other.companies, follows), *found);
        other.selected = selected;
        const auto next = companies.erase(found);
        selected = companies.empty() ? 0 : (next == companies.end() ? companies.back() : *next).cod;
    }
};

class CommissionFileDialog : public form_modal {
public:
    CommissionFileDialog() : form_modal("frmComis", "Copiere Declaratie Comision")
    {
        const std::vector<Month> months = commissionMonths(capp.db());
        if (!months.empty())
            serial = (std::ranges::count(months, capp.month) ? capp.month : months.back()).serial();
        startAgain();

        const Action restart = [this] { startAgain(); };
        const Action choose = [this] { offered.moveSelectedTo(chosen); };
        const Action putBack = [this] { chosen.moveSelectedTo(offered); };
        layOut({
            row({combo("Luna", &serial, namedMonths(months)).chars(18).onChange(restart), stretch()}),
            row({
                group("Firme cu declaratie", {offered.control("declarate").onDoubleClick(choose)}),
                column({stretch(), button("> >", [this] { chooseAll(); }), button(">", choose),
                        button("<", putBack), button("< <", restart), stretch()}),
                group("Firme alese", {chosen.control("alese").onDoubleClick(putBack)}),
            }),
            buttons({button("Copiere pe Discheta", [this] { copy(); }), exitButton()}),
        });
    }

private:
    Month month() const { return Month::fromSerial(serial); }

    void startAgain()
    {
        offered.fill(companiesDeclaringCommission(capp.db(), month()));
        chosen.fill({});
    }

    void chooseAll()
    {
        chosen.fill(companiesDeclaringCommission(capp.db(), month()));
        offered.fill({});
    }

    void copy() const { copyCommissionFile(capp, user(), month(), chosen.companies); }

    /// Of the chosen month; 0 when nothing was ever declared.
    int serial = 0;
    CompanyList offered, chosen;
};

} // namespace

void comis()
{
    CommissionFileDialog().run();
}

} // namespace brv

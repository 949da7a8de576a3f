#include "personnel/employee/ui/dependants_list.h"

#include "personnel/cnp.h"
#include "personnel/employee/ui/code_lists.h"

namespace brv::employee {

Control DependantsList::controls(Action added, Action save)
{
    const std::vector<Column> columns = {
        Column("Nume", "nume").editable().capitals().chars(22),
        Column("Prenume", "prenume").editable().capitals().chars(22),
        Column("CNP/CIS", "cnp").editable().chars(14),
        Column("Calitate", "fel").editable().choices(relations()),
        Column("As", "asig").editable().choices({{"D", true}, {"N", false}}),
        Column("Stare", "handicapat").editable().choices(disabilityGrades),
        Column("Data venire", "datai").editable(),
        Column("Data plecare", "datae").editable(),
    };
    const auto remember = [this](int row, const std::string&) {
        draft.dependants.change(asRead[row], rows[row]);
    };
    const auto addRow = [this, added] {
        add();
        added();
    };
    constexpr int width = 11;
    const Controls actions = {
        button("Adauga", addRow).named("cmdAdd").chars(width).tip("Adauga un nou rand"),
        button("Sterge", [this] { markFormer(); }).named("cmdDel").chars(width).tip("Sterge rand"),
        button("Salveaza", std::move(save))
            .named("cmdSave")
            .chars(width)
            .tip("Salvare Date Persoane Intretinute"),
    };
    return group("Persoane in intretinere",
                 {row({grid(&rows, columns).named(gridName).lines(5).current(&current).onEdit(remember),
                       column(actions)})});
}

void DependantsList::read()
{
    // Should the read fail, nobody else's dependants stay in the grid.
    rows.clear();
    current = -1;
    rows = asRead = draft.dependants.of(draft.contract.coda);
    current = rows.empty() ? -1 : 0;
}

void DependantsList::add()
{
    draft.dependants.add(draft.contract.coda);
    read();
    current = static_cast<int>(rows.size()) - 1;
}

void DependantsList::markFormer()
{
    if (current < 0)
        return;
    draft.dependants.markFormer(rows[current]);
    read();
}

void warnAboutPersonalCodes(const Draft& draft)
{
    if (const auto warning = personalCodeWarning(draft.contract, draft.dependants.of(draft.contract.coda)))
        user().warn(*warning);
}

} // namespace brv::employee

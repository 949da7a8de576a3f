#include "frame/ui/wert.h"

#include "frame/browse.h"
#include "frame/ui/form.h"

#include <algorithm>

namespace brv {
namespace {

class BrowseWindow : public form_modal {
public:
    explicit BrowseWindow(const Browse& rows) : form_modal("wert", rows.title), rows(rows)
    {
        Controls actions;
        if (rows.add)
            actions = {button("&Adauga", [this] { add(); }),
                       button("&Sterge", [this] { remove(); }).enabledWhen([this] { return hasRow(); })};
        actions.push_back(exitButton());

        const int lines = rows.add ? 14 : std::clamp(rows.count() + 1, 2, 20);
        layOut({
            grid({rows.count, &rows.table, rows.at}, columns())
                .named("grid")
                .chars(rows.chars)
                .lines(lines)
                .current(&current),
            buttons(actions),
        });
    }

private:
    std::vector<Column> columns() const
    {
        std::vector<Column> result;
        for (const Browse::Column& wanted : rows.columns) {
            const std::string heading =
                wanted.heading.empty() ? std::string(rows.table.field(wanted.field).caption) : wanted.heading;
            Column column = wanted.shown ? Column(heading, wanted.shown).chars(24)
                                         : Column(heading, wanted.field.c_str());
            if (wanted.chars)
                column = column.chars(wanted.chars);
            result.push_back(wanted.editable ? column.editable() : column);
        }
        return result;
    }

    void opened() override
    {
        const auto first = std::ranges::find(rows.columns, true, &Browse::Column::editable);
        focus("grid", first == rows.columns.end() ? 0 : int(first - rows.columns.begin()));
    }

    bool queryUnload() override
    {
        if (rows.leftOn && hasRow())
            rows.leftOn(current);
        return scriebuffer();
    }

    bool hasRow() const { return current >= 0 && current < rows.count(); }

    void add()
    {
        rows.add();
        current = rows.count() - 1;
        refaform();
        opened();
    }

    void remove()
    {
        rows.remove(current);
        current = std::min(current, rows.count() - 1);
    }

    const Browse& rows;
    int current = 0;
};

} // namespace

void wert(const Browse& rows)
{
    BrowseWindow(rows).run();
}

} // namespace brv

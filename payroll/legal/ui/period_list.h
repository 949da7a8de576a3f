#pragma once

#include "frame/ui/form.h"
#include "payroll/legal/period_edits.h"

#include <algorithm>

namespace brv {

/// The rows of a period table under a grid, and the boxes that edit the current one. Whatever is
/// typed is stored at once.
template <typename Period>
class PeriodList {
public:
    /// `moved` runs whenever the current period is another one or has been changed.
    explicit PeriodList(Action moved = {}) : moved(std::move(moved)) {}
    PeriodList(const PeriodList&) = delete;
    PeriodList& operator=(const PeriodList&) = delete;

    /// Stands on the period with that key, else on the latest.
    void read(RowId key = 0)
    {
        rows = capp.db().select<Period>(orderBy("datamin"));
        const auto found = std::ranges::find(rows, key, &Period::rowid);
        goTo(static_cast<int>(found == rows.end() ? std::ssize(rows) - 1 : found - rows.begin()));
    }

    void add(const std::function<RowId(Transaction&, Month)>& addPeriod)
    {
        Transaction tx(capp.db());
        const RowId key = addPeriod(tx, capp.month);
        tx.commit();
        read(key);
    }

    void store(const Period& period, std::string_view field)
    {
        const Record edited(period);
        Transaction tx(capp.db());
        storePeriodField(tx, edited, field);
        tx.commit();
        read(edited.key());
    }

    /// "De la" and "Pana la", as wide as the first of the given columns after them; named after the table.
    Control grid(std::vector<Column> columns = {})
    {
        const int width = std::max(columns.empty() ? 0 : columns.front().shownWidth, 9);
        columns.insert(columns.begin(), {Column("De la", "datamin").editable().chars(width),
                                         Column("Pana la", "datamax").editable().chars(width)});
        const Source position(
            Kind::Int, [this] { return at; }, [this](const Value& index) { goTo(index.toInt()); });
        return brv::grid(&rows, columns)
            .named(std::string(Period::table().name))
            .current(position)
            .onEdit([this](int row, const std::string& field) { store(rows[row], field); });
    }

    Control box(std::string label, const char* field)
    {
        return text(std::move(label), {&current, field}).named(field).onChange([this, field] {
            store(current, field);
        });
    }

    Period current;

private:
    void goTo(int index)
    {
        at = index;
        current = at < 0 ? Period() : rows[at];
        if (moved)
            moved();
    }

    Action moved;
    std::vector<Period> rows;
    int at = -1;
};

} // namespace brv

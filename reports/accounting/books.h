#pragma once

#include "frame/office.h"
#include "tables/accounting.h"

namespace brv::accounting {

/// One of the twin tables that hold rows of that type.
template <TableRow R>
struct Book {
    const Table& table;

    std::vector<R> select(const Reader& db, const Query& query = {}) const
    {
        std::vector<R> rows;
        db.forEach(table, query,
                   [&](const Record& row) { rows.push_back(*static_cast<const R*>(row.data())); });
        return rows;
    }

    /// Inserts a new row or updates a stored one, as an action by itself.
    void save(Database& db, const R& row) const
    {
        Transaction tx(db);
        if (row.rowid)
            tx.update(table, &row);
        else
            tx.insert(table, &row);
        tx.commit();
    }
};

/// In that year the contributions passed from the employer to the employee.
constexpr int firstYearOfNewBooks = 2018;

template <TableRow R>
Book<R> bookOf(int year)
{
    return {year >= firstYearOfNewBooks ? R::table2018() : R::table()};
}

/// Whether the accounts are those of an outside accounting program, and where it keeps them.
struct ChartChoice {
    bool outside = false;
    std::string folder = {};
};

void storeChartChoice(Office& office, const ChartChoice& choice);
/// The number that a new note takes.
void storeNoteNumber(Office& office, int number);

} // namespace brv::accounting

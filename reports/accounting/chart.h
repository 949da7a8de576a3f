#pragma once

#include "reports/accounting/books.h"

namespace brv::accounting {

/// The chart of accounts in use: the company's own, or an outside program's, which is only read.
class Chart {
public:
    /// Throws a `Refusal` when the outside chart cannot be read.
    Chart(Database& db, int year, const ChartChoice& choice);

    /// In order of symbol.
    const std::vector<Conturi>& accounts() const { return listed; }
    bool isOutside() const { return outside; }

    /// Stores a new account or changes a listed one. Refuses the symbol of another account.
    void save(const Conturi& account);
    void remove(const Conturi& account);

private:
    void read();

    Database& db;
    Book<Conturi> book;
    bool outside;
    std::vector<Conturi> listed;
};

} // namespace brv::accounting

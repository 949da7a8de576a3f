#pragma once

#include "platform/database/database.h"
#include "tables/sal.h"

#include <map>

namespace brv::production {

/// What production needs to know of an employee.
struct Worker {
    RowId key = 0;
    int coda = 0;
    int marca = 0;
    int locm = 0;
    /// Surname and first name.
    std::string name;
    Number retrib;
    Number coefr;
    bool isOverhead = false;
    Date hired, left;

    /// Whether the contract runs on that day.
    bool isEmployedOn(const Date& day) const
    {
        return (hired.empty() || hired <= day) && (left.empty() || day <= left);
    }
};

/// The current employees.
class Staff {
public:
    explicit Staff(const Reader& db);

    const std::vector<Worker>& byName() const { return workers; }
    /// Null for somebody who has left.
    const Worker* find(int coda) const;
    std::string nameOf(int coda) const { return find(coda) ? find(coda)->name : ""; }

private:
    std::vector<Worker> workers;
    std::map<int, std::size_t> places;
};

} // namespace brv::production

#pragma once

#include "frame/browse.h"
#include "frame/dialogue.h"
#include "reports/health/house_files.h"
#include "tables/arhiva.h"

namespace brv::health_house {

/// The rows of the month that the house insures, in name order.
std::vector<Arhiva1> insuredAt(const Reader& db, Month month, int house);

/// Until 2007-09: "CM" on medical leave, else "S"; "ACC" for whoever is no regular employee.
std::string plainCategory(bool isEmployee, const Number& leaveDays);

/// The insured persons of one house in one month from 2006, with their balances.
class InsuredList {
public:
    InsuredList(const Office& office, Month month, int house, const std::vector<Arhiva1>& insured);

    /// Asks whether the contributions are being paid, and lets the user correct the amounts.
    void settle(Dialogue& user);
    /// Records the payments, and the totals in the house's declaration.
    void store() const;
    /// As the house takes them.
    std::vector<Asig> declared() const;

private:
    enum class Listed { ForTheMonth, ForItsBalance };

    Asig personOf(const Arhiva1& row, Listed why) const;
    void addBalances();
    void splitMedicalLeave();
    std::vector<Browse::Column> editedColumns() const;
    Query payments() const;

    const Office& office;
    const Month month;
    const int house;
    const Forms& forms;
    const Declarant declarant;
    const bool keepsBalances;
    /// The house wants the month's amounts in place of the running totals.
    const bool isMonthly;
    std::vector<Asig> rows;
};

} // namespace brv::health_house

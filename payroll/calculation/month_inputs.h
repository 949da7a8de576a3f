#pragma once

#include "frame/office.h"
#include "payroll/calculation/holiday_average.h"
#include "payroll/calculation/lsv.h"

#include <set>

namespace brv::calculation {

/// The legal values and switches of the working month. Throws `NoLegalParameters`.
PayMonth payMonthOf(const Office& office, const Reader& db);

/// What the contracts of a selection need besides their own rows, read once.
class MonthInputs {
public:
    /// `selected` is a condition on `coda`, so that it serves every table.
    MonthInputs(const Office& office, const Reader& db, const Query& selected);
    MonthInputs(const MonthInputs&) = delete;
    MonthInputs& operator=(const MonthInputs&) = delete;

    /// It refers to this object.
    PayCase caseOf(const Sal& contract, Pass pass) const;

    const PayMonth period;
    const Workplaces workplaces;

private:
    HolidayAverages averages;
    std::map<int, std::vector<Concmed>> certificates;
    /// By the `coda` of a base function.
    std::map<int, Number> carriedDues;
    /// Of the persons whose medical leave begins in the month: by personal code, the months paid
    /// in the year before; and the contracts with incomes typed for those months.
    std::map<std::string, std::set<int>> paidMonths;
    std::set<int> typedIncomes;
};

/// The fields of `sal` that `PayCase::placeAt` completes.
constexpr std::string_view completedFields = "fdsancas, imp_ca, oel, difsal";

void storeCertificateMarks(Transaction& tx, const Lsv& lsv);

} // namespace brv::calculation

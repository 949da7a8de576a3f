#pragma once

#include "frame/office.h"
#include "tables/firma.h"

// The company's data hold from the month in which they were changed: what a month calculated with
// them keeps is what its declarations name, however the company is described today.
namespace brv {

/// The company's data as the month's own, a row yet to be stored.
FirmaLuna keptAs(const Firma& firma, Month month);

/// Whether the company's data of today are the month's own: until a later month is calculated or
/// the working month moves past it.
bool isCompanysLatestMonth(const Reader& db, const Office& office, Month month);

/// Keeps the company's data of today as the working month's own, while it is the latest; once a
/// later month exists, a month calculated again keeps what it had.
void keepCompanyOfMonth(Transaction& tx, const Office& office);

/// The company of the month: today's while the month is the latest, else what the month kept,
/// taking from today's only the texts other than its address and its construction or agriculture
/// activity that it left empty (a representative named since); today's for a month that kept nothing.
Firma companyOfMonth(const Reader& db, const Office& office, Month month);
inline Firma companyOfMonth(const Office& office, Month month)
{
    return companyOfMonth(office.db(), office, month);
}
/// The same in the file `db` of a company of the list that need not be the current one, whose
/// working month the list holds.
Firma companyOfMonth(const Reader& db, const Soc& company, Month month);
/// The company of the last month from `first` to `last` that kept one: a declaration or a list of
/// several months names the company as their last month ended; today's where none kept one.
Firma companyOfMonths(const Reader& db, const Office& office, Month first, Month last);
/// The company of the year's last month that kept one: a yearly declaration names the company as
/// the year ended.
Firma companyOfYear(const Reader& db, const Office& office, int year);

/// A change of the company's data made in a calculated working month reaches what that month kept:
/// all of today's while it is the latest; once it is not, the fields that the change moved, no other.
/// Calculated months that kept nothing keep the company as it was before the change.
void correctCompanyOfMonth(Transaction& tx, const Office& office, const Firma& before, const Firma& after);

} // namespace brv

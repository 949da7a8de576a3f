#pragma once

#include "inputs/medical/settlement.h"
#include "personnel/upward_calls.h"
#include "platform/report/report.h"

namespace brv::medical {

/// The certificates of a payroll month, by start date.
Query certificatesIn(Month month);
std::vector<Concmed> certificatesOf(const Reader& db, int coda, Month month);
/// Those of every month, in the order in which they were granted.
std::vector<Concmed> historyOf(const Reader& db, int coda);

Settlement settlementFor(const Office& office, const Concmed& certificate);

// The three throw `MonthClosed` for a certificate of a closed month, and then nothing is stored.

/// Stores a certificate of ordinary illness for the first day of the working month.
Concmed addCertificate(const Office& office, int coda, const IncomeBase& base);

/// Throws `Conflict` when the stored row is no longer `before`.
void changeCertificate(const Office& office, const Concmed& before, const Concmed& after);
void deleteCertificate(const Office& office, const Concmed& certificate);

/// The declaration refuses a certificate of a family doctor for more than ten calendar days.
bool beyondFamilyDoctor(const Concmed& certificate);
extern const char* const beyondFamilyDoctorWarning;

/// What keeps the certificates from being declared, a line for each fault; empty when nothing does.
std::string faultsOf(const std::vector<Concmed>& certificates, Month working);

/// Which table the codes of the certificates come from.
enum class CodeTable { Tipconc, Tipcm };
CodeTable codeTableOf(Month working);
CertificateTotals totalsOf(const std::vector<Concmed>& certificates, CodeTable codes);
/// The same with the codes of the working month: what the dialog, the timesheet and the month's
/// opening write into the contract.
CertificateTotals totalsIn(const std::vector<Concmed>& certificates, Month working);

/// The name under which the contract was last calculated; empty when it never was.
std::string archivedName(const Reader& db, int coda);

/// The months behind the average, and the working month's certificates.
Report baseReport(const Office& office, int coda, const IncomeBase& base);

} // namespace brv::medical

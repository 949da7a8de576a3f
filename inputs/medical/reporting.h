#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "platform/report/report.h"
#include "tables/medical.h"

// What the health house is told about the certificates. A report is known by its date.
namespace brv::medical {

/// The payroll months that have certificates, oldest first.
std::vector<Month> monthsWithCertificates(const Reader& db);
/// Marks every certificate of the month as changed, or as part of an initial report.
void markMonth(Database& db, Month month, bool rectifying);

/// A certificate with its holder, as he was calculated in the month in which it starts.
struct HeldCertificate {
    Concmed certificate;
    std::string nume, cnp;
};

/// Newest first.
std::vector<Date> reportDates(const Reader& db);

/// Both by name and grant date. A certificate whose month is not calculated yet has no holder and
/// is left out.
std::vector<HeldCertificate> unreported(const Reader& db);
std::vector<HeldCertificate> reportedOn(const Reader& db, Date day);

/// A certificate that somebody has put into a report meanwhile stays there.
void addToReport(Database& db, Date day, const std::vector<HeldCertificate>& certificates);
void removeFromReport(Database& db, Date day, int cod);
void removeReport(Database& db, Date day);

Report reportList(const Reader& db, Date day);
/// Writes the report into the export folder as CM_<fiscal code>.dbf.
void exportReport(const Office& office, Dialogue& user, Date day);

} // namespace brv::medical

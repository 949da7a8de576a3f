#pragma once

#include "declarations/labour/archived_month.h"
#include "platform/exclusive_use.h"
#include "tables/labour_work.h"

namespace brv::labour {

/// One user's work on the leave and accident details of a month.
class CasDetails {
public:
    /// Makes the month's summary when it has none, and gives every archived contract, and no other,
    /// a row of details.
    CasDetails(const Office& office, Month month);

    /// The summary repeated what the archive and the certificates say only until 2005.
    bool followsCertificates() const { return archive.month.year < 2006; }
    /// The archive row of a row of details.
    const Arhiva1& contract(int row) const { return *contracts[row]; }

    void recalcul();
    void storeSummary();
    void storeDetail(int row);
    /// One line for each disagreement with the archive, or between summary and details.
    std::vector<std::string> disagreements() const;
    /// Works out and stores the contributions that are due on the leave.
    void finish();

    Datesup summary;
    /// In the order of the employees' names.
    std::vector<Detsalcas> details;

private:
    void fillFromCertificates();
    void alignDetails(Transaction& tx);

    const Office& office;
    ExclusiveUse hold;
    const ArchivedMonth archive;
    std::vector<const Arhiva1*> contracts;
};

} // namespace brv::labour

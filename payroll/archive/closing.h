#pragma once

#include "frame/office.h"

namespace brv {

class MonthClosed : public Refusal {
public:
    MonthClosed() : Refusal("Luna a fost inchisa! Datele nu pot fi modificate.") {}
};

/// A closed month is not calculated again, and its archive rows are neither moved nor deleted.
void closeMonth(const Office& office, Month month);
void reopenMonth(const Office& office, Month month);

/// Throws `MonthClosed`. Inside a transaction the answer holds until the commit, whatever other
/// running copies do.
void expectOpen(const Reader& db, int company, Month month);

} // namespace brv

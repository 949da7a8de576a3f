#pragma once

#include "platform/database/database.h"

namespace brv {

/// The rows of a month, in a table that has `an` and `luna`.
Query inMonth(Month month);
/// The same for a stretch of months, both ends included.
Query inMonths(Month first, Month last);

/// The months that have such archive rows, oldest first.
std::vector<Month> archivedMonths(const Reader& db, const Query& rows = {});

bool isClosed(const Reader& db, int company, Month month);

/// What every writer of a month says when the month is closed: its inputs, certificates, dependants
/// and archive are a legal record by then. A calculation says so in its own words.
class MonthClosed : public Refusal {
public:
    enum Writer { Data, Calculation };

    explicit MonthClosed(Writer writer = Data) : Refusal(textFor(writer)) {}

    static std::string textFor(Writer writer)
    {
        return writer == Calculation ? "Luna a fost inchisa! Nu se pot reface calculele."
                                     : "Luna a fost inchisa! Datele nu pot fi modificate.";
    }
};

/// Throws `MonthClosed`. Call it before the first change, and before any question; inside a
/// transaction the answer holds until the commit, whatever other running copies do.
void expectOpen(const Reader& db, int company, Month month, MonthClosed::Writer writer = MonthClosed::Data);

} // namespace brv

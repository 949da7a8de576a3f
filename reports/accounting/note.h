#pragma once

#include "platform/exclusive_use.h"
#include "platform/report/report.h"
#include "reports/accounting/books.h"

namespace brv::accounting {

/// One user at a time works on a company's notes.
ExclusiveUse holdNotes(const Office& office);

/// The accounting note of one month.
class Note {
public:
    /// A stored note keeps its number and date, a new one takes the company's next number. From 2018
    /// it is computed afresh all the same; an earlier one only when there is none.
    Note(Office& office, Month month);

    /// Replaces the stored lines with what the month's figures and the settings now give. A number at
    /// or above the company's next one moves that on.
    void calcul();
    /// After the user has changed the line at that place.
    void storeLine(int place) const;
    /// Leaves in `notec` the lines of a note from 2018 that have an amount, so that one table holds all
    /// years.
    void copyToJournal() const;

    Report report() const;

    /// For the next computation.
    int number;
    Date date;
    std::vector<Notec> lines;

private:
    bool isInNewBooks() const { return month.year >= firstYearOfNewBooks; }
    void read();

    Office& office;
    Month month;
    Book<Notec> book;
};

} // namespace brv::accounting

#pragma once

#include "frame/ui/controls.h"
#include "platform/database/query.h"

namespace brv {

/// The box "Luna" over the months of the archive.
class MonthChoice {
public:
    enum Start { Oldest, Latest };

    /// The query tells which archive rows make a month count.
    explicit MonthChoice(Start start, Query rows = {});

    /// The chosen month stays for as long as it has rows.
    void read();
    Control control();

    /// A month without rows while the archive is empty.
    Month month() const { return Month::fromSerial(chosen); }
    /// Those of the chosen month.
    Query rows() const;

    /// As of the last `read`.
    bool isOpen() const { return !closed; }
    /// Tells the user when the chosen month is closed.
    void warnIfClosed() const;

private:
    const Start start;
    const Query counted;
    Choices months;
    int chosen = 0;
    bool closed = false;
};

} // namespace brv

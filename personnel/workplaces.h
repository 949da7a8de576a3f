#pragma once

#include "platform/database/database.h"
#include "tables/locm.h"

#include <map>

namespace brv {

/// The live workplaces by code, read once before a walk over contracts.
class Workplaces {
public:
    /// Rows of earlier months may name a workplace that was removed since; its code stays taken.
    enum Removed { LeftOut, Included };

    explicit Workplaces(const Reader& db, Removed removed = LeftOut);

    /// Null for a code that is not among the workplaces read.
    const Locm* find(int code) const;
    /// A blank row for a workplace that was removed.
    const Locm& operator[](int code) const;
    const std::map<int, Locm>& all() const { return byCode; }

private:
    std::map<int, Locm> byCode;
};

/// What the window proposes for a new workplace.
Locm newWorkplace(const Reader& db, int workingDays);

/// Why the workplace cannot be saved, if it cannot.
std::optional<std::string> refusal(const Locm& workplace);

bool isLawfulWorkingDay(const Number& hours);

} // namespace brv

#pragma once

#include "frame/settings.h"
#include "inputs/production/catalogue.h"
#include "inputs/production/staff.h"

namespace brv::production {

/// The people of this workplace serve all teams. Their pay is the month's production of this team.
constexpr int servicesWorkplace = 6;
inline const std::string servicesTeam = "106.1";

/// What an employee gets of his team's production on one day, or of the services team's in the month.
struct Share {
    std::string team;
    Date day;
    int coda = 0;
    /// Double and single hours are shared apart, since only the double ones earn the premium.
    bool dubla = false;

    Number oprod = 0;
    Number weight = 0;
    /// What the whole team made, and the weight of all its members.
    Number prod = 0;
    Number teamWeight = 0;
    Number bani = 0;
    Number premium = 0;
};

struct TeamShares {
    std::vector<Share> shares;
    /// Hours that earn nothing, and production that pays nobody.
    std::vector<std::string> warnings;
};

/// Splits the month's team production by weighted hours: by hourly wage in the teams' mode, by
/// coefficient in the mixed one. Throws a `Refusal` when a wage cannot be turned into an hourly one.
TeamShares teamShares(const Reader& db, const Switches& company, Month month, const Catalogue& catalogue,
                      const Staff& staff);

} // namespace brv::production

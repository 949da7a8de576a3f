#pragma once

#include "tables/labour_history.h"

#include <span>

namespace brv::labour {

/// One line of the leave totals in `datesup`.
struct LeaveKind {
    /// Its fields are "nrcaz", "nrpp" and "suma", followed by these.
    std::string_view letters;
    std::string_view caption;
    /// Death aid has no days.
    Fixed<0> Datesup::*cases, Datesup::*days, Datesup::*amount;
    /// After it another fund took the benefit over.
    int lastYear = 9999;
};

/// Borne by the social-insurance budget.
inline constexpr LeaveKind budgetLeave[] = {
    {"b", "Incapacitate temporara", &Datesup::nrcazb, &Datesup::nrppb, &Datesup::sumab, 2005},
    {"a", "Accidente", &Datesup::nrcaza, &Datesup::nrppa, &Datesup::sumaa, 2004},
    {"p", "Prevenire imbolnaviri", &Datesup::nrcazp, &Datesup::nrppp, &Datesup::sumap, 2005},
    {"l", "Sarcina si lauzie", &Datesup::nrcazl, &Datesup::nrppl, &Datesup::sumal, 2005},
    {"i", "Ingrijire copil bolnav", &Datesup::nrcazi, &Datesup::nrppi, &Datesup::sumai, 2005},
    {"c", "Crestere copil", &Datesup::nrcazc, &Datesup::nrppc, &Datesup::sumac, 2005},
    {"d", "Ajutor deces", &Datesup::nrcazd, nullptr, &Datesup::sumad},
    {"r", "Risc maternal", &Datesup::nrcazr, &Datesup::nrppr, &Datesup::sumar, 2005},
};

/// Borne by the fund for work accidents and occupational diseases.
inline constexpr LeaveKind accidentLeave[] = {
    {"it", "Incapacitate", &Datesup::nrcazit, &Datesup::nrppit, &Datesup::sumait},
    {"tt", "Trecere temporara la alta munca", &Datesup::nrcaztt, &Datesup::nrpptt, &Datesup::sumatt},
    {"rt", "Reducere timp de lucru", &Datesup::nrcazrt, &Datesup::nrpprt, &Datesup::sumart},
    {"cc", "Cursuri de recalificare", &Datesup::nrcazcc, &Datesup::nrppcc, &Datesup::sumacc},
};

struct LeaveTotals {
    Number cases, days, amount;
};

LeaveTotals leaveTotals(const Datesup& row, std::span<const LeaveKind> kinds);

} // namespace brv::labour

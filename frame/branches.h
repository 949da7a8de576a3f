#pragma once

#include "frame/office.h"
#include "tables/organisation.h"

namespace brv {

/// A workplace under its branch.
struct BranchLink {
    int codf = 0;
    std::string nume;
    int codl = 0;
    std::string denloc;
};

/// Forgets the links of removed workplaces and puts the new ones under branch 1.
void reconcileBranchLinks(const Office& office);
/// By branch name, then by workplace code. A workplace whose branch does not exist is left out.
std::vector<BranchLink> branchLinks(const Reader& db);

/// Stores the next branch under a provisional name.
Filiale addBranch(const Office& office);
void moveWorkplace(const Office& office, int workplace, int branch);

} // namespace brv

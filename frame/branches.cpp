#include "frame/branches.h"

#include "platform/text.h"
#include "tables/locm.h"

#include <algorithm>
#include <map>

namespace brv {
namespace {

constexpr int firstBranch = 1;

std::map<int, std::string> workplaceNames(const Reader& db)
{
    std::map<int, std::string> names;
    for (const Locm& workplace : db.select<Locm>())
        names[workplace.locm] = workplace.denloc;
    return names;
}

} // namespace

void reconcileBranchLinks(const Office& office)
{
    Transaction tx(office.db());
    auto unlinked = workplaceNames(tx);
    for (const Locf& link : tx.select<Locf>())
        if (unlinked.erase(link.codl) == 0)
            tx.remove(link);
    for (const auto& [code, name] : unlinked)
        tx.insert(Locf{.codl = code, .codf = firstBranch});
    tx.commit();
    office.scrieLog("[filiale]", office.month);
}

std::vector<BranchLink> branchLinks(const Reader& db)
{
    const auto workplaces = workplaceNames(db);
    std::map<int, std::string> branches;
    for (const Filiale& branch : db.select<Filiale>())
        branches[branch.cod] = branch.nume;

    std::vector<BranchLink> links;
    for (const Locf& link : db.select<Locf>(orderBy("codl")))
        if (branches.contains(link.codf) && workplaces.contains(link.codl))
            links.push_back({link.codf, branches.at(link.codf), link.codl, workplaces.at(link.codl)});
    std::ranges::stable_sort(links, [](const auto& a, const auto& b) { return collate(a.nume, b.nume) < 0; });
    return links;
}

Filiale addBranch(const Office& office)
{
    Transaction tx(office.db());
    Filiale branch;
    branch.cod = tx.largest(Filiale::table(), "cod").toInt() + 1;
    branch.nume = cat("Filiala ", branch.cod);
    tx.store(branch);
    tx.commit();
    return branch;
}

void moveWorkplace(const Office& office, int workplace, int branch)
{
    Transaction tx(office.db());
    tx.set<Locf>({{"codf", branch}}, where("codl = ?", workplace));
    tx.commit();
}

} // namespace brv

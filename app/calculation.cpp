#include "app/calculation.h"

namespace brv {

DeclarationStep declarationStep()
{
    return [](Transaction&, const Office&, Pass, const std::set<int>&) { return std::vector<std::string>(); };
}

bool calculateMonth(const Office& office, Dialogue& user, Selection selection)
{
    return faCalcule(office, user, selection, declarationStep());
}

} // namespace brv

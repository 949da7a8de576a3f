#include "d112/filing/rectification.h"

namespace brv::d112 {
namespace {

constexpr Month threeKinds = {2012, 7};
// From here on an initial declaration may have a kind too, for instance after an inspection.
constexpr Month nineKinds = {2017, 10};

} // namespace

int Rectification::tip_rec(Month month) const
{
    if (month >= nineKinds)
        return kind == unstated ? 0 : kind;
    return month >= threeKinds && rectifies ? kind : 0;
}

RectificationKinds rectificationKinds(Month month)
{
    if (month < nineKinds)
        return {{"Declaratie rectificativa", "Decl. rectificativa - hot. judecatoreasca",
                 "Decl. rectificativa - inspectie fiscala"},
                1};
    return {{"1.Declaratie rectificativa", "2.Decl. rectificativa - hot. judecatoreasca",
             "3.Decl.- inspectie fiscala", "4.Decl.- anularea rezervei-art105 alin.6 lit. a",
             "5.Decl.- anularea rezervei-art105 alin.6 lit. b", "6.Necompletat",
             "7.Decl.- art146 alin.10,11;art168 alin.10;art199 alin.8",
             "8.Decl.- diferente salarii,art146 alin9 etc", "9.Decl.- notificari de conformare"},
            Rectification::unstated};
}

} // namespace brv::d112

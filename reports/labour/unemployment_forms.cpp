#include "reports/labour/unemployment_forms.h"

namespace brv::labour {
namespace {

/// A pair of amounts, set off and to be refunded, with their captions.
struct Relief {
    const char* prefix;
    const char* setOff;
    const char* refunded;
};

std::vector<Browse::Column> columnsOf(std::initializer_list<Relief> reliefs)
{
    std::vector<Browse::Column> columns;
    for (const Relief& relief : reliefs) {
        columns.push_back(editableColumn(cat(relief.prefix, "rec"), relief.setOff));
        columns.push_back(editableColumn(cat(relief.prefix, "res"), relief.refunded));
    }
    return columns;
}

const auto deductions2004 = columnsOf({
    {"ded80", "Ded. rec. art. 80", "Ded. rest. art. 80"},
    {"ded85", "Ded. rec. art. 85", "Ded. rest. art. 85"},
    {"ded116", "Ded. rec. lege 116", "Ded. rest. lege 116"},
    {"red9394", "Red. rec. art. 93,94", "Red. rest. art. 93,94"},
});

const auto subsidies2006 = columnsOf({
    {"sub80", "Subv. rec. art. 80", "Subv. rest. art. 80"},
    {"sc80144", "Scut. rec. art. 80", "Scut. rest. art. 80"},
    {"sub85", "Ded. rec. art. 85", "Ded. rest. art. 85"},
    {"sub116", "Ded. rec. lege 116", "Ded. rest. lege 116"},
    {"red9394", "Red. rec. art. 93,94", "Red. rest. art. 93,94"},
    {"sc85144", "Rec. art. 76/85", "Rest. art. 76/85"},
    {"sub58", "Ded. rec. lege 58", "Ded. rest. lege 58"},
    {"sub17a", "Rec. 279/17a", "Rest. 279/17a"},
    {"sub17b", "Rec. 279/17b", "Rest. 279/17b"},
});

const auto subsidies2007 = columnsOf({
    {"sub80", "Subv. rec. art. 80", "Subv. rest. art. 80"},
    {"sc80144", "Scut. rec. art. 80", "Scut. rest. art. 80"},
    {"sub85", "Subv. rec. art. 85", "Subv. rest. art. 85"},
    {"sc85144", "Scut. rec. art. 85", " Scut. rest. art. 85"},
    {"sub58", "Subv. rec. oug 58", "Subv. rest. oug 58"},
    {"sub116", "Subv. rec. lege 116", "Subv. rest. lege 116"},
    {"red9394", "Red. rec. art. 93,94", "Red. rest. art. 93,94"},
    {"sub17a", "Subv. rec. art. 17a", "Subv. rest. art. 17a"},
    {"sub17b", "Subv. rec. art. 17b", "Subv. rest. art. 17b"},
    {"sub172", "Subv. rec. lege 72", "Subv. rest. lege 72"},
});

const std::string persons2001 = "an=ad, ln=ld, cf, cn=cnpa, nume, cnp, cm, cv, sbl=bc, cid, civ, cin";
const std::string personIdentity = "ld, ad, cf, cnpa, nume, cnp, cnpant, tc, ";
const std::string persons2004 = personIdentity + "noz, nzl, nzs, bc, cid, rec";
const std::string persons2007 = personIdentity + "nol, noel, nos, bc, cid, ta, rec";
const std::string persons2009 = persons2007 + ", nosst, nzsst, sb";
const std::string persons2010 = persons2009 + ", scutit";

const std::string summary2001 =
    "nri, datai, datal, an, ln=luna, den, cf, cn=cnpa, rj, rn, ra, nra=na, fs, tcad, tcav, tcan, ded, tcid, "
    "tciv, tcin, totd, totv, totn, oblna, oblni, maj, pen, obl, totobl, b1, f1, c1, b2, f2, c2, "
    "funca=functa, "
    "numea, datad, sup";
const std::string header =
    "ld=luna, ad=an, den, cf, cfant, cnpa, cnpaant, loc, str, nra, bl, sc, et, ap, sect, "
    "jud, tel, fax, numea, prea, functa, rec, ";
const std::string summary2004 =
    header + "ded80rec, ded80res, ded85rec, ded85res, ded116rec, ded116res, red9394rec, red9394res, fs";
const std::string totals2007 =
    "tcid, cad1, tcad, cad2, ssrr, rp, ri, na, ni, nta, fs1, fs2, caen, cpost, iban, banca";
const std::string totals2009 = totals2007 + ", tara, mail";
const std::string totals2010 = totals2009 + ", ntasca, sca";

std::string summaryOf(Month month, const std::string& totals)
{
    std::string fields = header;
    for (const SubsidyScheme& scheme : subsidySchemesOf(month))
        fields += cat(scheme.prefix, "rec, ", scheme.prefix, "res, ");
    return fields + totals;
}

} // namespace

const UnemploymentForm& unemploymentForm(Month month)
{
    static const Dated<UnemploymentForm> forms[] = {
        {{2001, 1}, {"a2", "declsom1", "declsom2", persons2001, summary2001, {}, "a1.dbf", "a2.dbf"}},
        {daysDeclared, {"cap2", "cap1n", "cap2n", persons2004, summary2004, deductions2004}},
        {subsidiesDeclared,
         {"cap21", "cap1n", "cap2n1", persons2004,
          summaryOf(subsidiesDeclared, "tcid, cad, ssrr, rpi, na, ni, fs"), subsidies2006}},
        {hoursDeclared,
         {"cap72", "cap17", "cap27", persons2007, summaryOf(hoursDeclared, totals2007), subsidies2006}},
        {subsidiesChecked,
         {"cap72b", "cap17", "cap27b", persons2007, summaryOf(subsidiesChecked, totals2007), subsidies2007}},
        {technicalUnemploymentDeclared,
         {"cap72c", "cap17c", "cap27c", persons2009, summaryOf(subsidiesChecked, totals2009), subsidies2007}},
        {exemptionsDeclared,
         {"cap72d", "cap17d", "cap27d", persons2010, summaryOf(subsidiesChecked, totals2010), subsidies2007}},
        {civilContractsApart,
         {"cap72e", "cap17d", "cap27e", persons2010, summaryOf(subsidiesChecked, totals2010 + ", tcidacc"),
          subsidies2007}},
    };
    return inForce(forms, month);
}

std::span<const SubsidyScheme> subsidySchemesOf(Month month)
{
    // The last one came with Legea 72/2007.
    return {subsidySchemes, std::size(subsidySchemes) - (month < subsidiesChecked ? 1 : 0)};
}

} // namespace brv::labour

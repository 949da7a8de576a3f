#pragma once

#include "frame/browse.h"
#include "tables/unemployment_declaration.h"

namespace brv::labour {

// What the unemployment declaration took in, and when.
constexpr Month daysDeclared = {2004, 1};
constexpr Month subsidiesDeclared = {2006, 1};
constexpr Month hoursDeclared = {2007, 1};
constexpr Month subsidiesChecked = {2007, 6};
constexpr Month technicalUnemploymentDeclared = {2009, 4};
constexpr Month exemptionsDeclared = {2010, 7};
constexpr Month civilContractsApart = {2010, 9};

/// One of the successive forms of the declaration.
struct UnemploymentForm {
    /// Under which its declaration is stored.
    std::string name;
    std::string personLayout, summaryLayout;
    /// The columns of its two files, as `dbaseOf` takes them.
    std::string personFields, summaryFields;
    /// The employer's deductions or subsidies, which the user types.
    std::vector<Browse::Column> reliefs = {};
    std::string personFile = "cap1.dbf", summaryFile = "cap2.dbf";
};

const UnemploymentForm& unemploymentForm(Month month);

/// The schemes that the month's form knows.
std::span<const SubsidyScheme> subsidySchemesOf(Month month);

} // namespace brv::labour

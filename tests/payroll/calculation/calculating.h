#pragma once

#include "payroll/calculation/run.h"
#include "support/company.h"
#include "tables/arhiva.h"

namespace brv::test {

/// A company whose months are calculated without their D112.
struct Calculating : Company {
    /// Both texts are lists of "field=value". A given field is the contract's unless it begins with
    /// "capp.", "locm." or "firma."; a wanted one is the archive row's.
    struct Case {
        const char* name;
        Month month;
        std::string given, wanted;
    };

    bool calculate(Selection selection = {});
    std::vector<Record> rowsOf(const Table& table, const Query& query = {}) const;
    Arhiva1 archived(int coda) const;

    /// Each as the company's only contract.
    void check(const std::vector<Case>& cases);

    DeclarationStep declare = [](auto&&...) { return Texts(); };
};

} // namespace brv::test

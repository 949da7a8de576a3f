#pragma once

#include "platform/database/database.h"
#include "tables/d112/employer.h"
#include "tables/d112/insured.h"
#include "tables/d112/insured_b.h"
#include "tables/d112/insured_tax.h"

namespace brv::d112 {

/// One person with his sections, named by their letters.
struct Insured {
    Asigurat asigurat;
    std::vector<Coasigurati> coasigurati;
    std::optional<AsiguratA> a;
    std::optional<AsiguratA1> a1;
    std::vector<AsiguratB1> b1;
    std::optional<AsiguratB11> b11;
    std::optional<AsiguratB2> b2;
    std::optional<AsiguratB3> b3;
    std::optional<AsiguratB4> b4;
    std::optional<AsiguratB41> b41;
    std::vector<AsiguratC> c;
    std::vector<AsiguratD> d;
    std::optional<AsiguratE1> e1;
    std::optional<AsiguratE2> e2;
    std::vector<AsiguratE3> e3;
};

/// The D112 of one month: the employer's sections, named by their letters, and the insured.
struct Declaration {
    Month month;
    Declunic declunic;
    Angajator angajator;
    std::vector<AngajatorA> a;
    AngajatorB b;
    AngajatorC1 c1;
    AngajatorC2 c2;
    std::optional<AngajatorC3> c3;
    std::optional<AngajatorC4> c4;
    std::vector<AngajatorC5> c5;
    AngajatorC6 c6;
    AngajatorC7 c7;
    std::optional<AngajatorD> d;
    std::optional<AngajatorE1> e1;
    std::optional<AngajatorE4> e4;
    AngajatorF1 f1;
    std::vector<AngajatorF2> f2;
    std::vector<AngajatorG> g;
    std::vector<Insured> insured;
};

/// The rows of a month, in any table of the declaration.
Query ofMonth(Month month);

bool isComputed(const Reader& db, Month month);

/// Every table is read once. In a month that was never computed all sections are blank.
Declaration loadDeclaration(const Reader& db, Month month);
/// The same with no insured persons, for those who need the totals alone.
Declaration loadEmployerSections(const Reader& db, Month month);

/// Replaces the stored rows of the month, after giving every row its `ln` and its person's `id`.
void storeDeclaration(Transaction& tx, Declaration& declaration);

} // namespace brv::d112

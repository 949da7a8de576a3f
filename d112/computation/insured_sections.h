#pragma once

#include "d112/computation/person.h"

// Each of these adds its sections to those of one person.
namespace brv::d112 {

/// A and A.1.
void addSectionA(Insured& insured, const Person& person, const MonthData& data);
/// B.1 to B.4.1.
void addSectionB(Insured& insured, const Person& person, const MonthData& data);
void addSectionC(Insured& insured, const Person& person);
void addSectionD(Insured& insured, const Person& person, Month month);

/// E.1 to E.3. Returns the income tax from which the person is exempt, by sector or by disability.
Number addSectionE(Insured& insured, const Person& person, Month month);

/// The health contribution of an employee, in the two parts that obligation 432 adds up, and the
/// part of the employer's top-up to the minimum base (obligation 459) from which the exemption frees him.
struct HealthContribution {
    Number owed, exempt, exemptTopUp = 0;
};

/// An exempted employee is declared with the health contribution that he would have owed without
/// the exemption: this writes it into his sections A and B.
HealthContribution declareHealthInFull(Insured& insured, const Person& person, Month month);

} // namespace brv::d112

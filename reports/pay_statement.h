#pragma once

#include "frame/settings.h"
#include "tables/arhiva.h"

namespace brv {

/// The columns of a pay sheet under which the items of a pay slip are summed.
enum class PayColumn {
    // These make the gross pay.
    Worked,
    Overtime,
    Supplements,
    Premiums,
    Holiday,
    EmployerSickPay,
    FundSickPay,
    OtherEarnings,
    // These two lead from the gross to the net pay.
    Levies,
    OutsideGross,
    // And these from the net pay to the rest to pay.
    Advance,
    Withheld,
};

struct PayItem {
    PayColumn column;
    std::string label;
    /// What is taken from the pay is negative.
    Number amount;
    /// The hours or days behind the amount.
    Number quantity = {};
    std::string_view unit = {};
};

/// A calculated month of one contract as the items that lead to its rest to pay. The archive does
/// not keep every term of the calculation, so whatever the named items leave unexplained becomes an
/// item of its own: the statement always adds up.
class PayStatement {
public:
    PayStatement(const Arhiva1& row, const Settings& settings);

    /// In the order of their columns, and none of them zero.
    const std::vector<PayItem>& items() const { return entries; }
    Number sum(PayColumn first, PayColumn last) const;
    Number sum(PayColumn column) const { return sum(column, column); }
    Number net() const { return sum(PayColumn::Worked, PayColumn::OutsideGross); }

private:
    void add(PayColumn column, std::string_view label, const Number& amount, const Number& quantity = {},
             std::string_view unit = {});
    void addTimePay(const Arhiva1& row);
    void addSupplements(const Arhiva1& row, const Settings& settings);
    void addPremiumsAndLeave(const Arhiva1& row);
    void addOtherEarnings(const Arhiva1& row);
    void addWithholdings(const Arhiva1& row, const Settings& settings);
    void addWayToNet(const Arhiva1& row);

    std::vector<PayItem> entries;
};

} // namespace brv

#pragma once

#include "payroll/calculation/working_time.h"

namespace brv::calculation {

/// The gross pay and what it is made of, under the names of the fields that store them.
struct GrossPay {
    Number baseWage;
    /// The hourly rate, unrounded.
    Number salo;

    /// Hours worked, overhead hours, overtime of both kinds, holiday.
    Number stoel, soreg, sumasup100, sumasup50, co;
    /// Bonuses: night, hours with a bonus, fidelity, permanent, seniority and the two free ones.
    Number snop, difspor, fidelitate, dsper, svec, ksspor1, ksspor2;
    /// Bonuses for special days and for hours in noxious and in heavy conditions.
    Number sporz, dsnox, dscg;
    /// Days off for a family event and for giving blood.
    Number dsev, dsdon;
    /// What the state supported: technical unemployment, child care, reduced time, parents' days.
    Number somt2020, scop12, scop37, scop39;

    Number salbrut;
    /// Pay for idle production, which is no part of the gross.
    Number sgpn;

    /// The part to which no sector exemption extends.
    Number supportedPay() const { return scop12 + scop37 + scop39; }
};

GrossPay grossPay(const PayCase& c, const Trial& trial, const Norm& norm);

/// The production calculation, or the user, has put a piece worker's pay in `stoel`.
bool paysProduction(const PayCase& c);

/// The employer guarantees in pay no less than the minimum gross wage of a full-time month, and for
/// fewer hours worked its share by the hours: a piece worker who made less is paid that much.
Number guaranteedPieceWage(const PayCase& c);

/// The gross without the indemnities, the aids and the board allowance.
Number contributionGross(const PayCase& c, const Trial& trial, const Number& salbrut);

} // namespace brv::calculation

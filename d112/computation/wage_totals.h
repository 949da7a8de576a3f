#pragma once

#include "d112/computation/month_data.h"

namespace brv::d112 {

/// The working conditions, `gr`.
enum class Conditions { Unknown, Special, Particular, Normal };

/// A person's employment contracts added up, under the names of the archive's fields.
struct WageTotals {
    WageTotals(const Contracts& contracts, const MonthData& data);

    /// The indemnities for child care, reduced time and parents' days.
    Number indemnities() const { return scop12 + scop37 + scop39; }
    /// With the part that the guarantee of the December 2017 net waives: obligation 432 deducts it.
    Number health() const { return fdsanimp + subv2017; }

    /// Flags, working conditions and the days of the indemnities are those of the last contract.
    const Contract& last;
    Conditions conditions = Conditions::Unknown;
    Number threshold;

    Number abfg, abso, absa, abc, bbc;
    Number sunu, fdsanimp, subv2017, strei, par_cas, par_cass;
    Number cad2, som32, som33, scop12, scop37, scop39;
    Number fondcascm, sumacm10, sumacmcas, banimat, zcmambp, zcmamf, samfirma, samfond;
    /// From the certificates of all the person's contracts.
    Number leaveDays, leaveDifferences;
    Number workedDays;
    /// Excepted from the employer's minimum base: the last contract's exception, or a person without a
    /// labour contract.
    bool excepted = false;
};

} // namespace brv::d112

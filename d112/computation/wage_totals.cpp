#include "d112/computation/wage_totals.h"

#include <algorithm>

#include "payroll/month_rates.h"

namespace brv::d112 {
namespace {

using T = WageTotals;
using R = Arhiva1;

constexpr std::pair<Number T::*, Fixed<0> R::*> summed[] = {
    {&T::abfg, &R::abfg},         {&T::abso, &R::abso},
    {&T::absa, &R::absa},         {&T::abc, &R::abc},
    {&T::bbc, &R::bbc},           {&T::sunu, &R::sunu},
    {&T::fdsanimp, &R::fdsanimp}, {&T::subv2017, &R::subv2017},
    {&T::strei, &R::strei},       {&T::par_cas, &R::par_cas},
    {&T::par_cass, &R::par_cass}, {&T::cad2, &R::cad2},
    {&T::som32, &R::som32},       {&T::som33, &R::som33},
    {&T::scop12, &R::scop12},     {&T::scop37, &R::scop37},
    {&T::scop39, &R::scop39},     {&T::fondcascm, &R::fondcascm},
    {&T::sumacm10, &R::sumacm10}, {&T::sumacmcas, &R::sumacmcas},
    {&T::banimat, &R::banimat},   {&T::zcmambp, &R::zcmambp},
    {&T::zcmamf, &R::zcmamf},     {&T::samfirma, &R::samfirma},
    {&T::samfond, &R::samfond},
};

Conditions conditionsOf(const Contract& row)
{
    if (row.gr == "1")
        return Conditions::Special;
    if (row.gr == "2")
        return Conditions::Particular;
    return row.gr == "3" ? Conditions::Normal : Conditions::Unknown;
}

} // namespace

WageTotals::WageTotals(const Contracts& contracts, const MonthData& data)
    : last(contracts.back()), conditions(conditionsOf(last)),
      threshold(x_30000(last, data.month, data.calendar))
{
    // The archive counts the days of leave that the employer pays as days worked.
    Number days;
    excepted = last.admin1 || std::ranges::none_of(contracts, [&](const Contract& row) {
                   return row.isLabourContract(data.craftCooperative);
               });
    for (const Contract& row : contracts) {
        if (row.isEmployment()) {
            for (const auto& [total, field] : summed)
                this->*total += row.*field;
            days += row.azl - row.zcmambp;
        }
        for (const Concmed& certificate : row.certificates) {
            leaveDays += certificate.zilelucr;
            leaveDifferences += certificate.dif_20a + certificate.dif_21a;
            days -= certificate.zilefirma;
        }
    }
    // Two contracts do not make the month longer.
    workedDays = max(0, min(days, data.workingDays - leaveDays));
}

} // namespace brv::d112

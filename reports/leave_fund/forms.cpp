#include "reports/leave_fund/forms.h"

#include "platform/text.h"

#include <algorithm>

namespace brv::leave_fund {

#define CM2_FIELDS(X) LEAVE_HEADING_FIELDS(X) LEAVE_CERTIFICATE_FIELDS(X)
#define CM1_FIELDS(X) LEAVE_HEADING_FIELDS(X) LEAVE_SUMMARY_FIELDS(X)

BRV_TABLE(Cm2, "cm2", CM2_FIELDS);
BRV_TABLE(Cm1, "cm1", CM1_FIELDS);

std::string Form::fieldsOf(const Table& table) const
{
    const std::vector<std::string> absent = split(omitted, ' ');
    std::vector<std::string> names;
    for (const Field& field : table.fields)
        if (!std::ranges::count(absent, field.name))
            names.emplace_back(field.name);
    return join(names, ",");
}

const Forms& formsOf(Month month)
{
    static constexpr Dated<Forms> forms[] = {
        {{2006, 1},
         {{"san5b", "cnp_copil data_acord zi_pre_ang loc_pres sum_ang data_inc data_sf baza_calc zi_bz_calc "
                    "mzbci me_nr"},
          {"san6b", "tot_zi_pre tot_sum"}}},
        {{2010, 5}, {{"san5c"}, {"san6c", "data_lichi"}}},
    };
    return inForce(forms, month);
}

} // namespace brv::leave_fund

#pragma once

#include "d112/annexes/sheet.h"

// The table of each section of an insured person, without its title.
namespace brv::d112 {

void tabulate(html::Page& page, const Asigurat& person, Month month);
void tabulate(html::Page& page, const std::vector<Coasigurati>& dependants);
void tabulate(html::Page& page, const AsiguratA& a, Month month);
void tabulate(html::Page& page, const AsiguratB1& b, Month month);
void tabulate(html::Page& page, const AsiguratB11& b);
void tabulate(html::Page& page, const AsiguratB2& b, Month month);
void tabulate(html::Page& page, const AsiguratB3& b, Month month);
void tabulate(html::Page& page, const AsiguratB4& b);
void tabulate(html::Page& page, const AsiguratC& c);
void tabulate(html::Page& page, const AsiguratD& d, Month month);
void tabulate(html::Page& page, const AsiguratE1& e);
void tabulate(html::Page& page, const AsiguratE2& e);
void tabulate(html::Page& page, const AsiguratE3& e, Month month);

} // namespace brv::d112

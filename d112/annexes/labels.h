#pragma once

#include "platform/date.h"

// What the annexes print for a code.
namespace brv::d112 {

/// The insured type of sections A and B; nothing for a type that the form does not name.
std::string d112tipasig(int type, Month month);
/// The same for section C.
std::string_view d112tip(int type);
std::string_view d112pens(int pensioner);
std::string_view d112scut(int exemption);
std::string_view d112functie(int function);
/// Where a medical certificate was issued.
std::string_view d112loccm(int place);

} // namespace brv::d112

#pragma once

#include "reports/accounting/chart.h"
#include "reports/accounting/note.h"

// The windows that "Note Contabile" opens. Each serves the years before 2018 and those after alike.
namespace brv::accounting {

void ncplan(Chart& chart);
void ncset(int year, const Chart& chart);
void ncnota(Note& note);

} // namespace brv::accounting

#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

#include <vector>

namespace brv {

namespace d100 {

struct Obligation;

/// A file of the tax office's program that is there but cannot be read, or holds a line of the
/// period that is none of ours; what says why.
class UnreadableFile : public Refusal {
public:
    using Refusal::Refusal;
};

/// Writes the period's line into the file of periods that the tax office's program of the year
/// keeps, leaving its other lines as they were; a line of that period that is none of ours is
/// refused with an `UnreadableFile`.
void declarePeriod(const Path& file, const std::string& fiscalCode, Month last,
                   const std::vector<Obligation>& obligations);
/// In 2007 the amounts had a file of their own, whose lines of other periods are kept.
void declareAmounts(const Path& file, Month last, const std::vector<Obligation>& obligations);

} // namespace d100

/// Adds the period that ends with that month to the files from which the tax office's program of
/// the year, installed in the folder, takes the D100. Says how it went; true when they were written.
bool faDecl100(const Office& office, Dialogue& user, Month last, const Path& folder);

} // namespace brv

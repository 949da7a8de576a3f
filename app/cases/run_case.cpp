/*
 * Runs one case from text to result in a folder of its own. The case is parsed before anything is
 * created, so a malformed one leaves no installation behind. Entering, calculating, writing and
 * comparing then follow in that order on the same office, each working on what the step before it
 * stored.
 */
#include "app/cases/run_case.h"

#include "app/calculation.h"
#include "app/cases/case_check.h"
#include "app/cases/case_entry.h"
#include "app/ordinary_company.h"
#include "app/unattended.h"
#include "d112/filing/filing.h"
#include "declarations/d205/d205.h"

#include <map>

namespace brv {
namespace {

using Writer = void (*)(const Office&, Dialogue&);

/// What a case can name in `write`. Each writes the file of the working month, or of its year.
const std::map<std::string, Writer> writers = {
    {"d112", [](const Office& office, Dialogue& user) { d112::fileDeclaration(office, user, office.month); }},
    {"d205", [](const Office& office, Dialogue& user) { faDecl205(office, user, office.month.year); }},
};

Writer writerOf(const TomlEntry& name)
{
    const auto found = writers.find(name.value.text());
    if (found == writers.end())
        throw TomlFault(name.line, cat("cannot write \"", name.value, "\""));
    return found->second;
}

} // namespace

std::vector<std::string> runCase(std::string_view text, const Path& folder)
{
    const CaseFile file = parseCase(text);
    Office office;
    Unattended user;
    openFreshInstallation(office, folder);
    enterCase(office, file);
    calculateMonth(office, user);
    // Names are looked up only here, so an unknown one throws after the month has been calculated.
    for (const TomlEntry& name : file.write)
        writerOf(name)(office, user);

    std::vector<std::string> found;
    for (const CaseRow& expected : file.expected)
        for (std::string& difference : differences(office.db(), expected))
            found.push_back(std::move(difference));
    return found;
}

} // namespace brv

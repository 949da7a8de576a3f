#pragma once

#include "platform/exclusive_use.h"
#include "platform/formats/dbase.h"
#include "reports/lists/list_run.h"

// What the two declarations to the labour directorate do alike.
namespace brv::labour {

/// One user at a time works on a company's declaration of that name.
ExclusiveUse holdDeclaration(const Office& office, const std::string& name);

bool asksForRectification(Dialogue& user);

/// The list of persons and then the summary; both layouts can name the figures of the summary.
void printDeclaration(ListRun& run, std::string listLayout, std::vector<Figures> persons,
                      std::string summaryLayout, Figures summary);

struct ExportedFile {
    std::string name;
    DbaseTable table;
};

/// Into the company's export folder, or its subfolder of the month. Clears the request's `copy`
/// once all are there.
void exportDeclaration(ListRun& run, const std::vector<ExportedFile>& files, bool inMonthFolder);

} // namespace brv::labour

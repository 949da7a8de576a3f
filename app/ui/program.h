#pragma once

#include "platform/files.h"

namespace brv {

/// Runs Brevana on the installation in that folder, until the user leaves.
void runProgram(const Path& installation);

// Each room's windows and procedures, under the names by which `capp.doform` knows them.
void offerFrame();
void offerPersonnel();
void offerPayroll();
void offerInputs();
void offerD112();
void offerDeclarations();
void offerReports();

} // namespace brv

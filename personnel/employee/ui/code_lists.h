#pragma once

#include "frame/ui/controls.h"

// The drop-down lists of the employee window.
namespace brv::employee {

extern const Choices contractKinds;
extern const Choices agreementKinds;
extern const Choices employeeKinds;
extern const Choices educationLevels;
extern const Choices exceptionReasons;
extern const Choices childCareInsurances;
extern const Choices disabilityGrades;

Choices relations();
Choices specialConditions();

/// The rows of a code table, in the order of their names.
Choices codesByName(const Table& table, const std::string& name, const std::string& code);
/// The same with each name once, under its smallest code.
Choices firstCodesByName(const Table& table, const std::string& name, const std::string& code);

} // namespace brv::employee

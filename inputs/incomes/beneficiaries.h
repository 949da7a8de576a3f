#pragma once

#include "platform/database/database.h"

#include <map>

namespace brv {

/// Somebody to whom the company can pay an income.
struct Beneficiary {
    std::string cnp, name;
    /// From the personnel file, where alone the name can be changed.
    bool isEmployee = false;
    /// Of a non-resident employee: the tax number at home, and that country.
    std::string cifs = {}, stat_r = {};

    std::string nameAndCode() const { return cat(name, " (", cnp, ")"); }
    std::string codeAndName() const { return cat(cnp, " (", name, ")"); }
};

/// By personal code.
using Beneficiaries = std::map<std::string, Beneficiary>;

/// Every employee, present or former, and then the persons of `altiang`.
Beneficiaries knownBeneficiaries(const Reader& db);

/// Adds a person to `altiang`, or changes the one who had `formerCnp` together with his incomes.
/// Refuses a code that is invalid or somebody else's.
void saveBeneficiary(Database& db, const std::string& formerCnp, const std::string& cnp,
                     const std::string& name);

} // namespace brv

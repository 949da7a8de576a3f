#pragma once

#include "platform/database/database.h"

namespace brv {

struct PersonalAccount {
    int coda;
    std::string nume, prenume, cont;
};

/// The current employees in name order. Whoever has no row in `contpers` gets one, without an account.
std::vector<PersonalAccount> openPersonalAccounts(Database& db);

void storeAccount(Database& db, int coda, const std::string& account);

} // namespace brv

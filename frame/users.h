#pragma once

#include "frame/office.h"

namespace brv {

constexpr int userNameWidth = 17;
constexpr int passwordWidth = 8;

/// Also true when the users cannot be read: doubt never opens the door.
bool logonRequired(const Office& office);

/// No user and no start-up pair yet: the first pair typed becomes the start-up pair.
bool isFirstRun(const Office& office);

/// Whether the pair opens the program. On the first run it is stored, or a `Refusal` is thrown.
bool logOn(const Office& office, const std::string& name, const std::string& password);

/// Of a hashed row or of a legacy one.
std::string userName(const Office& office, const Users& user);

/// Gives the row the hashed form of the pair. Throws a `Refusal` when either is empty.
void setCredentials(Users& user, const std::string& name, const std::string& password);

} // namespace brv

#include "frame/users.h"

#include "frame/legacy_scramble.h"
#include "platform/ini_file.h"
#include "platform/password.h"
#include "platform/text.h"

#include <algorithm>

namespace brv {
namespace {

constexpr int legacyWidth = userNameWidth + passwordWidth;
const std::string startPairKey = "startpair";

std::optional<std::vector<Users>> readUsers(const Office& office)
{
    try {
        return office.db().select<Users>();
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// The bytes of a legacy row, which are stored as the characters U+0000 to U+00FF.
std::string legacyBytes(const Users& user)
{
    std::string bytes;
    for (std::size_t i = 0; i < user.log.size(); ++i) {
        const auto lead = static_cast<unsigned char>(user.log[i]);
        bytes += lead < 0x80 ? char(lead) : char(lead << 6 | (user.log[++i] & 0x3F));
    }
    bytes.resize(legacyWidth, ' ');
    return bytes;
}

bool matches(const Office& office, const Users& user, const std::string& name, const std::string& password)
{
    if (user.log.empty())
        return user.nume == name && passwordMatches(user.hash, password);
    const auto old = LegacyScramble::from(IniFile(office.settingsFile()));
    return old && old->citeste(old->umplere(name, userNameWidth) + old->umplere(password, passwordWidth),
                               legacyWidth) == legacyBytes(user);
}

} // namespace

bool logonRequired(const Office& office)
{
    const auto users = readUsers(office);
    return office.logon || !users || !users->empty();
}

bool isFirstRun(const Office& office)
{
    const auto users = readUsers(office);
    return users && users->empty() && !office.setting(startPairKey);
}

bool logOn(const Office& office, const std::string& typedName, const std::string& typedPassword)
{
    const std::string name = lower(trim(typedName));
    const std::string password = trim(typedPassword);
    const auto users = readUsers(office);
    if (!users || name.empty() || password.empty())
        return false;
    if (!users->empty())
        return std::ranges::any_of(*users,
                                   [&](const Users& user) { return matches(office, user, name, password); });

    const std::string pair = name + " " + password;
    if (const auto hash = office.setting(startPairKey))
        return passwordMatches(*hash, pair);
    if (!office.salvvar(startPairKey, hashPassword(pair)))
        throw Refusal(settingsNotSaved);
    return true;
}

std::string userName(const Office& office, const Users& user)
{
    if (user.log.empty())
        return user.nume;
    const auto old = LegacyScramble::from(IniFile(office.settingsFile()));
    return old ? old->extrage(legacyBytes(user), 1, userNameWidth) : "(utilizator vechi)";
}

void setCredentials(Users& user, const std::string& name, const std::string& password)
{
    if (trim(name).empty() || trim(password).empty())
        throw Refusal("Completati utilizatorul si parola !!!");
    user.nume = lower(trim(name));
    user.hash = hashPassword(trim(password));
    user.log.clear();
}

} // namespace brv

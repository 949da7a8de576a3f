#include "frame/declaration_settings.h"

#include "platform/text.h"

namespace brv {
namespace {

struct Change {
    std::string key;
    std::string Setup::*member;
    std::string value;
};

void store(Office& office, std::vector<Change> changes)
{
    std::erase_if(changes, [](const Change& change) { return change.value.empty(); });
    SettingKeys keys;
    for (const Change& change : changes)
        keys.emplace_back(change.key, change.value);
    if (!keys.empty() && !office.salvvar(keys))
        throw Refusal(settingsNotSaved);
    for (const Change& change : changes)
        office.*change.member = change.value;
}

std::string folderIfAny(std::string_view text)
{
    return trim(text).empty() ? "" : folderSetting(text);
}

} // namespace

void storeDeclarationPaths(Office& office, std::string_view dirdisc, std::string_view dir112,
                           std::string_view softj)
{
    store(office, {{"dirdisc", &Setup::dirdisc, folderIfAny(dirdisc)},
                   {"dir112", &Setup::dir112, folderIfAny(dir112)},
                   {"valid112", &Setup::softj, trim(softj)}});
}

void storeNameTemplates(Office& office, std::string_view first, std::string_view second)
{
    const std::string one = trim(first), other = trim(second);
    if (one.empty() || other.empty() || upper(one) == upper(other))
        throw Refusal("Denumirile nu pot fi goale sau egale !");
    store(office, {{"numef1", &Setup::numefis1, one}, {"numef2", &Setup::numefis2, other}});
}

} // namespace brv

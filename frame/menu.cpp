#include "frame/menu.h"

#include "platform/text.h"

#include <algorithm>

namespace brv {
namespace {

bool holds(std::string_view condition, const Switches& on)
{
    const std::pair<std::string_view, bool> conditions[] = {
        {"", false},
        {"faraDistricte", !on.distr},
        {"faraRoluri", !on.roluri},
        {"faraProductie", on.pontaj < 1 || on.pontaj == 5},
        {"faraFormatii", on.pontaj != 2 && on.pontaj != 7},
        {"doarFormatii", on.pontaj == 2},
        {"faraComenzi", on.pontaj != 4},
    };
    for (const auto& [name, value] : conditions)
        if (name == condition)
            return value;
    return true;
}

} // namespace

MenuCommand commandOf(const Meniu& entry)
{
    const std::vector<std::string> words = split(trim(entry.comanda), ' ');
    return {words.front(), words.size() > 1 ? std::optional(words.back()) : std::nullopt};
}

bool isBarred(const Meniu& entry, const Switches& switches,
              const std::function<bool(std::string_view)>& isOpen)
{
    return std::ranges::any_of(split(entry.cond, ' '), [&](const std::string& name) {
        return name.starts_with("frm") ? isOpen(name) : holds(name, switches);
    });
}

} // namespace brv

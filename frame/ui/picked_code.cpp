#include "frame/ui/picked_code.h"

#include "frame/ui/capp.h"
#include "platform/text.h"

namespace brv {

Control pickedCode(const char* field, const Table& list, std::string label, const Action& pick)
{
    Control box = text(std::move(label), field).chars(7).digitsOnly();
    if (!capp.db().exists(list))
        return box;
    // Whoever knows the code types it; the list only checks that it is one of its own.
    const Field& key = list.field(list.traits.unique);
    const auto isListed = [&list, &key](const Value& typed) {
        const std::string code = trim(typed.text());
        const auto value = Value::parse(code, key.kind);
        if (code.empty() || (value && capp.db().exists(list, Query().is(key.name, *value))))
            return true;
        throw Refusal(
            cat("Codul ", code, " nu se afla in nomenclator! Apasati F4 sau Enter pentru alegere."));
    };
    return box.validIf(isListed).onDoubleClick(pick).tip("Scrieti codul, sau F4 / Enter pentru alegere");
}

} // namespace brv

#include "frame/ui/picked_code.h"

#include "frame/ui/capp.h"

namespace brv {

Control pickedCode(const char* field, const Table& list, std::string label, const Action& pick)
{
    Control box = text(std::move(label), field).chars(7);
    if (!capp.db().exists(list))
        return box.digitsOnly();
    return box.readOnly().onDoubleClick(pick).tip("Dublu clic sau F4 pentru alegere");
}

} // namespace brv

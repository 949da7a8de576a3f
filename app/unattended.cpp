#include "app/unattended.h"

namespace brv {

Answer Unattended::mesaj(const std::string& text, int flags, const std::string&)
{
    const int buttons = flags & 0x0F, icon = flags & 0xF0;
    if (buttons == msg::yesNo || buttons == msg::yesNoCancel)
        return Answer::Yes;
    if (icon == msg::stop)
        throw Refusal(text);
    return Answer::Ok;
}

} // namespace brv

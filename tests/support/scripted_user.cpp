#include "support/scripted_user.h"

#include "support/outside.h"

#include <gtest/gtest.h>

namespace brv::test {

Answer ScriptedUser::mesaj(const std::string& text, int flags, const std::string&)
{
    messages.push_back(text);
    if (flags % 16 == msg::ok)
        return Answer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "Unexpected question: " << text;
        return Answer::Cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedUser::preview(const Document& document, const std::string& name)
{
    printouts.push_back({name, textOf(document, name)});
}

bool ScriptedUser::open(const Path& file)
{
    opened.push_back(file);
    return desktopOpensFiles;
}

} // namespace brv::test

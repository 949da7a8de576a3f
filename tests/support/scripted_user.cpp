#include "support/scripted_user.h"

#include "platform/report/document.h"
#include "support/outside.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    printouts.push_back({name, textOf(document, name), document.savedName});
}

void ScriptedUser::browse(const Browse& rows)
{
    grids.push_back(rows.title);
    for (const Browse::Column& column : rows.columns)
        EXPECT_TRUE(column.shown || rows.table.find(column.field)) << column.field;
    if (edits.empty())
        return;
    const auto edit = std::move(edits.front());
    edits.pop_front();
    if (edit)
        edit(rows);
}

void typeInto(const Browse& grid, int row, const std::string& field, const Value& value)
{
    const auto column = std::ranges::find(grid.columns, field, &Browse::Column::field);
    ASSERT_TRUE(column != grid.columns.end() && column->editable && row < grid.count()) << field;
    grid.table.field(field).set(grid.at(row), value);
}

bool ScriptedUser::open(const Path& file)
{
    opened.push_back(file);
    return desktopOpensFiles;
}

} // namespace brv::test

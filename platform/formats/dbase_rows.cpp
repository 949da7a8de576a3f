/*
 * Builds a dBASE table from rows given as bare addresses, reading each value through the field
 * descriptions of `table`. Columns and `sources` grow together, so the value at a place in a row
 * belongs to the column at that place.
 */
#include "platform/formats/dbase_rows.h"

#include "platform/text.h"

namespace brv {

DbaseTable dbaseOf(const Table& table, const std::vector<const void*>& rows, std::string_view fields)
{
    DbaseTable file;
    std::vector<const Field*> sources;
    const auto addColumn = [&](std::string name, const Field& field) {
        file.columns.push_back({std::move(name), field.kind, field.width, field.decimals});
        sources.push_back(&field);
    };
    if (fields.empty()) {
        for (const Field& field : table.fields)
            addColumn(std::string(field.name), field);
    } else {
        for (const std::string& entry : split(fields, ',')) {
            // "an" has one part, which is both front and back, and so names the column and the
            // field alike.
            const std::vector<std::string> names = split(entry, '=');
            addColumn(trim(names.front()), table.field(trim(names.back())));
        }
    }

    for (const void* row : rows) {
        std::vector<Value>& values = file.rows.emplace_back();
        for (const Field* field : sources)
            values.push_back(field->get(row));
    }
    return file;
}

} // namespace brv

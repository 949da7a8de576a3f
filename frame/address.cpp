#include "frame/address.h"

#include "platform/text.h"

namespace brv {

std::string genAdresa(const Table& table, const void* row)
{
    const auto text = [&](std::string_view name) {
        const Field* field = table.find(name);
        return field ? trim(field->get(row).text()) : "";
    };
    constexpr std::pair<const char*, const char*> pieces[] = {
        {"strada", ",STR. "}, {"nr", ",NR."},         {"bloc", ",BLOC "},      {"scara", ",SCARA "},
        {"ap", ",AP. "},      {"sector", ",SECTOR "}, {"cod_postal", ",COD "},
    };
    std::string line = text("judet") + "," + text("localitate");
    for (const auto& [field, label] : pieces)
        if (const std::string value = text(field); !value.empty())
            line += label + value;
    return line;
}

std::string postalAddress(const Table& table, const void* row)
{
    constexpr std::pair<const char*, const char*> pieces[] = {
        {"localitate", ""}, {"strada", "str. "}, {"nr", "nr. "},        {"bloc", "bl. "},
        {"scara", "sc. "},  {"ap", "ap. "},      {"sector", "sector "}, {"judet", "jud. "},
    };
    std::vector<std::string> filled;
    for (const auto& [field, label] : pieces)
        if (const Value value = table.field(field).get(row); !value.empty())
            filled.push_back(label + value.text());
    return join(filled, ", ");
}

} // namespace brv

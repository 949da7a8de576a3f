#include "d112/filing/schema.h"

#include "d112/declaration.h"
#include "platform/text.h"
#include "tables/d112_schema.h"

#include <map>

namespace brv::d112 {
namespace {

constexpr Dated<int> versions[] = {{{2011, 1}, 1}, {{2014, 1}, 2}, {{2018, 1}, 3}, {{2019, 4}, 4},
                                   {{2019, 7}, 5}, {{2020, 1}, 6}, {{2025, 8}, 7}};

constexpr struct {
    int code;
    const Table& (*table)();
} sections[] = {
    {1, Declunic::table},     {2, Angajator::table},    {3, AngajatorA::table},   {4, AngajatorB::table},
    {5, AngajatorC1::table},  {6, AngajatorC2::table},  {7, AngajatorC3::table},  {8, AngajatorC4::table},
    {9, AngajatorC5::table},  {10, AngajatorC6::table}, {11, AngajatorC7::table}, {12, AngajatorD::table},
    {13, AngajatorE1::table}, {16, AngajatorE4::table}, {17, AngajatorF1::table}, {18, AngajatorF2::table},
    {19, Asigurat::table},    {20, Coasigurati::table}, {21, AsiguratA::table},   {22, AsiguratB1::table},
    {23, AsiguratB11::table}, {24, AsiguratB2::table},  {25, AsiguratB3::table},  {26, AsiguratB4::table},
    {27, AsiguratC::table},   {28, AsiguratD::table},   {29, AsiguratE1::table},  {30, AsiguratE2::table},
    {31, AsiguratE3::table},  {32, AngajatorG::table},  {33, AsiguratA1::table},  {34, AsiguratB41::table},
};

} // namespace

int schemaVersion(Month month)
{
    return inForce(versions, month);
}

MonthSchema::MonthSchema(const Reader& db, Month month)
{
    std::map<int, std::string> names;
    for (const D112t& row : db.select<D112t>())
        names.try_emplace(row.cod, row.nume);
    std::map<int, std::vector<D112s>> attributesOf;
    for (const D112s& row : db.select<D112s>(where("lunamin <= ? and ? <= lunamax", month.ln(), month.ln())))
        attributesOf[row.tabela].push_back(row);

    for (const auto& [code, table] : sections) {
        const auto name = names.find(code);
        if (name == names.end())
            throw Error(cat("Sectiunea ", code, " lipseste din tabela d112t."));
        Element& element = elements[&table()];
        element.name = name->second;
        for (const D112s& row : attributesOf[code])
            element.attributes.push_back(
                {row.camp, &table().field(row.sursa), row.tip[0], row.zecimale, row.oblig});
    }
}

void MonthSchema::toxml(XmlWriter& xml, const Element& element, const void* row)
{
    xml.open(element.name);
    for (const Attribute& attribute : element.attributes) {
        const Value value = attribute.field->get(row);
        // No text stands for the empty date. A text of blanks is written trimmed, and so empty, which
        // the tax office refuses; left out, an optional one is accepted.
        const bool blank = value.empty() || (attribute.type == 'C' && trim(value.text()).empty());
        if (blank && (!attribute.mandatory || attribute.type == 'D'))
            continue;
        switch (attribute.type) {
        case 'C': xml.attribute(attribute.name, value.text()); break;
        case 'D': xml.attribute(attribute.name, value.date().text('.')); break;
        default: xml.attribute(attribute.name, value.number().text(attribute.decimals));
        }
    }
}

std::vector<MonthSchema::Gap> MonthSchema::gaps(const Element& element, const void* row)
{
    std::vector<Gap> missing;
    for (const Attribute& attribute : element.attributes) {
        if (!attribute.mandatory || (attribute.type != 'C' && attribute.type != 'D'))
            continue;
        const Value value = attribute.field->get(row);
        if (value.empty() || trim(value.text()).empty())
            missing.push_back({attribute.name, attribute.field->name});
    }
    return missing;
}

} // namespace brv::d112

#include "frame/address.h"

#include "platform/text.h"

#include <algorithm>

namespace brv {

namespace {

struct AddressItem {
    const char* field;
    /// As declarations and letters write it before the value.
    const char *declared, *written;
    /// The words by which a typed value already says what it is: "Str. Zorilor", "Bd. Unirii". Not
    /// "Al." nor "Dr.", which begin the names of many streets.
    std::initializer_list<std::string_view> ownWords;
};

const AddressItem streetItems[] = {
    {"strada", ",STR. ", "str. ", {"STR",        "STRADA",      "BD",      "BDUL",    "BLVD",
                                   "BULEVARDUL", "CALEA",       "SOS",     "SOSEAUA", "ȘOS",
                                   "ȘOSEAUA",    "ŞOS",         "ŞOSEAUA", "ALEEA",   "PIATA",
                                   "PIAȚA",      "PIAŢA",       "PTA",     "PȚA",     "SPLAIUL",
                                   "SPL",        "INTRAREA",    "INTR",    "DRUMUL",  "PASAJUL",
                                   "FUNDATURA",  "PRELUNGIREA", "PREL",    "CARTIER", "CARTIERUL"}},
    {"nr", ",NR.", "nr. ", {"NR", "NUMAR", "NUMARUL", "NUMĂRUL"}},
    {"bloc", ",BLOC ", "bl. ", {"BL", "BLOC", "BLOCUL"}},
    {"scara", ",SCARA ", "sc. ", {"SC", "SCARA"}},
    {"ap", ",AP. ", "ap. ", {"AP", "APARTAMENT", "APARTAMENTUL"}},
    {"sector", ",SECTOR ", "sector ", {"SECTOR", "SECTORUL", "SECT"}},
    {"cod_postal", ",COD ", "", {"COD"}},
};

// A value typed with its own word is taken as it is: the label before it would say it twice.
bool saysItsKind(const std::string& value, const AddressItem& piece)
{
    const std::string typed = upper(value);
    return std::ranges::any_of(piece.ownWords, [&](std::string_view word) {
        return typed.starts_with(word) &&
               (typed.size() == word.size() || typed[word.size()] == '.' || typed[word.size()] == ' ');
    });
}

} // namespace

std::string genAdresa(const Table& table, const void* row)
{
    const auto text = [&](std::string_view name) {
        const Field* field = table.find(name);
        return field ? trim(field->get(row).text()) : "";
    };
    std::string line = text("judet") + "," + text("localitate");
    for (const AddressItem& piece : streetItems)
        if (const std::string value = text(piece.field); !value.empty())
            line += (saysItsKind(value, piece) ? std::string(",") : piece.declared) + value;
    return line;
}

namespace {

// The street, number, block, staircase and flat, and the sector when asked, each with its written label
// unless the value already names its kind.
void addWrittenItems(std::vector<std::string>& filled, const Table& table, const void* row, bool withSector)
{
    for (const AddressItem& piece : streetItems)
        if (*piece.written && (withSector || std::string_view(piece.field) != "sector")) {
            const std::string value = table.field(piece.field).get(row).text();
            if (!trim(value).empty())
                filled.push_back((saysItsKind(trim(value), piece) ? "" : piece.written) + value);
        }
}

} // namespace

std::string postalAddress(const Table& table, const void* row)
{
    std::vector<std::string> filled;
    const auto add = [&](std::string_view field, std::string_view label) {
        if (const Value value = table.field(field).get(row); !value.empty())
            filled.push_back(std::string(label) + value.text());
    };
    add("localitate", "");
    addWrittenItems(filled, table, row, true);
    add("judet", "jud. ");
    return join(filled, ", ");
}

std::string streetAddress(const Table& table, const void* row)
{
    std::vector<std::string> filled;
    addWrittenItems(filled, table, row, false);
    return join(filled, ", ");
}

} // namespace brv

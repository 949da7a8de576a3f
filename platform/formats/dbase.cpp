/*
 * Writes and reads dBASE files through shapelib, but encodes and decodes the bytes of the fields
 * itself. For writing, `recordOf` strings together what `bytesOf` makes of each value,
 * `writeRecords` stores the records in a draft, and `writeDbase` checks the draft's size before
 * its bytes replace the target. For reading, `readDbase` takes the columns from the header and
 * cuts every live record into fields for `valueOf`. Both ways rely on the same layout: one byte
 * for the deletion mark, then the fields in column order without gaps.
 */
#include "platform/formats/dbase.h"

#include "platform/formats/windows1250.h"
#include "platform/text.h"

#include <shapefil.h>

#include <memory>

namespace brv {
namespace {

using Column = DbaseTable::Column;
using OpenTable = std::unique_ptr<DBFInfo, decltype(&DBFClose)>;

constexpr char live = ' ', markedDeleted = '*';
constexpr int mostDecimals = 18;
// With the "LDID/" form the library stores the code page in the table's header; for another kind
// of name it would write a separate .cpg file beside the table.
constexpr const char* centralEuropeanCodePage = "LDID/200";

struct Storage {
    char type;
    int width;
};

// The widths given here go into the header and must equal the lengths that `bytesOf` produces, or
// every later field of the record would shift. Dates and flags therefore ignore `column.width`.
Storage storageOf(const Column& column)
{
    switch (column.kind) {
    case Kind::Text: return {'C', column.width};
    case Kind::Date: return {'D', 8};
    case Kind::Flag: return {'L', 1};
    default: return {'N', column.width};
    }
}

Kind kindOf(char type)
{
    switch (type) {
    case 'N':
    case 'F': return Kind::Num;
    case 'D': return Kind::Date;
    case 'L': return Kind::Flag;
    // A type without a kind of its own is read as the plain characters of its field.
    default: return Kind::Text;
    }
}

// Fields are laid out here: the library would pass numbers through a double, cut those too wide
// and write an empty date as zeros.
std::string bytesOf(const Value& value, const Column& column)
{
    switch (column.kind) {
    // The conversion comes last because it makes one byte of each character, while UTF-8 needs two
    // for "ă": the field's width is counted in Windows-1250 bytes.
    case Kind::Text: return toWindows1250(padRight(left(value.text(), column.width), column.width));
    case Kind::Date: return value.date().empty() ? std::string(8, ' ') : zeroFata(value.date().yyyymmdd(), 8);
    case Kind::Flag: return value.flag() ? "T" : "F";
    default: break;
    }
    const std::string digits = value.number().text(column.decimals);
    // A number is never cut, since losing digits would change its value: 1234.5 with two decimals
    // becomes "1234.50", which fills a width of 7 and is refused at 6.
    if (length(digits) > column.width)
        throw NumberTooWide(value.number(), column.name);
    return padLeft(digits, column.width);
}

Value valueOf(std::string_view bytes, const Column& column)
{
    // A field may be ended early by a zero byte; without one, `find` gives `npos` and the whole
    // field is kept.
    const std::string text = trim(fromWindows1250(bytes.substr(0, bytes.find('\0'))));
    switch (column.kind) {
    case Kind::Text: return text;
    case Kind::Flag: return upper(text) == "T" || upper(text) == "Y";
    case Kind::Date: {
        // 20251231 splits into 2025, 12 and 31. A day that the calendar lacks, such as 20250231,
        // becomes the empty date.
        const int digits = Number::leading(left(text, 8)).toInt();
        return Date(digits / 10000, digits / 100 % 100, digits % 100);
    }
    default: return {Number::leading(text), column.decimals};
    }
}

std::string recordOf(const std::vector<Value>& row, const std::vector<Column>& columns)
{
    if (row.size() > columns.size())
        throw Error("Randul are mai multe valori decat campurile tabelei.");
    std::string record(1, live);
    for (std::size_t i = 0; i < columns.size(); ++i)
        record += bytesOf(i < row.size() ? row[i] : Value(), columns[i]);
    return record;
}

/// Returns the size that the finished file must have.
std::uintmax_t writeRecords(const Path& file, const DbaseTable& table)
{
    const OpenTable out(DBFCreateEx(file.string().c_str(), centralEuropeanCodePage), DBFClose);
    if (!out)
        throw WriteFailure();
    const Date today = Date::today();
    // The library counts years from 1900, so 2025 is passed as 125.
    DBFSetLastModifiedDate(out.get(), today.year() - 1900, today.month(), today.day());
    for (const Column& column : table.columns) {
        const auto [type, width] = storageOf(column);
        if (DBFAddNativeFieldType(out.get(), upper(column.name).c_str(), type, width, column.decimals) < 0)
            throw Error(cat("Campul ", column.name, " nu poate fi creat."));
    }
    // The library copies a full record length from the pointer without knowing the size of the
    // string, so `recordOf` must fill all columns, even for a short row.
    int place = 0;
    for (const auto& row : table.rows)
        if (!DBFWriteTuple(out.get(), place++, recordOf(row, table.columns).data()))
            throw WriteFailure();
    // Two columns of widths 10 and 8 make a header of 32 + 2 * 32 + 1 = 97 bytes and records of
    // 19; with three rows the file must have 97 + 57 + 1 = 155. The table is closed on return, so
    // the caller measures it complete.
    constexpr int endOfFileMark = 1;
    return out->nHeaderLength + table.rows.size() * out->nRecordLength + endOfFileMark;
}

} // namespace

std::optional<std::size_t> DbaseTable::find(std::string_view name) const
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (upper(columns[i].name) == upper(name))
            return i;
    return std::nullopt;
}

void writeDbase(const Path& file, const DbaseTable& table)
{
    // The library forces its own extension on the name, and keeps quiet about a full disk.
    const PendingFile draft(Path(file).replace_extension(".dbf"));
    const std::uintmax_t size = writeRecords(draft.path(), table);
    const auto bytes = readFile(draft.path());
    if (!bytes || bytes->size() != size)
        throw WriteFailure();
    // The draft is never committed: its bytes go out again under the caller's own file name,
    // whatever the extension, and its destructor removes it.
    writeFile(file, *bytes);
}

std::optional<DbaseTable> readDbase(const Path& file)
{
    const OpenTable in(DBFOpen(file.string().c_str(), "rb"), DBFClose);
    if (!in || DBFGetFieldCount(in.get()) == 0)
        return std::nullopt;

    DbaseTable table;
    // Starts at 1 for the deletion mark. The sum must fit the header's record length, or the walk
    // through the fields below would run past the record's end.
    int recordLength = 1;
    for (int i = 0; i < DBFGetFieldCount(in.get()); ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        Column column{.kind = kindOf(DBFGetNativeFieldType(in.get(), i))};
        DBFGetFieldInfo(in.get(), i, name, &column.width, &column.decimals);
        if (column.decimals > mostDecimals)
            return std::nullopt;
        column.name = lower(fromWindows1250(name));
        recordLength += column.width;
        table.columns.push_back(column);
    }
    if (recordLength > in->nRecordLength)
        return std::nullopt;

    for (int place = 0; place < DBFGetRecordCount(in.get()); ++place) {
        const char* field = DBFReadTuple(in.get(), place);
        if (!field)
            return std::nullopt;
        // The step past the mark belongs to the test: afterwards `field` stands on the first
        // column.
        if (*field++ == markedDeleted)
            continue;
        auto& row = table.rows.emplace_back();
        for (const Column& column : table.columns) {
            // The view points into the library's buffer, which the next record overwrites;
            // `valueOf` copies what it keeps.
            row.push_back(valueOf({field, std::size_t(column.width)}, column));
            field += column.width;
        }
    }
    return table;
}

} // namespace brv

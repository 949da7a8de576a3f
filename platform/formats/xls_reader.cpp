#include "platform/formats/xls_reader.h"

#include "platform/apart.h"
#include "platform/text.h"

#include <freexl.h>

#include <charconv>
#include <memory>

namespace brv {
namespace {

// Never with an exponent: personal codes arrive as such numbers.
std::string plainDigits(double number)
{
    char digits[400];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

std::string textOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_NULL: return {};
    case FREEXL_CELL_INT: return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return plainDigits(cell.value.double_value);
    default: return cell.value.text_value ? cell.value.text_value : "";
    }
}

/// The number of rows and then every cell, with a zero byte between them.
std::optional<std::string> packedSheet(const Path& file)
{
    const void* book = nullptr;
    const int opened = freexl_open(file.string().c_str(), &book);
    // Even a failed opening can leave a handle.
    const std::unique_ptr<const void, decltype(&freexl_close)> closing(book, freexl_close);

    unsigned int rows = 0;
    unsigned short columns = 0;
    if (opened != FREEXL_OK || freexl_select_active_worksheet(book, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK)
        return std::nullopt;

    std::string packed = std::to_string(rows);
    for (unsigned int row = 0; row < rows; ++row)
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK)
                return std::nullopt;
            packed.append(1, '\0').append(textOf(cell));
        }
    return packed;
}

} // namespace

// The library trusts the lengths in the file, and a damaged one makes it read past its buffers.
std::optional<SheetTexts> readXls(const Path& file)
{
    const auto packed = computedApart([&] { return packedSheet(file); });
    if (!packed)
        return std::nullopt;
    const std::vector<std::string> items = split(*packed, '\0');
    SheetTexts sheet(std::stoul(items.front()));
    const std::size_t cells = items.size() - 1;
    for (std::size_t i = 0; i < cells; ++i)
        sheet[i / (cells / sheet.size())].push_back(items[i + 1]);
    return sheet;
}

} // namespace brv

#include "platform/formats/workbook.h"

#include <xlsxwriter.h>

#include <utility>

namespace brv {
namespace {

class XlsxWriter {
public:
    XlsxWriter(const Path& file, const std::string& sheetName)
        : book(workbook_new(file.string().c_str())),
          sheet(book ? workbook_add_worksheet(book, sheetName.c_str()) : nullptr)
    {
    }
    ~XlsxWriter() { lxw_workbook_free(book); }
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    void write(const Workbook& workbook)
    {
        if (!sheet)
            throw WriteFailure();
        int column = 0;
        for (const int width : workbook.columnWidths()) {
            check(worksheet_set_column(sheet, column, column, width, nullptr));
            ++column;
        }
        for (int row = 0; row < std::ssize(workbook.rows); ++row) {
            const auto& cells = workbook.rows[row];
            for (column = 0; column < std::ssize(cells); column += cells[column].span)
                check(write(row, column, cells[column]));
        }
        // Closing writes the file and frees the book.
        check(workbook_close(std::exchange(book, nullptr)));
    }

private:
    static void check(lxw_error result)
    {
        if (result != LXW_NO_ERROR)
            throw WriteFailure();
    }

    lxw_error write(int row, int column, const SheetCell& cell)
    {
        lxw_format* format = formatOf(cell.shownStyle());
        if (cell.span > 1)
            check(worksheet_merge_range(sheet, row, column, row, column + cell.span - 1, "", format));
        if (cell.isBlank())
            return worksheet_write_blank(sheet, row, column, format);
        if (!cell.formula.empty())
            return worksheet_write_formula_num(sheet, row, column, cell.formula.c_str(), format,
                                               cell.stored());
        if (cell.value.kind() == Kind::Text)
            return worksheet_write_string(sheet, row, column, cell.value.text().c_str(), format);
        return worksheet_write_number(sheet, row, column, cell.stored(), format);
    }

    lxw_format* formatOf(const CellStyle& style)
    {
        lxw_format*& format = formats[style];
        if (format)
            return format;
        format = workbook_add_format(book);
        format_set_font_name(format, "Arial");
        format_set_font_size(format, style.size);
        if (style.bold)
            format_set_bold(format);
        if (style.centred) {
            format_set_align(format, LXW_ALIGN_CENTER);
            format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        }
        if (style.bordered)
            format_set_border(format, LXW_BORDER_THIN);
        if (!style.format.empty())
            format_set_num_format(format, style.format.c_str());
        return format;
    }

    lxw_workbook* book;
    lxw_worksheet* sheet;
    std::map<CellStyle, lxw_format*> formats;
};

} // namespace

void writeXlsx(const Path& file, const Workbook& workbook)
{
    PendingFile pending(file);
    XlsxWriter(pending.path(), workbook.sheet).write(workbook);
    pending.commit();
}

} // namespace brv

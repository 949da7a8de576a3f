#include "platform/formats/workbook.h"

#include <QString>

#include <gsf/gsf.h>

#include <algorithm>
#include <bit>
#include <memory>

// The records are those of Microsoft's open description [MS-XLS], under the names that it gives them.
namespace brv {
namespace {

enum RecordType : int {
    Eof = 0x000A,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColInfo = 0x007D,
    BoundSheet8 = 0x0085,
    Xf = 0x00E0,
    MergeCells = 0x00E5,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Dimensions = 0x0200,
    Blank = 0x0201,
    NumberCell = 0x0203,
    Window2 = 0x023E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

constexpr std::size_t longestRecord = 8224, mostRows = 65536, mostColumns = 256;
// No text is longer than a record, so none is ever split between two.
constexpr int longestText = 4000;
// Readers expect fifteen style formats and one default cell format, over fonts 0 to 3. There is no font 4.
constexpr int styleXfs = 15, firstOwnXf = 16, defaultFonts = 4, firstOwnFont = 5, firstOwnFormat = 164;

std::string littleEndian(std::uint64_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += char(value >> 8 * i);
    return bytes;
}

std::string words(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += littleEndian(value, 2);
    return bytes;
}

std::string countedText(const std::string& text, int countSize)
{
    constexpr char twoBytesEach = 1;
    const QString units = QString::fromStdString(text).left(longestText);
    std::string bytes = littleEndian(units.size(), countSize) + twoBytesEach;
    for (const QChar unit : units)
        bytes += littleEndian(unit.unicode(), 2);
    return bytes;
}

std::string record(RecordType type, const std::string& body = {})
{
    return words({type, int(body.size())}) + body;
}

std::string beginning(int substream)
{
    constexpr int biff8 = 0x0600, build = 0x0DBB, year = 1996;
    return record(Bof, words({biff8, substream, build, year, 0, 0, 6, 0}));
}

std::string font(const CellStyle& style)
{
    constexpr int twipsPerPoint = 20, automaticColour = 0x7FFF;
    return record(Font,
                  words({style.size * twipsPerPoint, 0, automaticColour, style.bold ? 700 : 400, 0, 0, 0}) +
                      countedText("Arial", 1));
}

std::string xf(const CellStyle& style, int fontIndex, int formatIndex, bool isCellFormat = true)
{
    constexpr int lockedCell = 0x0001, lockedStyle = 0xFFF5, centre = 0x12, bottom = 0x20;
    constexpr int ownAttributes = 0xFC00, thinLines = 0x1111, automaticLines = 0x2040, noFill = 0x20C0;
    const int lineColours = style.bordered ? automaticLines : 0;
    return record(Xf, words({fontIndex, formatIndex, isCellFormat ? lockedCell : lockedStyle,
                             style.centred ? centre : bottom, isCellFormat ? ownAttributes : 0,
                             style.bordered ? thinLines : 0, lineColours, lineColours, 0, noFill}));
}

class WorkbookStream {
public:
    std::string bytesOf(const Workbook& workbook)
    {
        // The cells come last in the stream, but they say which styles and texts there are.
        const std::string cells = sheet(workbook);
        constexpr int globals = 0x0005, utf16 = 1200;
        const std::string head = beginning(globals) + record(CodePage, words({utf16})) +
                                 record(Window1, words({0, 0, 0x4000, 0x2000, 0x38, 0, 0, 1, 600})) +
                                 styleRecords();
        const std::string tail = sharedTexts() + record(Eof);
        const auto sheetAt = [&](std::size_t offset) {
            return record(BoundSheet8, littleEndian(offset, 4) + words({0}) + countedText(workbook.sheet, 1));
        };
        return head + sheetAt(head.size() + sheetAt(0).size() + tail.size()) + tail + cells;
    }

private:
    std::string sheet(const Workbook& workbook)
    {
        const std::vector<int> widths = workbook.columnWidths();
        if (workbook.rows.size() > mostRows || widths.size() > mostColumns)
            throw WriteFailure();

        constexpr int worksheet = 0x0010, shownWithGrid = 0x06B6;
        std::string bytes = beginning(worksheet), merges;
        for (int column = 0; column < std::ssize(widths); ++column)
            bytes += record(ColInfo, words({column, column, widths[column] * 256, styleXfs, 0, 0}));
        bytes += record(Dimensions, littleEndian(0, 4) + littleEndian(workbook.rows.size(), 4) +
                                        words({0, int(widths.size()), 0}));
        for (int row = 0; row < std::ssize(workbook.rows); ++row) {
            const auto& cells = workbook.rows[row];
            for (int column = 0; column < std::ssize(cells); column += cells[column].span) {
                bytes += cellRecord(row, column, cells[column]);
                if (cells[column].span > 1)
                    merges +=
                        record(MergeCells, words({1, row, row, column, column + cells[column].span - 1}));
            }
        }
        return bytes + record(Window2, words({shownWithGrid, 0, 0, 64, 0, 0, 0, 0, 0})) + merges +
               record(Eof);
    }

    std::string cellRecord(int row, int column, const SheetCell& cell)
    {
        const std::string place = words({row, column, firstOwnXf + indexOf(cell.shownStyle())});
        if (cell.isBlank())
            return record(Blank, place);
        if (cell.value.kind() != Kind::Text)
            return record(NumberCell, place + littleEndian(std::bit_cast<std::uint64_t>(cell.stored()), 8));
        texts.push_back(countedText(cell.value.text(), 2));
        return record(LabelSst, place + littleEndian(texts.size() - 1, 4));
    }

    int indexOf(const CellStyle& style)
    {
        const auto index = std::ranges::find(styles, style) - styles.begin();
        if (index == std::ssize(styles))
            styles.push_back(style);
        return int(index);
    }

    std::string styleRecords() const
    {
        std::string fonts, formats, xfs;
        for (int i = 0; i < defaultFonts; ++i)
            fonts += font({});
        for (int i = 0; i < firstOwnXf; ++i)
            xfs += xf({}, 0, 0, i >= styleXfs);
        for (int i = 0; i < std::ssize(styles); ++i) {
            const CellStyle& style = styles[i];
            fonts += font(style);
            if (!style.format.empty())
                formats += record(Format, words({firstOwnFormat + i}) + countedText(style.format, 2));
            xfs += xf(style, firstOwnFont + i, style.format.empty() ? 0 : firstOwnFormat + i);
        }
        constexpr int builtIn = 0x8000, normal = 0xFF00;
        return fonts + formats + xfs + record(Style, words({builtIn, normal}));
    }

    std::string sharedTexts() const
    {
        std::string bytes, body = littleEndian(texts.size(), 4) + littleEndian(texts.size(), 4);
        for (const std::string& text : texts) {
            if (body.size() + text.size() > longestRecord) {
                bytes += record(bytes.empty() ? Sst : Continue, body);
                body.clear();
            }
            body += text;
        }
        return bytes + record(bytes.empty() ? Sst : Continue, body);
    }

    std::vector<CellStyle> styles;
    std::vector<std::string> texts;
};

std::string inCompoundFile(const std::string& stream)
{
    using Output = std::unique_ptr<GsfOutput, decltype(&g_object_unref)>;
    const Output memory(gsf_output_memory_new(), g_object_unref);
    const Output container(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())), g_object_unref);
    const Output book(gsf_outfile_new_child(GSF_OUTFILE(container.get()), "Workbook", FALSE), g_object_unref);
    if (!gsf_output_write(book.get(), stream.size(), reinterpret_cast<const guint8*>(stream.data())) ||
        !gsf_output_close(book.get()) || !gsf_output_close(container.get()))
        throw WriteFailure();
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            std::size_t(gsf_output_size(memory.get()))};
}

} // namespace

void writeXls(const Path& file, const Workbook& workbook)
{
    writeFile(file, inCompoundFile(WorkbookStream().bytesOf(workbook)));
}

} // namespace brv

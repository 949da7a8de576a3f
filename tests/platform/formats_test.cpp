#include "platform/formats/dbase.h"
#include "platform/formats/windows1250.h"
#include "platform/formats/workbook.h"
#include "support/company.h"

#include <atomic>
#include <thread>

namespace brv::test {
namespace {

TEST(Windows1250, CommaLettersBecomeCedillasAndStrangersQuestionMarks)
{
    EXPECT_EQ(toWindows1250("ȘșȚțĂâő Ж😀"), "\xAA\xBA\xDE\xFE\xC3\xE2\xF5 ??");
    EXPECT_EQ(fromWindows1250("\xAA\xFE\xC3\x80z"), "ŞţĂ€z");
}

struct Formats : testing::Test {
    TemporaryFolder folder;
    DbaseTable table = {
        {{"nume", Kind::Text, 6}, {"suma", Kind::Num, 8, 2}, {"data", Kind::Date}, {"asig", Kind::Flag}},
        {{"ȘERBĂNESCU", -1234.565_n, Date(2025, 3, 5), true}, {"POP"}}};

    static Workbook sample()
    {
        Workbook book{"op"};
        book.addRow({"Țară"}, {.bold = true}).front().span = 3;
        book.addRow({"=1+1", 1850101123456, 12.34_n, Date(2025, 3, 5)}, {.bordered = true});
        book.addRow().push_back({.value = 24.68_n, .style = {.format = "0.0"}, .formula = "=C2*2"});
        for (int i = 0; i < 2000; ++i)
            book.addRow({cat("rand ", i)});
        book.widths[0] = 30;
        return book;
    }
};

TEST_F(Formats, ADbaseTableIsReadByAnotherReaderAndByOurs)
{
    const Path file = folder.path / "plata.001";
    writeDbase(file, table);
    EXPECT_EQ(
        python(R"(import dbfread, sys
t = dbfread.DBF(sys.argv[1])
print(t.header.dbversion, t.encoding, t.field_names)
for r in t: print(*r.values()))",
               {file}),
        "3 cp1250 ['NUME', 'SUMA', 'DATA', 'ASIG']\nŞERBĂN -1234.57 2025-03-05 True\nPOP 0.0 None False\n");

    std::string bytes = *readFile(file);
    bytes[bytes.find("POP") - 1] = '*';
    writeFile(folder.path / "cont.dbf", bytes);
    const auto read = readDbase(folder.path / "cont.dbf");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->find("SUMA"), 1);
    EXPECT_EQ(read->rows, (decltype(table.rows){{"ŞERBĂN", -1234.57_n, Date(2025, 3, 5), true}}));

    writeFile(folder.path / "cont.dbf", bytes.substr(0, bytes.size() - 9));
    EXPECT_FALSE(readDbase(folder.path / "cont.dbf"));
}

TEST_F(Formats, AFailedExportLeavesTheOldFileAndNothingElse)
{
    const Path file = folder.path / "a.dbf";
    writeDbase(file, {table.columns});
    const auto before = readFile(file);
    table.rows.push_back({"X", 100000});
    EXPECT_EQ(refusalOf([&] { writeDbase(file, table); }), "Valoarea 100000 nu incape in campul suma !");
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);

    const Path nowhere = folder.path / "lipsa";
    EXPECT_THROW(writeDbase(nowhere / "a.dbf", {table.columns}), WriteFailure);
    EXPECT_THROW(writeXlsx(nowhere / "a.xlsx", {}), WriteFailure);
    EXPECT_THROW(writeXls(nowhere / "a.xls", {}), WriteFailure);
}

// Each write empties the drafts' folder as it ends, while another copy of the program may be starting one
// of its own there: several users save their settings in one installation.
TEST_F(Formats, WritersSharingAFolderNeverTakeItFromUnderEachOther)
{
    std::atomic<int> failures = 0;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 4; ++writer)
        writers.emplace_back([&, writer] {
            for (int i = 0; i < 300; ++i)
                try {
                    writeFile(folder.path / cat("scris", writer, ".txt"), cat(i));
                } catch (const WriteFailure&) {
                    ++failures;
                }
        });
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(failures, 0);
    for (int writer = 0; writer < 4; ++writer)
        EXPECT_EQ(readFile(folder.path / cat("scris", writer, ".txt")), "299");
    EXPECT_FALSE(isFolder(draftsFolderOf(folder.path)));
}

TEST_F(Formats, AnXlsxWorkbookKeepsTextsApartFromFormulas)
{
    writeXlsx(folder.path / "a.xlsx", sample());
    EXPECT_EQ(python(R"(import openpyxl, sys
s = openpyxl.load_workbook(sys.argv[1])['op']
print(s['A1'].value, s['A1'].font.b, s.merged_cells, int(s.column_dimensions['A'].width))
print(*[f'{c.data_type}:{c.value}' for c in (*s[2], s['A3'])]))",
                     {folder.path / "a.xlsx"}),
              "Țară True A1:C1 30\ns:=1+1 n:1850101123456 n:12.34 d:2025-03-05 00:00:00 f:=C2*2\n");
}

TEST_F(Formats, AnXlsWorkbookIsBiff8)
{
    writeXls(folder.path / "a.xls", sample());
    EXPECT_EQ(python(R"(import xlrd, sys
b = xlrd.open_workbook(sys.argv[1], formatting_info=True)
s = b.sheet_by_name('op')
xf = lambda r, c: b.xf_list[s.cell_xf_index(r, c)]
print(b.biff_version, s.cell_value(0, 0), b.font_list[xf(0, 0).font_index].weight, s.merged_cells, s.colinfo_map[0].width)
print(*s.row_types(1), *s.row_values(1), xf(1, 0).border.top_line_style)
print(s.cell_value(2, 0), b.format_map[xf(2, 0).format_key].format_str, s.cell_value(2002, 0)))",
                     {folder.path / "a.xls"}),
              "80 Țară 700 [(0, 1, 0, 3)] 7680\n"
              "1 2 2 3 =1+1 1850101123456.0 12.34 45721.0 1\n"
              "24.68 0.0 rand 1999\n");
}

} // namespace
} // namespace brv::test

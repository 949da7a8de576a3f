#include "app/calculation.h"
#include "app/ordinary_company.h"
#include "app/unattended.h"
#include "frame/printing.h"
#include "platform/formats/dbase.h"
#include "platform/formats/workbook.h"
#include "platform/formats/xls_reader.h"
#include "reports/accounting/chart.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/legal.h"
#include "tables/medical.h"
#include "tables/periods.h"

#include <fstream>

namespace brv::test {
namespace {

using BadInput = Company;

Number largestValueOf(const Field& field)
{
    const int digits = field.decimals ? field.width - 1 : field.width;
    return (Number(powerOfTen(digits)) - 1) / powerOfTen(field.decimals);
}

/// The parameter is the month.
struct LargestValues : Company, testing::WithParamInterface<int> {
    LargestValues() { workIn({GetParam() / 100, GetParam() % 100}); }

    template <TableRow R>
    void calculateWithEachFieldOf(const R& ordinary)
    {
        Unattended nobody;
        for (const Field& field : R::table().fields) {
            if ((field.kind != Kind::Num && field.kind != Kind::Int) || field.name == "coda")
                continue;
            SCOPED_TRACE(field.name);
            R extreme = ordinary;
            field.set(&extreme, largestValueOf(field));
            store(extreme);
            EXPECT_NO_THROW(calculateMonth(office, nobody));
            EXPECT_LE(db().count<Arhiva1>(), 1);
        }
        store(ordinary);
    }
};

TEST_P(LargestValues, OfAContractOverflowNothing)
{
    calculateWithEachFieldOf(hire(5000));
}

TEST_P(LargestValues, OfTheOtherInputsOverflowNothing)
{
    Sal ill = hire(5000);
    Transaction tx(db());
    fallIll(tx, ill, office.month.first() + 2, office.month.first() + 15);
    tx.update(ill);
    tx.commit();
    calculateWithEachFieldOf(db().first<Concmed>().value());
    calculateWithEachFieldOf(db().first<Locm>().value());
    calculateWithEachFieldOf(periodOf<Difproc>(db(), office.month));
    calculateWithEachFieldOf(office.firma());
}

INSTANTIATE_TEST_SUITE_P(Months, LargestValues, testing::Values(201009, 202503));

TEST_F(BadInput, ADamagedSettingsFileStillLetsTheProgramStart)
{
    const std::string huge(60, '9');
    std::string everyKeyHuge = "[setup]\nfirma=" + huge;
    for (const auto& [key, value] : office.programKeys())
        everyKeyHuge += cat("\n", key, "=", huge);
    everyKeyHuge += "\n[setari1]";
    for (const auto& [key, value] : office.companyKeys())
        everyKeyHuge += cat("\n", key, "=", huge);

    const std::string contents[] = {
        everyKeyHuge,
        replaceAll(everyKeyHuge, huge, std::string(30, '9')),
        replaceAll(everyKeyHuge, huge, std::string(18, '9')),
        replaceAll(everyKeyHuge, huge, "-0." + huge),
        replaceAll(everyKeyHuge, huge, "\xFF\xFE'; DROP TABLE soc"),
        std::string("\xFF\xFE[\0s\0\n\0=", 9),
        "[setup\n=\n[]\n" + std::string(100'000, '['),
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.substr(0, 60));
        writeFile(installation.path / "brv.ini", content);
        EXPECT_NO_THROW(office.open(installation.path); office.citirevar());
        EXPECT_EQ(office.soc, 1);
        EXPECT_EQ(readFile(installation.path / "brv.ini"), content);
    }
}

TEST_F(BadInput, AnOutsideChartDamagedInAnyByteIsReadOrRefused)
{
    const Path file = office.folder / "cont.dbf";
    writeDbase(file, {{{"si", Kind::Text, 4}, {"den", Kind::Text, 40}, {"sold", Kind::Num, 12, 2}},
                      {{"421", std::string(40, '9'), 10}, {"444", "IMPOZIT", 20}}});
    const std::string whole = readFile(file).value();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const std::string& damaged : {whole.substr(0, at), std::string(whole).replace(at, 1, "\xFF"),
                                           std::string(whole).replace(at, 1, "N")}) {
            std::ofstream(file, std::ios::binary) << damaged;
            const std::string refusal = refusalOf([&] {
                accounting::Chart(db(), 2025, {true, office.folder});
            });
            EXPECT_TRUE(refusal.empty() || refusal == "Directorul de contabilitate nu e bine setat!") << at;
        }
    }
}

TEST_F(BadInput, AWorkbookDamagedInAnyByteIsReadOrRefused)
{
    const Path file = office.folder / "export.xls";
    Workbook book;
    book.addRow({"Nume", "CNP"});
    book.addRow({"POP", 1800101123456_n});
    writeXls(file, book);
    const std::string whole = readFile(file).value();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const std::string& damaged : {whole.substr(0, at), std::string(whole).replace(at, 1, "\xFF")}) {
            std::ofstream(file, std::ios::binary) << damaged;
            EXPECT_NO_THROW(readXls(file)) << at;
        }
    }
}

TEST_F(BadInput, AbsurdMeasuresInALayoutAreRefused)
{
    for (const char* measure : {"nan", "inf", "-1", "1e300"}) {
        for (const char* pattern :
             {"font_size = @", "margin = @", "row_height = @", "title = [{ space = @ }]",
              "title = [{ text = 'a', size = @ }]", "title = [{ text = 'a', indent = @ }]",
              "title = [{ row = [{ text = 'a', width = @ }] }]", "columns = [{ text = 'a', width = @ }]"}) {
            const std::string text = replaceAll(pattern, "@", measure);
            writeFile(office.folder / "liste" / "proba.toml", text);
            EXPECT_TRUE(has(refusalOf([&] {
                                pagesOf(office, {"proba", {}, {Figures()}});
                            }),
                            "proba.toml"))
                << text;
        }
    }
}

} // namespace
} // namespace brv::test

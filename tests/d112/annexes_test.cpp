#include "d112/annexes/annexes.h"

#include "full_declaration.h"
#include "support/company.h"

namespace brv::test {
namespace {

using d112::Declaration;

// Python's parser reads the page: a line for each row or title, "|" after each cell, "----" for a page break.
std::string reading(const html::Page& page, const std::string& name = {})
{
    const TemporaryFolder folder;
    const Path file = name.empty() ? folder.path / "page.htm" : pictureFolder().value_or(folder.path) / name;
    page.save(file);
    return python(R"(
import html.parser, sys
class Reader(html.parser.HTMLParser):
    def handle_starttag(self, tag, attributes):
        assert tag != 'script'
        if ('class', 'break') in attributes: print('----')
    def handle_endtag(self, tag):
        print('|' if tag in ('td', 'th') else '\n' if tag in ('tr', 'h2', 'h3') else '', end='')
    def handle_data(self, text):
        print(text.strip('\n').replace('\xa0', ''), end='')
Reader().feed(open(sys.argv[1], encoding='utf-8').read().split('<body>')[1])
)",
                  {file.string()});
}

} // namespace

using D112Annexes = Company;

TEST_F(D112Annexes, TheEmployersFollowsTheFormOfItsMonth)
{
    const auto annex = [&](const Declaration& d) {
        return reading(employerAnnex(d, db().select<D112r>()), cat("anexa11-", d.month.year, ".htm"));
    };
    Declaration d = fullDeclaration({2013, 12});
    d.angajator.mailsoc = d.angajator.den = "<script>&\"";
    d.angajator.adrfisc = d.angajator.adrsoc;
    d.c5[0].c5_subv = 6;
    d.angajator.trisc = 0.5_n;
    std::string text = annex(d);
    EXPECT_TRUE(has(text, "Tarif de risc(%)|0.500|"));
    EXPECT_TRUE(has(text, "<script>&\"Luna 12/2013|"));
    EXPECT_TRUE(has(text, "E-mail|<script>&\"|\nCasa de asigurări"));
    EXPECT_TRUE(
        has(text, cat("\n4|Total|", d.c1.c1_t1, "|", d.c1.c1_t2, "|", d.c1.c1_t, "|", d.c1.c1_t3, "|")));
    EXPECT_TRUE(
        has(text, cat("\n14|Total sumă rămasă de recuperat de la FNUASS pentru concedii şi indemnizaţii|",
                      d.c2.c2_130)));
    EXPECT_TRUE(has(text, cat("în vigoare|", d.c4->c4_scutitaso, "|")));
    EXPECT_TRUE(has(text, cat("\n6|Subventie conform Legii nr. 116/2002|", d.c5[0].c5_recuperat, "|")));
    EXPECT_TRUE(has(text, cat("\n", d.c5[1].c5_subv, "||", d.c5[1].c5_recuperat, "|")));
    EXPECT_TRUE(has(text, "----\nSECŢIUNEA D"));
    EXPECT_FALSE(contains(text, "Număr salariaţi"));

    d = fullDeclaration({2018, 1});
    d.angajator.trisc = 0;
    text = annex(d);
    EXPECT_TRUE(has(text, "Tarif de risc(%)|0.000|"));
    EXPECT_TRUE(has(text, cat("Adresă sediu fiscal|", d.angajator.adrfisc, "|")));
    EXPECT_TRUE(has(text, cat("\n5|Număr salariaţi|", d.b.b_sal, "|")));
    EXPECT_TRUE(has(text, cat("\n5|Total|", d.c1.c1_t1, "|")));
    EXPECT_TRUE(has(text, "\n9|Total sumă rămasă"));
    EXPECT_TRUE(
        has(text, cat("de munca|Bază de calcul|Contribuţie|\n", d.c4->c4_baza, "|", d.c4->c4_ct, "|")));
}

TEST_F(D112Annexes, TheInsuredsFollowsTheFormOfItsMonth)
{
    const auto annex = [](const Declaration& d) {
        return reading(insuredAnnex(d, 75), cat("anexa12-", d.month.year, ".htm"));
    };
    Declaration d = fullDeclaration({2011, 1});
    d.insured[0].coasigurati[0].nume = d.insured[0].d[0].d_1 = "<script>&\"";
    d.insured[0].d[0].d_19 = 123.456_n;
    d.insured[0].b4.reset();
    std::string text = annex(d);
    EXPECT_TRUE(has(text, "Data angajare|03.02.2010|"));
    EXPECT_TRUE(has(text, "concediu medical|<script>&\"|"));
    EXPECT_TRUE(has(text, "bazei de calcul|123.4560|"));
    EXPECT_TRUE(has(text, "B.4. Centralizator\n1|Total zile lucrate|0|"));
    EXPECT_TRUE(
        has(text, cat("\n13|Total indemnizaţie sănătate suportată din FNUASS|", d.insured[0].b3->b3_13)));
    EXPECT_LT(text.find("de scutire 2\n"), text.find("B.1.1."));
    EXPECT_FALSE(contains(text, "\n22|") || contains(text, "SECŢIUNEA E"));

    d = fullDeclaration({2018, 1});
    d.insured[0].d.push_back(d.insured[0].d[0]);
    d.insured[0].d[1].d_22 = {};
    d.insured[0].e3[0].e3_1 = "C";
    d.insured[0].e3[0].e3_2 = 17;
    text = annex(d);
    EXPECT_TRUE(has(text, "Data intrarii in categoria de asigurat|03.02.2010|"));
    EXPECT_TRUE(has(text, "\n14|Total indemnizaţie sănătate suportată din FNUASS|"));
    EXPECT_TRUE(has(text, "\n22|Data aviz directia de sanatate publica|03.02.2010|\n"));
    EXPECT_TRUE(has(text, cat("\n22|Cod boala|", d.insured[0].d[1].d_23, "|")));
    EXPECT_TRUE(has(text, "\n2|Tip asigurat|17 - Persoane care realizează venituri din drepturi de autor|"));
}

TEST_F(D112Annexes, SheetsBreakBetweenPersonsAndBeforeATableThatWouldNotFit)
{
    Declaration d;
    d.month = {2013, 1};
    EXPECT_EQ(reading(insuredAnnex(d, 50)), "");

    d.insured.resize(2);
    d.insured[0].a.emplace();
    d.insured[0].d.resize(3);
    std::string outline;
    for (const std::string& line : split(reading(insuredAnnex(d, 50)), '\n'))
        outline += line == "----"                ? "/"
                   : line.starts_with("1|Seria") ? "c"
                   : line.starts_with("DATE DE") ? "P"
                                                 : "";
    EXPECT_EQ(outline, "P/cc/c/P");
}

} // namespace brv::test

#include "personnel/employee/documents.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/medical.h"

#include <map>

namespace brv::test {
namespace {

struct EmployeeDocuments : Company {
    std::map<std::string, std::string> printAll(int coda)
    {
        for (const auto* group : {&terminationDocuments(), &otherDocuments()})
            for (const EmployeeDocument& document : *group)
                printDocument(office, user, document, coda);
        std::map<std::string, std::string> texts;
        for (const auto& [layout, text, savedAs] : user.printouts)
            texts[layout] = replaceAll(text, "\n", " ");
        return texts;
    }

    Sal hireWithFullRecords()
    {
        return hire(5200, [](Sal& row) {
            row.nume = "SZŐCS-D'ARC";
            row.prenume = "ȘTEFAN <50%>";
            row.functia = "CONTABIL";
            row.localitate = "TARGU MURES";
            row.judet = "MURES";
            row.strada = "LUNGA";
            row.nr = "5";
            row.tipid = "CI";
            row.sbi = "MS";
            row.nrbi = "123456";
            row.p_contract = "17/2020";
            row.p_retrib = 5600;
            row.datamod = {2025, 4, 1};
            row.data_plec = {2025, 3, 28};
        });
    }
};

TEST_F(EmployeeDocuments, NothingIsPrintedForACodeThatIsNotStored)
{
    EXPECT_TRUE(printAll(0).empty());
}

TEST_F(EmployeeDocuments, EachNamesTheEmployeeAsTypedAndStatesItsOwnFacts)
{
    const Sal person = hireWithFullRecords();
    store(Sal2{.coda = 1, .codp = 1, .nume = "INCARE", .fel = 2});
    store(Sal2{.coda = 1, .codp = 2, .nume = "COINSURED", .fel = 1, .asig = true});
    store(Sal2{.coda = 1, .codp = 3, .nume = "GROWNUP", .fel = 2, .datae = {2025, 2, 28}});
    store(Concmed{.coda = 1,
                  .luna = office.month.serial(),
                  .data = {2025, 3, 3},
                  .data3 = {2025, 3, 12},
                  .serie = "CCMAA",
                  .numar = "77",
                  .tip = 1,
                  .zile = 10,
                  .zilefirma = 5,
                  .zilecas = 3,
                  .medie = 240,
                  .procent = 75,
                  .sumafirma = 900,
                  .sumacas = 540,
                  .dif_21a = 10});
    for (int back = 0; back <= 7; ++back) {
        const Month month = office.month - back;
        keepInArchive(person, month, [&](Arhiva1& row) {
            row.salbrut = 5000;
            row.azl = row.imp_ca = 20;
            row.fdsancas = 8, row.oel = 20 * 8;
            // The paid days hold the holiday and the employer's sick days, which are not days worked.
            if (back == 1)
                row.oel = 13 * 8, row.zco = 5, row.zcmfp = 2;
        });
    }

    auto texts = printAll(person.coda);
    EXPECT_EQ(texts.size(), 18);
    for (const auto& [layout, text] : texts) {
        EXPECT_TRUE(has(text, "SZŐCS-D'ARC ȘTEFAN <50%>")) << layout;
        EXPECT_TRUE(has(text, "Pagina 1 din 1")) << layout;
        if (layout.starts_with("p_desfacere")) {
            EXPECT_TRUE(has(text, "28.03.2025")) << layout;
        }
    }
    const std::pair<const char*, const char*> facts[] = {
        {"p_act_aditional", "01.04.2025"},
        {"p_act_aditional", "5.600"},
        {"p_declaratie_contribuabil", "INCARE Copil"},
        {"venituri_cm_fisa", "COINSURED Sot/Sotie"},
        {"acordare_cm", "CCMAA 77"},
        {"acordare_cm", "12.03.2025 01 10"},
        {"decontare_cm", "TOTAL 5 900 3 550"},
        {"venituri_cm", "TOTAL 113 5 2 30.000 0"},
        {"stagiu_cm", "TOTAL 140 133 5 2 0"},
    };
    for (const auto& [layout, fact] : facts)
        EXPECT_TRUE(has(texts[layout], fact));
    EXPECT_FALSE(has(texts["p_declaratie_contribuabil"], "GROWNUP"));
    EXPECT_FALSE(has(texts["venituri_cm_fisa"], "INCARE"));
}

} // namespace
} // namespace brv::test

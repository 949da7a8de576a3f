#include "support/outside.h"
#include "written_declarations.h"

#include "platform/text.h"
#include "platform/value.h"

#include <gtest/gtest.h>

namespace brv::test {

using Texts = std::vector<std::string>;

// A file that the tax office accepted, or that was worked out by hand from its rules, with one
// fault put in. The copies are not named .xml, so that the folder is not read back when it goes.
TEST(WrittenDeclarations, EachFaultOfAnAcceptedFileIsFound)
{
    const struct {
        const char* known;
        const char* from;
        const char* to;
        Texts faults;
    } cases[] = {
        {"201803", "", "", {}},
        {"202503", "", "", {}},
        {"201803", R"(casaSn="CJ")", R"(casaSn="_T")", {R"(casaSn "_T" is no house of 201803)"}},
        {"201803", R"(casaAng="CJ")", R"(casaAng="_A")", {R"(casaAng "_A" is no house of 201803)"}},
        {"201803", R"( datCAM="1")", "", {"angajator: datCAM is required"}},
        {"201803",
         R"( asigSO="1">)",
         R"( asigSO="1" Timp_E3="325">)",
         {"asigurat: Timp_E3 is unknown in 201803"}},
        {"202503",
         R"( E3_9="1750")",
         R"( E3_9="1750" E3_10="300" E3_60="300" E3_44="300")",
         {"IONESCU: the benefits <= E3_60: 600, 300"}},
        {"202503",
         R"( E3_9="1750")",
         R"( E3_9="1750" E3_62="150" E3_69="100")",
         {"IONESCU: its rows <= E3_69: 150, 100"}},
        {"202503",
         R"( E3_9="1750")",
         R"( E3_9="1750" E3_77="50" E3_69="50")",
         {"IONESCU: its rows <= E3_90: 50, 0"}},
    };
    const TemporaryFolder folder;
    for (const auto& c : cases) {
        const std::string text = readFile(sourceFile(cat("tests/d112/known/", c.known, ".xml"))).value();
        ASSERT_TRUE(!*c.from || contains(text, c.from)) << c.from;
        const Path file = folder.path / "d112.test";
        writeFile(file, *c.from ? replaceAll(text, c.from, c.to) : text);
        EXPECT_EQ(declarationFaults(file), c.faults) << c.known << " " << c.to;
    }
}

} // namespace brv::test

namespace brv::test {

TEST(WrittenDeclarations, AnEmptyAttributeOfAD205IsFound)
{
    // The smallest file that the tax office accepted for 2023.
    const std::string accepted =
        R"(<?xml version="1.0"?><declaratie205 xmlns="mfp:anaf:dgti:d205:declaratie:v3" luna="12" an="2023")"
        R"( d_rec="0" nume_declar="IONESCU" prenume_declar="ANA" functie_declar="CONTABIL" cui="12345674")"
        R"( totalPlata_A="1081" adresa="CLUJ,CLUJ-NAPOCA,STR. MARE,NR.1" den="EXEMPLU SRL">)"
        R"(<sect_II tip_venit="08" nrben="1" Tcastig="0" Tpierd="0" Tbaza="1000" Timp="80"/>)"
        R"(<benef tip_venit1="08" divid_D="1000" divid_P="920" den1="POPESCU ION" cifR="1800101400016")"
        R"( Rezid="1" baza1="1000" imp1="80" tip_plata="2" id_inreg="180010140001608"/></declaratie205>)";
    const TemporaryFolder folder;
    const Path file = folder.path / "d205.test";
    writeFile(file, accepted);
    EXPECT_EQ(declarationFaults(file), Texts());
    writeFile(file, replaceAll(accepted, "POPESCU ION", ""));
    EXPECT_EQ(declarationFaults(file), Texts({"benef: den1 is empty"}));
}

} // namespace brv::test

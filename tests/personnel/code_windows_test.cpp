#include "frame/national_lists.h"
#include "personnel/ui/pickers.h"
#include "support/desk.h"
#include "tables/arhiva.h"
#include "tables/nomenclatures.h"
#include "tables/organisation.h"

namespace brv::test {
namespace {

class CodeWindows : public Desk {
protected:
    void pickOccupation(const std::string& code)
    {
        act([=, this] { result = alegecor(code).value_or("none"); });
    }

    void pickLocality(const std::string& code)
    {
        act([=, this] {
            const auto chosen = alegesiruta(code);
            result = chosen ? chosen->siruta + "|" + chosen->nume : "none";
        });
    }

    std::string leaveBy(const std::string& button)
    {
        press(button);
        return result;
    }

    std::string result;
};

TEST_F(CodeWindows, ANewGroupNeverTakesACodeThatContractsStillHold)
{
    hire(4050, [](Sal& row) {
        row.co_platit = 2;
        row.deleted = true;
    });
    Arhiva1 archived;
    archived.co_platit = 3;
    archived.rol = 1;
    store(archived);
    office.distr = office.roluri = true;
    start();

    choose("Actualizare/6. Districte");
    answer();
    type("den", "Sud");
    key("Ctrl+S");
    key("Ctrl+N");
    type("den", "Nord");
    key("Ctrl+S");
    type("den", "Est");
    key("Ctrl+S");
    screenshot("district");
    key("Alt+2");
    EXPECT_EQ(rowsOf("grdListare"), (Texts{"Est", "Sud"}));
    choose("Actualizare/a. Roluri");
    answer();
    type("den", "Sofer");
    key("Ctrl+S");

    const auto districts = db().select<District>();
    EXPECT_EQ(cat(districts.at(0).cod, districts.at(1).cod, db().first<Roluri>().value().cod), "142");
}

TEST_F(CodeWindows, OccupationsAreFoundByNameAndByCode)
{
    for (const Cor& row : {Cor{"251202", "Inginer de sistem"}, Cor{"214401", "inginer mecanic"},
                           Cor{"331302", "contabil"}, Cor{"832201", "șofer 100%"}})
        store(row);
    start();
    for (const auto& [code, saved] : {std::pair{"", "214401"}, {"331302", "331302"}, {"300000", ""}}) {
        pickOccupation(code);
        EXPECT_EQ(leaveBy("Salveaza"), saved);
    }

    pickOccupation("251202");
    type("Cautare denumire", "sofer 100%");
    EXPECT_EQ(rowsOf("ocupatii"), Texts{"832201|șofer 100%"});
    type("Cautare denumire", " INGINER");
    EXPECT_EQ(rowsOf("ocupatii").size(), 2u);
    type("Cautare cod", "22");
    type("Cautare denumire", "");
    EXPECT_EQ(rowsOf("ocupatii").size(), 4u);
    EXPECT_EQ(leaveBy("Salveaza"), "251202");

    pickOccupation("251202");
    type("Cautare cod", "9");
    EXPECT_EQ(leaveBy("Salveaza"), "");
    pickOccupation("251202");
    EXPECT_EQ(leaveBy("Abandon"), "none");
}

TEST_F(CodeWindows, LocalitiesAreListedByCounty)
{
    for (const Localitati& row :
         {Localitati{120, "JUDETUL DOI", 12, 0}, Localitati{54984, "ORAS", 12, 120},
          Localitati{500, "CATUN", 12, 54984}, Localitati{10, "JUDETUL UNU", 1, 0},
          Localitati{103, "VATRA", 1, 10}, Localitati{101, "VÂLCEA", 1, 10}, Localitati{102, "DEALU", 1, 10}})
        store(row);
    start();
    for (const auto& [code, saved] :
         {std::pair{"", "   102|DEALU"}, {"   500", "   500|CATUN"}, {"777", " 54984|ORAS"}}) {
        pickLocality(code);
        EXPECT_EQ(leaveBy("Salveaza"), saved);
    }

    pickLocality("0");
    EXPECT_EQ(entries("Judet"), (Texts{"1 ALBA", "12 CLUJ"}));
    pick("Judet", "CLUJ");
    EXPECT_EQ(rowsOf("localitati"), (Texts{"CATUN|ORAS", "ORAS|JUDETUL DOI"}));
    type("cautare", "d");
    EXPECT_EQ(leaveBy("Salveaza"), " 54984|ORAS");

    pickLocality("");
    type("cautare", "valc");
    EXPECT_EQ(leaveBy("Salveaza"), "   101|VÂLCEA");

    pickLocality("500");
    type("cautare", "z");
    EXPECT_EQ(leaveBy("Salveaza"), "none");
}

TEST_F(CodeWindows, ThePublishedListsLoadAndCanBeSearched)
{
    const Path published = sourceFile("../shared/data/nomenclatoare");
    if (!isFolder(published))
        GTEST_SKIP()
            << "The national lists are third-party data that the repository leaves out, and they are not "
               "beside this checkout.";
    loadNationalLists(db(), user, published);
    EXPECT_EQ(user.messages, Texts());
    start();

    pickOccupation("331302");
    screenshot("alegecor");
    typeOn("zidar rosar");
    EXPECT_EQ(leaveBy("Salveaza"), "711205");
    pickLocality("54984");
    screenshot("alegesiruta");
    EXPECT_EQ(leaveBy("Salveaza"), " 54984|CLUJ-NAPOCA");
    choose("Intretinere/1. Actualizare date firma");
    EXPECT_TRUE(has(shown("caennou"), "soft"));
    screenshot("firma");
}

} // namespace
} // namespace brv::test

#include "frame/national_lists.h"

#include "support/company.h"
#include "tables/nomenclatures.h"

namespace brv::test {
namespace {

class NationalLists : public Company {
protected:
    TemporaryFolder lists;
};

TEST_F(NationalLists, AnEmptyListIsFilledOnceFromTheColumnsItKnows)
{
    writeFile(lists.path / "siruta.csv",
              "cod_siruta,nume,cod_judet,cod_sup,nivel\n11,JUDEȚUL X,1,,1\n25,SAT,1,11,3\n");
    writeFile(lists.path / "caen_rev2.csv", "cod,den,proc2,proc3\n0111,\"Grau, orz\",0.275,\n");
    writeFile(lists.path / "caen_rev3.csv", "cod,den\n0111,Alt nume\n6210,Programe\n");
    loadNationalLists(db(), user, lists.path);
    writeFile(lists.path / "siruta.csv", "cod_siruta,nume\n99,ALT SAT\n");
    loadNationalLists(db(), user, lists.path);

    Texts rows;
    for (const Localitati& row : db().select<Localitati>())
        rows.push_back(cat(row.cod_siruta, " ", row.nume, " ", row.cod_sup));
    for (const Caenl& row : db().select<Caenl>())
        rows.push_back(cat(row.cod, " ", row.den, " ", row.proc2, " ", row.proc3));
    EXPECT_EQ(rows, (Texts{"11 JUDEȚUL X 0", "25 SAT 11", "0111 Grau, orz 0.275 0.000",
                           "6210 Programe 0.000 0.000"}));
    EXPECT_EQ(user.messages, Texts());
}

TEST_F(NationalLists, AFaultyFileIsReportedAndSparesTheOthers)
{
    writeFile(lists.path / "cor.csv", "cod;nume\n111101;primar\n");
    writeFile(lists.path / "siruta.csv", "cod_siruta,nume\n25,SAT\ndoi,ALT SAT\n");
    writeFile(lists.path / "caen_rev1.csv", "cod,descriere,tarif\n7221,Programe,0.5\n");
    loadNationalLists(db(), user, lists.path);

    ASSERT_EQ(user.messages.size(), 2u);
    EXPECT_TRUE(has(user.messages[0], "cor.csv nu a putut fi incarcat: prima linie nu are coloana \"cod\"."));
    EXPECT_TRUE(has(user.messages[1], "siruta.csv nu a putut fi incarcat: linia 3 "));
    EXPECT_FALSE(db().exists<Cor>() || db().exists<Localitati>());
    EXPECT_EQ(db().count<Caen>(), 1);
}

// Such a file would be read once and stay wrong: names left blank, letters that the declarations
// turn into blanks.
TEST_F(NationalLists, AFileWithoutItsColumnsOrNotInUtf8LoadsNothing)
{
    writeFile(lists.path / "cor.csv", "cod,denumire\n111101,primar\n");
    writeFile(lists.path / "siruta.csv", "cod_siruta,nume\n25,SAT\n26,T\xC2RGU\n");
    writeFile(lists.path / "caen_rev2.csv", "\xEF\xBB\xBF"
                                            "cod,den\n0111,Grâu\n");
    loadNationalLists(db(), user, lists.path);

    EXPECT_EQ(
        user.messages,
        (Texts{
            "Nomenclatorul " + (lists.path / "cor.csv").string() +
                " nu a putut fi incarcat: prima linie nu are coloana \"nume\". Nu s-a incarcat nimic din el.",
            "Nomenclatorul " + (lists.path / "siruta.csv").string() +
                " nu a putut fi incarcat: nu este scris in UTF-8 (linia 3). Salvati-l cu codificarea "
                "UTF-8. Nu s-a incarcat nimic din el."}));
    EXPECT_FALSE(db().exists<Cor>() || db().exists<Localitati>());
    EXPECT_EQ(db().select<Caenl>().at(0).den, "Grâu");

    // Mended, they load at the next start.
    writeFile(lists.path / "cor.csv", "cod,nume\n111101,primar\n");
    writeFile(lists.path / "siruta.csv", "cod_siruta,nume\n25,SAT\n26,TÂRGU\n");
    loadNationalLists(db(), user, lists.path);
    EXPECT_EQ(db().count<Cor>(), 1);
    EXPECT_EQ(db().select<Localitati>().at(1).nume, "TÂRGU");
}

} // namespace
} // namespace brv::test

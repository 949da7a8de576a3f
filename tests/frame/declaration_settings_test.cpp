#include "support/desk.h"

namespace brv::test {

using DeclarationSettings = Desk;

TEST_F(DeclarationSettings, FoldersEndInASlashAndAnEmptiedBoxChangesNothing)
{
    start();
    const std::string exportFolder = capp.dirdisc;
    choose("Intretinere/f. Setari declaratii");
    type("Director declaratii", " ");
    type("Director D112", " /srv/d112 ");
    type("Soft validare J", "/opt/dist/v.jar");
    screenshot("dirdisc");
    press("OK");

    EXPECT_EQ(capp.dirdisc, exportFolder);
    EXPECT_EQ(capp.dir112, "/srv/d112/");
    EXPECT_EQ(office.setting("dir112"), "/srv/d112/");
    EXPECT_EQ(office.setting("valid112"), "/opt/dist/v.jar");
}

TEST_F(DeclarationSettings, NameTemplatesMustDiffer)
{
    start();
    choose("Intretinere/h. Format nume fisiere");
    EXPECT_EQ(shown("exemplu"), "cm1_12345674_202503_CJ");
    screenshot("formnume");
    type("Nume fisier 1", "A1");
    for (const char* refused : {"a1 ", " "}) {
        type("Nume fisier 2", refused);
        press("Corect");
        EXPECT_EQ(answer(), "Denumirile nu pot fi goale sau egale !");
    }
    type("Nume fisier 2", "b_&");
    press("Corect");
    EXPECT_EQ(note(), "Setarile au fost salvate");
    EXPECT_EQ(capp.numefis1, "A1");
    EXPECT_EQ(office.setting("numef2"), "b_&");
}

} // namespace brv::test

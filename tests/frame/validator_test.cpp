#include "frame/validator.h"

#include "support/company.h"
#include "support/java_stand_in.h"

namespace brv::test {

class ValidatorStart : public testing::Test {
protected:
    JavaStandIn java;
    ScriptedUser user;
    brv::Setup setup = {.softj = java.jar.string()};
};

TEST_F(ValidatorStart, PreselectsTheKindAndPassesTheFileAsOneArgument)
{
    const std::string file = "/C:\\Ștefan/d112 $(x) \"A\".xml";
    writeFile(java.settings, "#defFolder=\xBA\ndefFolder=old\r\nDEFFOLDER=kept\r\ntipDeclaratie=D100\r\n");
    EXPECT_EQ(openDeclJava(setup, user, file, "D205"), Validator::Started);
    EXPECT_EQ(java.call(), (Texts{java.jar.parent_path(), "-jar", java.jar, file}));
    EXPECT_EQ(readFile(java.settings),
              "#defFolder=\xBA\r\ndefFolder=/C\\:\\\\Ștefan\r\nDEFFOLDER=kept\r\ntipDeclaratie=D205\r\n");
}

// Else its window offers the kind of its last run.
TEST_F(ValidatorStart, NamesTheKindWhereTheSettingsLackIt)
{
    const struct {
        const char *before, *after;
    } cases[] = {
        {"#D112\r\n_D112=optiune standard\r\n", "#D112\r\n_D112=optiune standard\r\ntipDeclaratie=D112\r\n"},
        {"_D112=optiune standard", "_D112=optiune standard\r\ntipDeclaratie=D112\r\n"},
        {"", "tipDeclaratie=D112\r\n"},
    };
    for (const auto& c : cases) {
        writeFile(java.settings, c.before);
        EXPECT_EQ(openDeclJava(setup, user, "/d.xml", "D112"), Validator::Started);
        EXPECT_EQ(readFile(java.settings), c.after) << c.before;
    }
    std::filesystem::remove(java.settings);
    EXPECT_EQ(openDeclJava(setup, user, "/d.xml", "D112"), Validator::Started);
    EXPECT_EQ(readFile(java.settings), "tipDeclaratie=D112\r\n");
}

TEST_F(ValidatorStart, AddsNoKeyAndSaysWhenJavaIsMissing)
{
    writeFile(java.settings, "tipDeclaratie=D100");
    java.uninstallJava();
    EXPECT_EQ(openDeclJava(setup, user, "/d.xml", "D112"), Validator::WouldNotStart);
    EXPECT_EQ(readFile(java.settings), "tipDeclaratie=D112");

    setup.softj = java.jar.parent_path();
    EXPECT_EQ(openDeclJava(setup, user, "/d.xml", "D112"), Validator::NotInstalled);
    EXPECT_EQ(user.messages, Texts{"Softul de validare nu a putut fi pornit!"});
}

} // namespace brv::test

#include "platform/formats/dbase.h"
#include "reports/banks/bank_run.h"
#include "support/desk.h"
#include "tables/arhiva.h"
#include "tables/contpers.h"

#include <QWidget>

namespace brv::test {
namespace {

const std::string brdIban = "RO11BRDE0000000000000001", otherIban = "RO22BTRL0000000000000002";

struct BankFiles : Desk {
    BankFiles()
    {
        office.dirdisc = exported.path.string() + "/";
        pay("ȘERBAN \"X\"", otherIban, 500, 2100);
        pay("POP", brdIban, 7, 1500);
        pay("POP", brdIban, 0, 300, "CF");
        pay("ALBU", "123/456", 200, 900);
        pay("FARA CONT", "", 100, 800);
        pay("DATOR", otherIban, 0, -50);
    }

    /// The archive has twice the advance of `sal`, which shows which of them was read.
    void pay(const char* name, const std::string& account, int advance, int rest, const char* kind = "CM")
    {
        const Sal person = hire(5000, [&](Sal& row) {
            row.nume = name;
            row.cnp = "1800101120011";
            row.cm = kind;
            row.avans = advance;
            row.premii = advance / 100;
        });
        Arhiva1 archived{person, 2025, 3};
        archived.rowid = 0;
        archived.avans = advance * 2;
        archived.mspssn = 10;
        archived.restpl = rest;
        store(archived);
        store(Contpers{.coda = person.coda, .cont = account});
    }

    void run(Bank bank, PaymentKind kind = PaymentKind::RestToPay)
    {
        order.bank = bank;
        order.kind = kind;
        order.copy = true;
        user.messages.clear();
        user.answers = {Answer::Yes};
        payThroughBank(office, user, order, [&](const Path& file) { edited = file; });
    }

    void installBrdPrograms()
    {
        for (const char* program : {"gcs_brd.exe", "vcs_brd.exe"}) {
            writeFile(brd.path / program, cat("#!/bin/sh\necho ", program, " >> ran\n"));
            permissions(brd.path / program, std::filesystem::perms::owner_all);
        }
    }

    std::string table(const std::string& name) const
    {
        return python("import dbfread, sys\nfor r in dbfread.DBF(sys.argv[1]): print(*r.values(), sep='|')",
                      {exported.path / name});
    }

    std::string sheet() const
    {
        const std::string cells = python(R"(import openpyxl, sys
s = openpyxl.load_workbook(sys.argv[1]).active
print(s.title)
for r in s.values: print(*[repr(c) for c in r if c is not None]))",
                                         {user.opened.back()});
        remove(user.opened.back());
        return cells;
    }

    TemporaryFolder exported, brd;
    Path edited;
    PaymentOrder order{.month = {2025, 3},
                       .brdFolder = brd.path.string() + "\\",
                       .companyCode = " 123 ",
                       .documentType = "OP",
                       .documentNumber = 41,
                       .documentDate = {2025, 4, 9}};
};

TEST_F(BankFiles, BrdGetsItsFileAndRunsItsPrograms)
{
    EXPECT_EQ(refusalOf([&] { run(Bank::Brd); }), "Setati directorul BRD !");
    EXPECT_EQ(proposedPaymentOrder(office).bank, Bank::Brd);
    // The pay of the working month is paid out in the next one: the calendar's month would be wrong.
    EXPECT_EQ(proposedPaymentOrder(office).month, office.month);

    installBrdPrograms();
    run(Bank::Brd);
    EXPECT_EQ(readFile(brd.path / "agent.txt"), "000000000000123RON12504090000032\r\n"
                                                "RO11BRDE00000000000000010000000150000\r\n"
                                                "00000000000012300000001500001250409");
    EXPECT_EQ(user.messages.at(1), "Generare fisier reusita :    1 angajati,     1500.00 lei");
    EXPECT_EQ(user.messages.back(), "Fisierul a fost scris in:\n" + (brd.path / "agent.txt").string());
    EXPECT_EQ(readFile(brd.path / "ran"), "gcs_brd.exe\nvcs_brd.exe\n");
    EXPECT_EQ(proposedPaymentOrder(office).brdFolder, brd.path.string());

    user.chosenFile = brd.path / "ran";
    run(Bank::Brd, PaymentKind::Advance);
    EXPECT_TRUE(has(*readFile(brd.path / "agent.txt"), brdIban + "0000000000700\r\n"));
    EXPECT_TRUE(isFile(exported.path / "ran"));

    remove(brd.path / "vcs_brd.exe");
    EXPECT_EQ(refusalOf([&] { run(Bank::Brd); }), "Programul bancii vcs_brd.exe nu a putut fi pornit !");
}

TEST_F(BankFiles, WhatCannotBeWrittenWholeIsNotWritten)
{
    installBrdPrograms();
    Sal rich = contract(2);
    rich.avans = 100'000'000'000;
    store(rich);
    EXPECT_TRUE(has(refusalOf([&] { run(Bank::Brd, PaymentKind::Advance); }), "nu incape"));
    order.companyCode = "1234567890123456";
    EXPECT_EQ(refusalOf([&] { run(Bank::Brd); }), "Cod firma prea lung !");
    order.month = {2005, 9};
    EXPECT_EQ(refusalOf([&] { run(Bank::Brd); }), "Formatul BRD dinainte de 10/2005 nu este disponibil !");
    EXPECT_FALSE(isFile(brd.path / "agent.txt"));

    office.dirdisc += "lipsa/";
    EXPECT_EQ(refusalOf([&] { run(Bank::AlphaBank); }), "Fisierul nu a putut fi scris!");
    EXPECT_TRUE(order.copy);
}

TEST_F(BankFiles, TextFilesHaveTheirColumns)
{
    run(Bank::BancPost);
    EXPECT_EQ(readFile(exported.path / "restplb.txt"),
              "\"ALBU ION                 \" \"1800101120011   \"  \"123/456                 \" 900\r\n"
              "\"\xAA"
              "ERBAN  X  ION           \" \"1800101120011   \"  \"RO22BTRL0000000000000002\" 2100\r\n"
              "\"                         \" \"                \"  \"TOTAL                   \" 3000\r\n");
    EXPECT_EQ(edited, office.folder / "restplb.txt");
    EXPECT_FALSE(order.copy);

    run(Bank::AlphaBank, PaymentKind::Premiums);
    EXPECT_EQ(readFile(exported.path / "almalpha.txt"),
              "123        20250409123/456                    2AVANS                 \r\n"
              "123        20250409RO22BTRL00000000           5AVANS                 \r\n");
}

TEST_F(BankFiles, TablesAreReadByAnotherReader)
{
    const std::string today = cat(Date::today().yyyymmdd());
    const std::string serban = "ŞERBAN \"X\" ION";
    const struct {
        Bank bank;
        std::string file, rows;
    } cases[] = {
        {Bank::RaiffeisenHuedin, cat("pl", today.substr(6), today.substr(4, 2), today.substr(2, 2), ".dbf"),
         cat("123/456|ALBU ION|90000\n", otherIban, "|", serban, "|210000\n")},
        {Bank::RaiffeisenCluj, "sursa.dbf", cat("123/456|90000\n", otherIban, "|210000\n|300000\n")},
        {Bank::Bcr, "fcard.dbf",
         cat("123|123/456|900|C|", today, "|00|0\n123|", otherIban, "|2100|C|", today, "|00|0\n")},
        {Bank::Romaneasca, "banca.dbf",
         cat("1|ALBU ION|1800101120011|123/456|90000\n2|", serban, "|1800101120011|", otherIban,
             "|210000\n")},
        {Bank::Transilvania, "model.dbf",
         cat("41|09/04/25|OP|123|123/456|900|LICHIDARE LUNA MARTIE ANUL 2025\n41|09/04/25|OP|123|", otherIban,
             "|2100|LICHIDARE LUNA MARTIE ANUL 2025\n")},
        {Bank::TransilvaniaDbf, "card.dbf",
         cat("ALBU ION|123/456|1800101120011|900|ALBU ION\n", serban, "|", otherIban, "|1800101120011|2100|",
             serban, "\n")},
    };
    for (const auto& c : cases) {
        run(c.bank);
        EXPECT_EQ(table(c.file), c.rows);
    }
    ASSERT_EQ(user.printouts.size(), 5);
    for (const auto& printout : user.printouts)
        EXPECT_TRUE(has(printout.text, "TOTAL 3.000"));
}

TEST_F(BankFiles, June2005IsPaidInNewLeiWhereTheBankAsked)
{
    pay("VECHI", "9", 1'234'567, 0);
    order.month = {2005, 6};
    run(Bank::Transilvania, PaymentKind::Advance);
    EXPECT_TRUE(has(table("model.dbf"), "|9|123.46|AVANS LUNA IUNIE ANUL 2005"));
    run(Bank::RaiffeisenCluj, PaymentKind::Advance);
    EXPECT_TRUE(has(table("sursa.dbf"), "9|12346\n|12353\n"));
}

TEST_F(BankFiles, WorkbooksReadTheArchive)
{
    run(Bank::Romexterra, PaymentKind::Advance);
    EXPECT_EQ(sheet(), cat("op\n'Formular tip' 'OPSS'\n\n'Nr OP' 'Data (zz.ll.aaaa)' 'Suma' 'Cont Plata' "
                           "'Beneficiar' 'Cont Beneficiar' 'Cod Banca Beneficiar' 'Explicatie'\n"
                           "41 '09.04.2025' 400 '123' 'ALBU ION' '123/456' 'Avans Martie 2025'\n"
                           "42 '09.04.2025' 14 '123' 'POP ION' '",
                           brdIban, "' 'Avans Martie 2025'\n43 '09.04.2025' 1000 '123' 'ȘERBAN \"X\" ION' '",
                           otherIban, "' 'Avans Martie 2025'\n"));
    EXPECT_EQ(proposedPaymentOrder(office).documentNumber, 41);

    run(Bank::Ing);
    EXPECT_EQ(user.opened.back(), exported.path / "ing_EXEMPLUSRL_202503.xlsx");
    EXPECT_EQ(user.messages.back(), "Fisierul a fost scris in:\n" + user.opened.back().string());
    EXPECT_EQ(sheet(), cat("Foaie1\n'POP ION' '", brdIban, "' 1500 'Salariu Martie 2025'\n'POP ION' '",
                           brdIban, "' 300 'Salariu Martie 2025'\n'ȘERBAN \"X\" ION' '", otherIban,
                           "' 2100 'Salariu Martie 2025'\n"));
    order.withNetPremiums = true;
    run(Bank::Ing, PaymentKind::Advance);
    EXPECT_TRUE(has(sheet(), cat("' 24 'Avans Martie 2025'\n'POP ION' '", brdIban, "' 10 ")));

    user.desktopOpensFiles = false;
    run(Bank::Ing, PaymentKind::Premiums);
    EXPECT_TRUE(has(user.messages.back(), user.opened.back().string()));
    EXPECT_EQ(sheet(), "Foaie1\n");
}

// The fixture owes 2100, 1500 (BRD), 300 (BRD, CF), 900 and 800 (no account) of its rest to pay: 5600.
TEST_F(BankFiles, NobodyOwedIsLeftOutInSilence)
{
    installBrdPrograms();
    const struct {
        Bank bank;
        PaymentKind kind;
        std::string notice;
    } cases[] = {
        {Bank::Romaneasca, PaymentKind::RestToPay,
         "Fisierul nu cuprinde 3 persoane din 5:\nFARA CONT ION  800 lei  (fara cont)\n"
         "POP ION  1.500 lei  (contul este la BRD)\nPOP ION  300 lei  (contul este la BRD)\n\n"
         "Total in fisier: 3.000 lei, din 5.600 lei rest de plata pe statul de plata."},
        {Bank::Brd, PaymentKind::RestToPay,
         "Fisierul nu cuprinde 4 persoane din 5:\nALBU ION  900 lei  (contul nu este la BRD)\n"
         "FARA CONT ION  800 lei  (fara cont)\nPOP ION  300 lei  (contract CF, nu CM)\n"
         "\u0218ERBAN \"X\" ION  2.100 lei  (contul nu este la BRD)\n\n"
         "Total in fisier: 1.500 lei, din 5.600 lei rest de plata pe statul de plata."},
        {Bank::Ing, PaymentKind::RestToPay,
         "Fisierul nu cuprinde 2 persoane din 5:\nALBU ION  900 lei  (contul nu este un IBAN RO de 24 de "
         "caractere)\nFARA CONT ION  800 lei  (fara cont)\n\n"
         "Total in fisier: 3.900 lei, din 5.600 lei rest de plata pe statul de plata."},
        // The current inputs: premiums are a hundredth of the advances 500, 7, 200 and 100.
        {Bank::AlphaBank, PaymentKind::Premiums,
         "Fisierul nu cuprinde 1 persoana din 3:\nFARA CONT ION  1 lei  (fara cont)\n\n"
         "Total in fisier: 7 lei, din 8 lei premii."},
    };
    for (const auto& c : cases) {
        user.answers = {Answer::No};
        order.bank = c.bank, order.kind = c.kind;
        remove(brd.path / "agent.txt");
        payThroughBank(office, user, order, {});
        EXPECT_EQ(user.messages.back(), c.notice + "\n\nScrieti fisierul fara ei ?") << int(c.bank);
        EXPECT_TRUE(std::filesystem::is_empty(exported.path)) << int(c.bank);
        EXPECT_FALSE(isFile(brd.path / "agent.txt"));
    }

    // A long list names fifteen and sums the others.
    for (int i = 1; i <= 14; ++i)
        pay(cat("Z", zeroFata(i, 2)).c_str(), "", 0, 10);
    user.answers = {Answer::No};
    order.bank = Bank::Romaneasca, order.kind = PaymentKind::RestToPay;
    payThroughBank(office, user, order, {});
    EXPECT_TRUE(has(user.messages.back(), "\nZ12 ION  10 lei  (fara cont)\nsi inca 2 cu 20 lei\n\n"
                                          "Total in fisier: 3.000 lei, din 5.740 lei"));
}

TEST_F(BankFiles, AnAccountTypedInTheWindowIsPaid)
{
    hire(5000, [](Sal& row) {
        row.nume = "ABRUDAN";
        row.avans = 50;
    });
    start();
    capp.dirdisc = office.dirdisc;
    choose("Diverse/a. Card Bancar");
    EXPECT_FALSE(isEnabled("txtDocN"));
    press("Romexterra");
    EXPECT_TRUE(isEnabled("txtDocN"));
    screenshot("cardb");

    press("Conturi Personale");
    typeCell("conturi", 0, 2, "ro33ingb0000000000000003");
    const std::string warning = answer();
    EXPECT_TRUE(has(warning, "RO33INGB0000000000000003 (ABRUDAN")) << warning;
    EXPECT_TRUE(has(warning, "nu este un IBAN corect")) << warning;
    screenshot("conturi-personale");
    const QWidget* accounts = find("conturi")->window();
    EXPECT_NE(accounts->minimumSize(), accounts->maximumSize())
        << "a grid shows more rows in a larger window";
    press("Iesire");

    press("BancPost");
    tick("Copiere pe discheta");
    press("Lista");
    screenshot("cardb-omisi");
    EXPECT_EQ(answer("Da"), "Fisierul nu cuprinde 2 persoane din 5:\nFARA CONT ION  100 lei  (fara cont)\n"
                            "POP ION  7 lei  (contul este la BRD)\n\nTotal in fisier: 750 lei, din 857 lei "
                            "avansuri.\n\nScrieti fisierul fara ei ?");
    screenshot("bancpost");
    typeOn("X");
    press("Iesire");
    answer("Da");
    screenshot("cardb-scris");
    EXPECT_EQ(answer(), cat("Fisierele au fost scrise in:\n", (office.folder / "avansb.txt").string(), "\n",
                            (exported.path / "avansb.txt").string()));
    const std::string file = readFile(exported.path / "avansb.txt").value_or("");
    EXPECT_TRUE(file.starts_with("X\"ABRUDAN"));
    EXPECT_TRUE(has(file, "\"RO33INGB0000000000000003\" 50\r\n"));
    EXPECT_TRUE(file.ends_with("\" 750\r\n"));
    EXPECT_EQ(shown("chkDisk"), "0");
}

} // namespace
} // namespace brv::test

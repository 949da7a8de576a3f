#include "app/ordinary_company.h"
#include "d112/cross_checks.h"
#include "payroll/archive/closing.h"
#include "personnel/employee_desk.h"
#include "platform/iban.h"
#include "platform/report/report.h"
#include "tables/arhiva.h"
#include "tables/months.h"

// Twelve months across the new minimum wage of January 2025, worked only through the windows.
namespace brv::test {
namespace {

constexpr Month firstMonth = {2024, 7}, lastMonth = {2025, 6};
constexpr int foundingStaff = 20;
// The holiday comes after the three months on which its pay rests.
constexpr Month holiday = {2024, 10}, departure = {2024, 10}, arrival = {2024, 11}, newLaw = {2025, 1},
                illness = {2025, 2};

/// Those to whom something happens come first in the alphabet, and have the codes 1 to 5.
const std::string onMinimumWage = "ALBU", onHoliday = "BARBU", ill = "CRISAN", leaver = "DINU",
                  steady = "ENE";
const std::string newcomer = "ZAMFIR";

Number amountIn(const std::string& text)
{
    return Number::leading(replaceAll(text, " ", ""));
}

std::string printedRow(std::initializer_list<Number> amounts)
{
    std::string row;
    for (const Number& amount : amounts)
        row += " " + printed(amount);
    return row;
}

struct AYear : EmployeeDesk {
    void inEmployeeWindow(const std::function<void()>& work)
    {
        choose("Actualizare/1. Personal/1. General");
        if (staff == 0)
            answer();
        work();
        press("Iesire");
        ASSERT_EQ(front(), "");
    }

    void change(const std::string& surname, const std::function<void()>& edit)
    {
        inEmployeeWindow([&] {
            for (int step = 0; step < foundingStaff && shown("nume") != surname; ++step)
                key("Ctrl+PgDown");
            edit();
            save();
        });
    }

    void enrol(const std::string& surname, int wage, Date hired)
    {
        if (staff++ > 0)
            key("Ctrl+N");
        type("nume", surname);
        type("prenume", "ION");
        type("cnp", ordinaryCnp(staff));
        pick("locm", "1  ");
        pick("imp_co", "C");
        type("retrib", cat(wage));
        type("data_ang", hired.text());
        save();
    }

    void openAccountsFrom(int firstRow)
    {
        choose("Diverse/a. Card Bancar");
        press("Conturi Personale");
        for (int row = firstRow; row < std::ssize(rowsOf("conturi")); ++row)
            typeCell("conturi", row, 2, ibanOf("RO", "BTRL" + zeroFata(row, 16)));
        press("Iesire");
        press("Iesire");
    }

    void hireTheFounders()
    {
        inEmployeeWindow([&] {
            const Date hired = firstMonth.first();
            enrol(onMinimumWage, 3700, hired);
            type("cad2", "300");
            save();
            for (const std::string& surname : {onHoliday, ill, leaver, steady})
                enrol(surname, 7000, hired);
            while (staff < foundingStaff)
                enrol(cat("POP", std::string(1, char('A' + staff))), 3900 + 217 * staff, hired);
        });
        openAccountsFrom(0);
    }

    void openMonth()
    {
        choose("Intretinere/9. Luna prelucrata");
        pick("Luna", entries("Luna").at(month.month - 1));
        pick("Anul", cat(month.year));
        press("Corect");
        answer("Da");
        for (const char* opening :
             {"Diverse/3. Deschidere luna avans", "Diverse/2. Deschidere luna lichidare"}) {
            choose(opening);
            answer("Da");
        }
    }

    void changeTheStaff()
    {
        if (month == firstMonth)
            hireTheFounders();
        if (month == departure)
            change(leaver, [&] { type("data_plec", "15/10/2024"); });
        if (month == departure + 1)
            change(leaver, [&] {
                key("Ctrl+Del");
                answer("Da");
            });
        if (month == arrival) {
            inEmployeeWindow([&] { enrol(newcomer, 6300, {2024, 11, 18}); });
            openAccountsFrom(foundingStaff - 1);
        }
        if (month == newLaw)
            change(onMinimumWage, [&] { type("retrib", "4050"); });
    }

    void takeOffDays(int days) { type("oel", (amountIn(shown("oel")) - 8 * days).text()); }

    void enterTheTime()
    {
        // The automatic timesheet fills only the days of the leaver and the newcomer's contracts.
        choose("Diverse/e. Pontaj automat");
        change(onMinimumWage, [&] { type("cad2", "300"); });
        if (month == holiday)
            change(onHoliday, [&] {
                type("zco", "5");
                takeOffDays(5);
            });
        if (month == illness)
            change(ill, [&] {
                press("Concedii Medicale");
                press("adaugaCertificat");
                for (const auto& [field, text] : {std::pair("data2", "03022025"),
                                                  {"data", "03022025"},
                                                  {"data3", "12022025"},
                                                  {"serie", "CCMAA"},
                                                  {"numar", "101"},
                                                  {"cod_urg1", "512"}})
                    type(field, text);
                press("Iesire");
                takeOffDays(8);
            });
    }

    void payAdvancesAndCalculate()
    {
        choose("Actualizare/1. Personal/3. Recalculare coeficient");
        answer("Da");
        choose("Diverse/5. Calcul avans");
        type("Procent avans din", "15");
        press("Calcul");
        press("Iesire");

        choose("Actualizare/3. Calcul");
        press("Calculeaza");
        if (front() == "frmPreview")
            ADD_FAILURE() << printout();
        answer("Da");
        press("Iesire");
    }

    Element declaration()
    {
        choose("Diverse/j. Declaratia 112");
        tick("chkValidare", false);
        press("Corect");
        press("Iesire");
        return readXml(
            cat(capp.dir112, "d112_", month.year, "_", zeroFata(month.month, 2), "_12345674_EXEMPLUSRL.xml"));
    }

    Number paidByBank(const char* kind)
    {
        choose("Diverse/a. Card Bancar");
        press("BancPost");
        press(kind);
        type("spnLuna", cat(month.month));
        type("spnAn", cat(month.year));
        press("Lista");
        EXPECT_TRUE(answer("Da").starts_with("Fisierul "));
        const Number total = amountIn(split(trim(shown("text")), ' ').back());
        press("Iesire");
        EXPECT_TRUE(answer().starts_with("Fisierul a fost scris in:\n"));
        press("Iesire");
        return total;
    }

    /// Credit less debit, by account.
    std::map<std::string, Number> noteBalances()
    {
        choose("Diverse/g. Note Contabile");
        press("Nota");
        std::map<std::string, Number> balances;
        for (const std::string& line : rowsOf("linii")) {
            const Texts cells = split(line, '|');
            balances[cells.at(1)] -= amountIn(cells.at(3));
            balances[cells.at(2)] += amountIn(cells.at(3));
        }
        press("Iesire");
        press("Iesire");
        return balances;
    }

    std::string paySheetTotals()
    {
        choose("Liste/a. Stat de plata/2. Direct/2. Scurt");
        press("Corect");
        std::string text;
        while (front() == "frmPreview")
            text += printout();
        press("Iesire");
        const auto line = text.find("TOTAL GENERAL");
        return text.substr(line, text.find('\n', line) - line);
    }

    void expectTheOutputsToAgree()
    {
        const Element d112 = declaration();
        EXPECT_EQ(brokenCrossChecks(d112, capp.zilel), Texts());
        EXPECT_EQ(std::ssize(d112.all("asigurat")), foundingStaff);
        std::map<int, Number> due;
        for (const Element* obligation : d112.all("angajatorA"))
            due[(*obligation)["A_codOblig"].toInt()] = (*obligation)["A_datorat"];
        const Number cas = due[412], cass = due[432], tax = due[602];
        const Number advance = paidByBank("Avans"), rest = paidByBank("Lichidare"), net = advance + rest;

        const std::string totals = paySheetTotals();
        EXPECT_TRUE(has(totals, printedRow({net + tax + cass + cas})));
        EXPECT_TRUE(has(totals, printedRow({cas, cass})));
        EXPECT_TRUE(has(totals, printedRow({tax, net, advance, rest})));

        auto booked = noteBalances();
        EXPECT_EQ(booked["4315"], cas);
        EXPECT_EQ(booked["4316"], cass);
        EXPECT_EQ(booked["444"], tax);
        EXPECT_EQ(booked["436"], due[480]);
        EXPECT_EQ(booked["421"] + booked["423"], rest);
    }

    void closeAndSave()
    {
        choose("Intretinere/k. Validare state de plata");
        press("Valideaza");
        press("Iesire");
        choose("Intretinere/5. Salvare date");
        EXPECT_TRUE(isClosed(db(), office.soc, month));
        EXPECT_TRUE(isFile(office.companyFolder() / month.mmyyyy() / "luna.db"));
    }

    void payDividends()
    {
        choose("Actualizare/9. Alte venituri D205");
        press("Adauga");
        pick("tipv", "08. Venituri din dividende");
        type("baza", "10000");
        type("imp", "1000");
        press("Salveaza");
        press("OK");
    }

    Arhiva1 archived(int coda, Month of) const
    {
        return db().first<Arhiva1>(inMonth(of).is("coda", coda)).value();
    }

    /// Worked out by hand.
    void expectTheLawsFigures() const
    {
        const auto net = [&](int coda, Month of) {
            return archived(coda, of).restpl + archived(coda, of).avans;
        };
        for (Month of = firstMonth; of <= lastMonth; of = of + 1) {
            EXPECT_EQ(net(1, of), of < newLaw ? 2363 : 2574);
            // 7000 less 1750, 700 and 455.
            EXPECT_EQ(net(5, of), 4095);
        }
        // 11 of 23 days, and 10 of 21.
        EXPECT_EQ(archived(4, departure).salbrut, 3348);
        EXPECT_EQ(archived(21, arrival).salbrut, 3000);
        EXPECT_EQ(db().count<Arhiva1>(where("coda = 4")), 4);
        EXPECT_EQ(archived(2, holiday).zco, 5);
        EXPECT_EQ(archived(3, illness).zcmfp + archived(3, illness).zcmcas, 8);
    }

    void expectTheYearlyDocuments()
    {
        choose("Liste/n. Fise fiscale / Declaratia 205");
        pick("cboAn1", "2025");
        press("Corect");
        EXPECT_EQ(readXml(Path(opened().back()).replace_extension("xml")).sum("Timp"), 1000);

        pick("cboTip", "Fisa personal");
        pick("cboNume", steady);
        tick("chkCosturi");
        press("Corect");
        const std::string certificate = readFile(opened().back()).value();
        EXPECT_TRUE(has(certificate, cat(12 * 7000)));
        EXPECT_TRUE(has(certificate, cat(12 * 455)));
        press("Iesire");
    }

    Month month;
    int staff = 0;
};

TEST_F(AYear, EveryMonthsOutputsAgree)
{
    start();
    for (month = firstMonth; month <= lastMonth && !HasFailure(); month = month + 1) {
        SCOPED_TRACE(month.mmyyyy());
        openMonth();
        changeTheStaff();
        enterTheTime();
        payAdvancesAndCalculate();
        expectTheOutputsToAgree();
        closeAndSave();
    }
    payDividends();
    expectTheLawsFigures();
    expectTheYearlyDocuments();
}

} // namespace
} // namespace brv::test

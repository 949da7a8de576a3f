#include "app/calculation.h"
#include "app/demo_company.h"
#include "app/ordinary_company.h"
#include "app/unattended.h"
#include "frame/menu.h"
#include "frame/printing.h"
#include "frame/ui/mesaj.h"
#include "payroll/dependants.h"
#include "reports/lists/list_choices.h"
#include "support/desk.h"
#include "tables/other_incomes.h"
#include "tables/timesheet.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <set>

namespace brv::test {
namespace {

/// The example company, with seven calculated months that end with the given one.
struct FullCompany : Desk {
    void furnish(Month month)
    {
        openDemoCompany(office, month);
        addTheRarerCases();
        Unattended nobody;
        calculateMonth(office, nobody);
        s_coef(office, nobody);
        ASSERT_TRUE(office.salvvar("firma", office.soc));
    }

    void addTheRarerCases()
    {
        Locm inverse = ordinaryWorkplace(4, office.zilel), services = ordinaryWorkplace(5, office.zilel);
        inverse.fel_calc = "I";
        services.tip = "PS";
        store(inverse);
        store(services);
        hire(5000, [](Sal& row) {
            row.locm = 4;
            row.salnet = 3000;
        });
        hire(2000, [](Sal& row) {
            row.locm = 5;
            row.cm = "PS";
        });
        const Sal absent = hire(5000, [&](Sal& row) {
            row.data_ang = office.month.first();
            row.zgol = 15;
            row.zcop12 = row.zinv = 1;
            row.oel -= 17 * 8;
        });
        store(Sal2{.coda = absent.coda, .codp = 1, .nume = "COPIL", .fel = 2, .datai = {2000, 1, 1}});
        store(Pz{.coda = absent.coda, .data = office.month.first(), .ore = "8"});
        store(Alteven{.data = office.month.first(),
                      .cnp = absent.cnp,
                      .tipv = "08",
                      .tipp = 2,
                      .baza = 1000,
                      .imp = 100});
    }

    bool isAnythingOpen() { return QApplication::activeModalWidget() || !front().empty(); }

    /// Declines what is asked and closes what is open.
    void goBack()
    {
        for (int windows = 0; windows < 8 && isAnythingOpen(); ++windows) {
            QWidget* modal = QApplication::activeModalWidget();
            if (front() == "frmPreview") {
                EXPECT_TRUE(has(printout(), "DEMO"));
            } else if (front() == "form_mesaj") {
                const std::string text = shown("lblMesaj");
                EXPECT_NE(modal->windowTitle().toStdString(), "S-a generat o eroare") << text;
                EXPECT_FALSE(contains(text, "nu a putut") || contains(text, "Eroare")) << text;
                answer(contains(text, "?") ? "Nu" : "OK");
            } else if (modal && !modal->objectName().startsWith("frm")) {
                act([=] { modal->close(); });
            } else {
                screenshot("menu_" + front());
                modal ? act([=] { modal->close(); }) : key("Ctrl+Q");
            }
        }
        ASSERT_EQ(front(), "");
    }
};

/// The parameter is a menu of the bar.
struct EveryMenuEntry : FullCompany, testing::WithParamInterface<const char*> {
    std::string pathOf(const Meniu& entry) const
    {
        const std::string name = QString::fromStdString(entry.nume).remove('&').simplified().toStdString();
        const auto parent = db().first<Meniu>(where("cod = ?", entry.parinte));
        return parent ? pathOf(*parent) + "/" + name : name;
    }

    bool enable(const std::string& path)
    {
        for (const int productionMode : {2, 4, 7}) {
            act([=] {
                capp.distr = capp.roluri = true;
                capp.pontaj = productionMode;
                capp.refa();
            });
            if (canChoose(path))
                return true;
        }
        return false;
    }
};

TEST_P(EveryMenuEntry, OpensWithoutAnError)
{
    furnish({2025, 3});
    start();
    for (const Meniu& entry : db().select<Meniu>()) {
        const std::string path = pathOf(entry);
        if (entry.comanda.empty() || !path.starts_with(GetParam()))
            continue;
        SCOPED_TRACE(path);
        if (!enable(path)) {
            ADD_FAILURE() << "cannot be chosen";
            continue;
        }
        act([] { brv::user().note("-"); });
        const std::size_t documents = opened().size();
        choose(path);
        EXPECT_TRUE(isAnythingOpen() || note() != "-" || opened().size() > documents) << "did nothing";
        ASSERT_NO_FATAL_FAILURE(goBack());
        // Whoever does not log on again has left the program.
        if (entry.comanda == "logon" && !isRunning())
            start();
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryMenuEntry,
                         testing::Values("Actualizare", "Productie", "Diverse", "Liste", "Intretinere"));

/// Agrees to everything, and keeps the pages that it is shown.
struct Onlooker : Unattended {
    void preview(const Document& document, const std::string&) override { pages += textOf(document); }

    std::string pages;
};

/// The parameter is a month: each generation of the law has forms of its own.
struct EveryList : FullCompany, testing::WithParamInterface<int> {
    enum ListNumber {
        Summary = 6,
        HealthList = 12,
        HealthDeclaration = 14,
        PaymentOrders = 17,
        LabourDeclaration,
        LeaveDeclaration = 20,
        Commission,
        FirstSupportScheme = 24
    };

    std::set<Path> files() const
    {
        std::set<Path> found;
        for (const Path& file : std::filesystem::recursive_directory_iterator(office.folder))
            if (isFile(file))
                found.insert(file);
        return found;
    }

    /// The pages and the files together.
    std::string outputOf(ListChoices& choices)
    {
        const std::set<Path> before = files();
        Onlooker onlooker;
        EXPECT_EQ(refusalOf([&] { runList(office, onlooker, choices.kind(), choices.request); }), "");
        for (const Path& file : files()) {
            if (!before.contains(file)) {
                onlooker.pages += readFile(file).value();
                remove(file);
            }
        }
        return onlooker.pages;
    }

    /// The director and the accountant do not count: they sign even an empty list.
    bool namesAnEmployee(const std::string& output) const
    {
        return std::ranges::any_of(db().select<Sal>(where("coda > 2")),
                                   [&](const Sal& row) { return contains(output, row.nume); });
    }

    void run(int number, int option, bool extra)
    {
        ListChoices choices(office, number);
        if (choices.kind().all != ListKind::All::Disabled)
            choices.tickAllWorkplaces(true);
        choices.request.option = option;
        choices.request.extra = extra;
        SCOPED_TRACE(cat(choices.kind().caption, ", option ", option, extra ? ", extra" : ""));
        const std::string output = outputOf(choices);
        const bool holdsOnlyTotals = number == Summary || number == PaymentOrders || number == Commission ||
                                     (number == HealthDeclaration && option == 1);
        if (holdsOnlyTotals)
            EXPECT_TRUE(contains(output, "DEMO") && !contains(output, "Fond de salarii 0")) << output;
        else
            EXPECT_TRUE(namesAnEmployee(output)) << output.substr(0, 600);
    }

    void fileTheOldDeclarations()
    {
        start();
        for (const char* declaration : {"actdm", "actdoc"}) {
            act([&] { capp.doform(declaration, std::optional(office.month)); });
            goBack();
        }
        quit();
    }

    bool isInUse(int number, int option) const
    {
        if (number == HealthList && option == 2)
            return office.month < Month{2007, 10};
        if (number == HealthDeclaration && office.month.year < 2006)
            return false;
        if (std::set<int>{HealthList, HealthDeclaration, LabourDeclaration, LeaveDeclaration, Commission}
                .contains(number))
            return office.month < firstD112;
        return number < FirstSupportScheme || office.month.year == 2020;
    }
};

TEST_P(EveryList, GivesItsOutputWithEveryOption)
{
    furnish({GetParam() / 100, GetParam() % 100});
    if (office.month < firstD112)
        fileTheOldDeclarations();
    for (int number = 1; number <= std::ssize(listKinds()); ++number) {
        const ListKind& kind = listKind(number);
        if (!isInUse(number, 1))
            continue;
        run(number, 1, false);
        if (!kind.options.heading.empty() && isInUse(number, 2))
            run(number, 2, false);
        if (!kind.extra.empty())
            run(number, 1, true);
    }
}

INSTANTIATE_TEST_SUITE_P(Months, EveryList, testing::Values(200209, 200709, 201009, 201609, 202009, 202503));

using EveryLayout = Company;

TEST_F(EveryLayout, IsReadWithoutAFault)
{
    const auto finder = [&](const std::string& name) { return findLayout(office, name); };
    for (const Path& file : std::filesystem::recursive_directory_iterator(sourceFile("layouts")))
        if (file.extension() == ".toml") {
            EXPECT_EQ(refusalOf([&] { layout::load(finder(file.stem()).value(), finder); }), "") << file;
        }
}

} // namespace
} // namespace brv::test

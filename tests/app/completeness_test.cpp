/*
 * Runs the program against an example company and checks that menu entries react, lists give
 * figures, the help names real menu paths and no print layout lies unused or empty. FullCompany
 * adds rare cases to the demo company and calculates its month, so furnish has to come before a
 * menu or a list is tried. The menu test then works through the windows, while ListWalk calls the
 * lists directly and hands them an Onlooker that keeps each previewed page. Layout names travel
 * from the Onlooker to ListWalk's Seen, and the last test merges those of several months before
 * comparing them with the layout files.
 */
#include "app/calculation.h"
#include "app/demo_company.h"
#include "app/ordinary_company.h"
#include "app/unattended.h"
#include "frame/menu.h"
#include "frame/printing.h"
#include "frame/ui/mesaj.h"
#include "inputs/medical/average.h"
#include "inputs/medical/certificates.h"
#include "inputs/medical/reporting.h"
#include "inputs/production/lists.h"
#include "inputs/production/team_shares.h"
#include "payroll/dependants.h"
#include "payroll/month/ticket_list.h"
#include "personnel/employee/documents.h"
#include "personnel/staff_lists.h"
#include "reports/accounting/note.h"
#include "reports/banks/bank_run.h"
#include "reports/lists/list_choices.h"
#include "support/desk.h"
#include "tables/other_incomes.h"
#include "tables/production.h"
#include "tables/timesheet.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>

namespace brv::test {
namespace {

/// The example company, with seven calculated months that end with the given one.
struct FullCompany : Desk {
    void furnish(Month month)
    {
        // The rarer cases are stored before the calculation, so that the month's results cover
        // them as well. The body is a method and not a constructor because ASSERT_TRUE returns
        // from the function it stands in, which a constructor does not allow; CompanyOf calls it
        // from its own.
        openDemoCompany(office, month);
        addTheRarerCases();
        Unattended nobody;
        calculateMonth(office, nobody);
        s_coef(office, nobody);
        ASSERT_TRUE(office.salvvar("firma", office.soc));
    }

    void addTheRarerCases()
    {
        // The codes 4 and 5 come back as locm in the two hires below, so change them together.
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
            // The hours taken off match the days set above: 15 + 1 + 1 = 17 days of 8 hours, 136
            // hours less.
            row.oel -= 17 * 8;
        });
        // The rows below hang on the coda and cnp of the row that hire returns, so the person has
        // to be hired first.
        store(Sal2{.coda = absent.coda, .codp = 1, .nume = "COPIL", .fel = 2, .datai = {2000, 1, 1}});
        store(Pz{.coda = absent.coda, .data = office.month.first(), .ore = "8"});
        store(Alteven{.data = office.month.first(),
                      .cnp = absent.cnp,
                      .tipv = "08",
                      .tipp = 2,
                      .baza = 1000,
                      .imp = 100});
        addProduction(absent.coda);
    }

    /// A product of two phases, made by one person and by a team in which he works.
    void addProduction(int coda)
    {
        // Product A, phase 1, team F1 and this day tie the rows together, and printProduction
        // later asks for the same values. For phase 1 the person's row holds 80 and the team's 90,
        // 170 together, while the Prodzi row holds 150, so the two sides differ.
        const Date day = office.month.first();
        store(Produse{"A", "SCAUN", 15});
        store(Faze{"A", 1, "CROIT", 10});
        store(Faze{"A", 2, "FINISAT", 2});
        store(Formatii{"F1", "MONTAJ"});
        store(Comenzi{"1", "A"});
        store(Pontaje{day, coda, "A", 1, 80});
        store(Pontaj{day, "F1", "A", 1, 90});
        store(Oreform{coda, "F1", day, 8});
        store(Prodzi{day, "A", 1, 150});
    }

    bool isAnythingOpen() { return QApplication::activeModalWidget() || !front().empty(); }

    /// Declines what is asked and closes what is open.
    void goBack()
    {
        // One command may leave several windows on top of each other, so they are taken from the
        // front one at a time. The limit of 8 keeps a window that will not close from holding the
        // test for ever; the assertion after the loop then reports it.
        for (int windows = 0; windows < 8 && isAnythingOpen(); ++windows) {
            QWidget* modal = QApplication::activeModalWidget();
            if (front() == "frmPreview") {
                EXPECT_TRUE(has(printout(), "DEMO"));
            } else if (front() == "form_mesaj") {
                const std::string text = shown("lblMesaj");
                // An error box is known by its title or by its words, and the text goes into the
                // failure message because the box is gone afterwards.
                EXPECT_NE(modal->windowTitle().toStdString(), "S-a generat o eroare") << text;
                EXPECT_FALSE(contains(text, "nu a putut") || contains(text, "Eroare")) << text;
                // A question mark is what tells a question from a notice: the first gets a
                // refusal, so that the command goes no further, the second has only to be
                // acknowledged.
                answer(contains(text, "?") ? "Nu" : "OK");
            } else if (modal && !modal->objectName().startsWith("frm")) {
                act([=] { modal->close(); });
            } else {
                screenshot("menu_" + front());
                // A modal window is closed directly; one that is not modal is left with the
                // program's own shortcut.
                modal ? act([=] { modal->close(); }) : key("Ctrl+Q");
            }
        }
        ASSERT_EQ(front(), "");
    }
};

/// The parameter is a menu of the bar.
struct EveryMenuEntry : FullCompany, testing::WithParamInterface<const char*> {
    // Climbs from the entry to its topmost ancestor and joins the names with slashes, without the
    // ampersand that marks the shortcut letter: "&Salvare" below "&Diverse" gives
    // "Diverse/Salvare". The climb ends where no row has the parent's code, so the rows must not
    // form a circle.
    std::string pathOf(const Meniu& entry) const
    {
        const std::string name = QString::fromStdString(entry.nume).remove('&').simplified().toStdString();
        const auto parent = db().first<Meniu>(where("cod = ?", entry.parinte));
        return parent ? pathOf(*parent) + "/" + name : name;
    }

    // Tries the production modes in turn until the entry can be chosen, since one mode need not
    // offer every entry. The mode that worked stays set, and the caller relies on that when it
    // chooses the path next. False means that none of the three offers it.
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
    // The company has to be complete before the program starts on it.
    furnish({2025, 3});
    start();
    for (const Meniu& entry : db().select<Meniu>()) {
        const std::string path = pathOf(entry);
        // Rows without a command have nothing to run. The path begins with the name of the top
        // menu, so the prefix keeps just the entries of the menu under test.
        if (entry.comanda.empty() || !path.starts_with(GetParam()))
            continue;
        SCOPED_TRACE(path);
        if (!enable(path)) {
            ADD_FAILURE() << "cannot be chosen";
            continue;
        }
        // A known mark replaces the last note, so that any note the command writes shows as a
        // change, even one that repeats an earlier text.
        act([] { brv::user().note("-"); });
        const std::size_t documents = opened().size();
        choose(path);
        // A command counts as working if it leaves a window open, writes a note or opens a
        // document; the number of documents was taken before the choice for this comparison.
        EXPECT_TRUE(isAnythingOpen() || note() != "-" || opened().size() > documents) << "did nothing";
        // A fatal failure inside goBack ends only goBack. The wrapper ends the test too, as a
        // window left open would stand in the way of the entries that follow.
        ASSERT_NO_FATAL_FAILURE(goBack());
        // Whoever does not log on again has left the program.
        if (entry.comanda == "logon" && !isRunning())
            start();
    }
}

// The values are compared with cleaned menu names, without ampersands. A menu added to the bar is
// walked only once its name stands here.
INSTANTIATE_TEST_SUITE_P(Menus, EveryMenuEntry,
                         testing::Values("Actualizare", "Productie", "Diverse", "Liste", "Intretinere"));

using Help = Desk;

// Each menu path that the help names exists, level by level. The number or letter before a level only orders
// the menu, and the help may leave it out.
TEST_F(Help, NamesOnlyMenuEntriesThatExist)
{
    const auto unnumbered = [](const QString& level) {
        // The ampersand goes first because the pattern is tied to the start: "&3. Liste" becomes
        // "3. Liste" and then "Liste". Only a digit or a small letter followed by a full stop
        // counts as numbering.
        return QString(level).remove('&').simplified().remove(QRegularExpression("^[0-9a-z]\\. *"));
    };
    // Keyed by code, so that a parent is found wherever its row stands in the table.
    std::map<int, Meniu> entries;
    for (const Meniu& entry : db().select<Meniu>())
        entries[entry.cod] = entry;
    std::set<QString> paths;
    for (const auto& [code, entry] : entries) {
        QString path = unnumbered(QString::fromStdString(entry.nume));
        // Puts each ancestor in front until a parent code is not in the map. Submenus get a path
        // of their own as well, so the help may name one without going down to a command.
        for (auto parent = entries.find(entry.parinte); parent != entries.end();
             parent = entries.find(parent->second.parinte))
            path = unnumbered(QString::fromStdString(parent->second.nume)) + " > " + path;
        paths.insert(path);
    }

    const QString page =
        QString::fromStdString(readFile(sourceFile("installation/help/brevana.html")).value());
    int named = 0;
    const QChar step(0x203a);
    // Takes bold text that holds the step sign U+203A and passes over other bold words. Excluding
    // "<" keeps a match within one element.
    for (const auto& found :
         QRegularExpression(QString("<b>([^<]*%1[^<]*)</b>").arg(step)).globalMatch(page)) {
        QStringList levels;
        for (const QString& level : found.captured(1).split(step))
            levels << unnumbered(level);
        // The levels are cleaned like the menu's own names, so "Liste › 2. State" is looked up as
        // "Liste > State".
        EXPECT_TRUE(paths.contains(levels.join(" > "))) << found.captured(1).toStdString();
        ++named;
    }
    // Without a minimum, a change in the page's markup that left nothing to match would let the
    // test pass unnoticed.
    EXPECT_GT(named, 20);
}

// A numbered entry of a menu is its number or letter, a full stop, one space and its name, so that the
// names of a menu stand in one column.
TEST_F(Help, NumbersMenuEntriesAlike)
{
    // The first pattern finds the numbered entries, the second demands one space and then a name:
    // "&1. Stat" passes, "&1.Stat" and "&1.  Stat" fail. Entries without a number are not judged.
    const QRegularExpression numbered("^&[0-9a-z]\\."), spaced("^&[0-9a-z]\\. [^ ]");
    int checked = 0;
    for (const Meniu& entry : db().select<Meniu>()) {
        const QString name = QString::fromStdString(entry.nume);
        if (numbered.match(name).hasMatch()) {
            EXPECT_TRUE(spaced.match(name).hasMatch()) << entry.nume;
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

/// The layouts printed so far, and those of them that held a company's figures.
struct Seen {
    void add(const Seen& other)
    {
        printed.insert(other.printed.begin(), other.printed.end());
        filled.insert(other.filled.begin(), other.filled.end());
    }

    // Each filled layout is also a printed one, because preview enters the name in printed first.
    // The last test uses the difference to tell an empty layout from one that was never printed.
    std::set<std::string> printed, filled;
};

/// Agrees to everything, and keeps the pages that it is shown.
struct Onlooker : Unattended {
    explicit Onlooker(const Office& office)
    {
        // The director and the accountant do not count: they sign even an empty list.
        for (const Sal& row : office.db().select<Sal>(where("coda > 2"))) {
            names.push_back(row.nume);
            // An empty string is found in any text, so an empty cnp among the names would make
            // every page seem to name an employee.
            if (!row.cnp.empty())
                names.push_back(row.cnp);
        }
    }

    void preview(const Document& document, const std::string& name) override
    {
        const std::string text = textOf(document);
        pages += text;
        layouts.printed.insert(name);
        // Either sign is enough, since a page of totals names nobody and a list of people may hold
        // no amounts.
        if (namesAnEmployee(text) || holdsAnAmount(text))
            layouts.filled.insert(name);
    }

    bool namesAnEmployee(const std::string& text) const
    {
        return std::ranges::any_of(names, [&](const std::string& name) { return contains(text, name); });
    }

    /// Such as 1.250 or 0,50: what the company's identity and the dates on a page never look like.
    static bool holdsAnAmount(const std::string& text)
    {
        // An amount needs groups of three digits after full stops, or a decimal comma. In
        // 01.03.2025 the group ".202" is followed by another digit, so the word boundary fails and
        // the date does not count. Amounts of zeros alone, such as 0,00, match here but are passed
        // over below.
        static const QRegularExpression amount(R"(\b\d{1,3}(\.\d{3})+(,\d+)?\b|\b\d+,\d+\b)");
        for (auto found = amount.globalMatch(QString::fromStdString(text)); found.hasNext();)
            if (found.next().captured().contains(QRegularExpression("[1-9]")))
                return true;
        return false;
    }

    std::vector<std::string> names;
    std::string pages;
    Seen layouts;
};

/// Runs the lists of the dialog, each with every option.
struct ListWalk : FullCompany {
    // These are positions counted from 1, as walk counts through listKinds(), so a list inserted
    // there moves the ones after it. The entries without a value continue the count:
    // LabourDeclaration is 18 and Commission 21.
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

    /// Runs the work before an onlooker, keeps the layouts that it saw and returns their pages.
    std::string watched(const std::function<void(Dialogue&)>& work)
    {
        // A new onlooker for each piece of work reads the employees afresh, so people hired in the
        // meantime are recognised too.
        Onlooker onlooker(office);
        work(onlooker);
        layouts.add(onlooker.layouts);
        return onlooker.pages;
    }

    /// The pages and the files together.
    std::string outputOf(ListChoices& choices)
    {
        // Files that were not there before the run are taken as its output. They are removed after
        // reading, because a later run that wrote the same name would otherwise not show up as
        // new.
        const std::set<Path> before = files();
        std::string output = watched([&](Dialogue& user) {
            EXPECT_EQ(refusalOf([&] { runList(office, user, choices.kind(), choices.request); }), "");
        });
        for (const Path& file : files()) {
            if (!before.contains(file)) {
                output += readFile(file).value();
                remove(file);
            }
        }
        return output;
    }

    bool namesAnEmployee(const std::string& output) const { return Onlooker(office).namesAnEmployee(output); }

    void run(int number, int option, bool extra)
    {
        ListChoices choices(office, number);
        if (choices.kind().all != ListKind::All::Disabled)
            choices.tickAllWorkplaces(true);
        choices.request.option = option;
        choices.request.extra = extra;
        SCOPED_TRACE(cat(choices.kind().caption, ", option ", option, extra ? ", extra" : ""));
        const std::string output = outputOf(choices);
        // Lists of totals name no employee, so they are checked for the company's name and against
        // a wage fund that begins with 0. The health declaration belongs to them only with its
        // first option.
        const bool holdsOnlyTotals = number == Summary || number == PaymentOrders || number == Commission ||
                                     (number == HealthDeclaration && option == 1);
        if (holdsOnlyTotals)
            EXPECT_TRUE(contains(output, "DEMO") && !contains(output, "Fond de salarii 0")) << output;
        else
            EXPECT_TRUE(namesAnEmployee(output)) << output.substr(0, 600);
    }

    void fileTheOldDeclarations()
    {
        // The forms are opened in the running program and closed by goBack, and the program quits
        // before walk goes on to call the lists directly.
        start();
        for (const char* declaration : {"actdm", "actdoc"}) {
            act([&] { capp.doform(declaration, std::optional(office.month)); });
            goBack();
        }
        quit();
    }

    bool isInUse(int number, int option) const
    {
        // The option matters only for this list, whose second option ends with September 2007; its
        // first falls through to the rules below. Those let the health declaration start in 2006,
        // end five lists at firstD112, and keep number 24 and above to 2020, so list 25 runs for
        // 2020-09 but not for 2025-03.
        if (number == HealthList && option == 2)
            return office.month < Month{2007, 10};
        if (number == HealthDeclaration && office.month.year < 2006)
            return false;
        if (std::set<int>{HealthList, HealthDeclaration, LabourDeclaration, LeaveDeclaration, Commission}
                .contains(number))
            return office.month < firstD112;
        return number < FirstSupportScheme || office.month.year == 2020;
    }

    /// All lists, or those named.
    void walk(const std::set<int>& only = {})
    {
        if (office.month < firstD112)
            fileTheOldDeclarations();
        for (int number = 1; number <= std::ssize(listKinds()); ++number) {
            const ListKind& kind = listKind(number);
            if (!isInUse(number, 1) || (!only.empty() && !only.contains(number)))
                continue;
            // A list with both a choice of options and an extra tick is run four times, once for
            // each combination; one with neither is run once.
            const bool hasOptions = !kind.options.heading.empty() && isInUse(number, 2);
            run(number, 1, false);
            if (hasOptions)
                run(number, 2, false);
            if (!kind.extra.empty())
                run(number, 1, true);
            if (!kind.extra.empty() && hasOptions)
                run(number, 2, true);
        }
    }

    Seen layouts;
};

/// The parameter is a month: each generation of the law has forms of its own.
struct EveryList : ListWalk, testing::WithParamInterface<int> {};

TEST_P(EveryList, GivesItsOutputWithEveryOption)
{
    // The parameter holds year and month in one number: 200709 gives 2007 and 9.
    furnish({GetParam() / 100, GetParam() % 100});
    walk();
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

/// The example company of one month, for the test that walks through several of them.
struct CompanyOf : ListWalk {
    explicit CompanyOf(Month month) { furnish(month); }
    // testing::Test leaves TestBody pure virtual, so an empty one is needed to create this fixture
    // by hand. The framework does not call SetUp for such an object, which is why the constructor
    // furnishes it.
    void TestBody() override {}

    void print(Report report)
    {
        watched([&](Dialogue& user) { listeaza(office, user, std::move(report)); });
    }

    void runAgain(int number, const std::function<void(ListRequest&)>& change)
    {
        ListChoices choices(office, number);
        choices.tickAllWorkplaces(true);
        // The change comes after the ticking, so it can override that as well. Unlike run, this
        // checks only that the list is not refused; its use is the layouts that it adds.
        change(choices.request);
        outputOf(choices);
    }

    /// A spouse whom the employee's health insurance covers.
    void addCoInsured()
    {
        // The condition leaves out the director and the accountant. front() needs at least one
        // other employee, which furnish provides.
        const Sal employee = db().select<Sal>(where("coda > 2")).front();
        store(Sal2{.coda = employee.coda,
                   .codp = 9,
                   .nume = "SOTIE",
                   .cnp = "2700101120015",
                   .fel = 1,
                   .datai = {2000, 1, 1},
                   .asig = true});
        Unattended nobody;
        // Run again because furnish called it before this spouse was stored.
        s_coef(office, nobody);
    }

    /// What the windows print from buttons of their own, and the calculation's warnings.
    void printOutsideTheLists()
    {
        const Sal someone = db().select<Sal>(where("coda > 2")).front();
        watched([&](Dialogue& user) {
            for (const auto* documents : {&terminationDocuments(), &otherDocuments()})
                for (const EmployeeDocument& document : *documents)
                    printDocument(office, user, document, someone.coda);
        });
        Sal withTickets = someone;
        withTickets.nrtic = 20;
        // The tickets are stored before the reports below are made. The whole list of reports is
        // built before the first is printed, so a later store would come too late.
        store(withTickets);
        for (Report report :
             {listalfa(office), lsemn(office), oresup(office), zileco(office), tichete(office)})
            print(std::move(report));

        const medical::IncomeBase base = medical::incomeBase(office, someone.coda, someone.cnp);
        // The certificate is added before the unreported ones are gathered, and they are put on
        // the day's report before that report is printed.
        medical::addCertificate(office, someone.coda, base);
        print(medical::baseReport(office, someone.coda, base));
        const Date day = office.month.last();
        medical::addToReport(db(), day, medical::unreported(db()));
        print(medical::reportList(db(), day));

        accounting::Note note(office, office.month);
        note.calcul();
        print(note.report());

        printBankCards();
        printPaySheetsOfTheRarerSwitches();
        printProduction();
    }

    void printBankCards()
    {
        for (const Bank bank : {Bank::TransilvaniaDbf, Bank::Transilvania}) {
            PaymentOrder order = proposedPaymentOrder(office);
            order.bank = bank;
            order.kind = PaymentKind::RestToPay;
            order.month = office.month;
            order.companyCode = "RO88RNCB0000000000000009";
            // The callback receives a path and does nothing with it; only the pages shown on the
            // way matter here.
            watched([&](Dialogue& user) { payThroughBank(office, user, order, [](const Path&) {}); });
        }
    }

    void printPaySheetsOfTheRarerSwitches()
    {
        for (int number = 1; number <= std::ssize(listKinds()); ++number)
            if (contains(listKind(number).caption, "Stat")) {
                // Each switch is put back before the other is set, so the two are tried apart and
                // printProduction starts with both off.
                office.distr = true;
                runAgain(number, [](ListRequest&) {});
                office.distr = false;
                office.imp = 4; // with the services' pay sheet
                runAgain(number, [](ListRequest&) {});
                office.imp = 0;
            }
    }

    /// Calculates the month again, with somebody serving the teams and somebody without a health
    /// house, whom the warnings name.
    void printProduction()
    {
        using namespace production;
        const Date day = office.month.first();
        // Relies on the Pontaje row that addProduction stored; value() fails if there is none.
        const int coda = db().first<Pontaje>().value().coda;
        store(Locm{servicesWorkplace, "SERVIRE", office.zilel, 168, 8, "CM", "M", "D"});
        hire(4000, [](Sal& row) { row.locm = servicesWorkplace; });
        hire(4000, [](Sal& row) { row.imp_co = 0; });
        // Watched, unlike the calculation in furnish, so that the layouts of the warnings are
        // counted. The two people have to be hired before it.
        watched([&](Dialogue& user) { calculateMonth(office, user); });
        for (const int mode : {Individual, IndividualAndTeams}) {
            office.pontaj = mode;
            for (const bool daily : {false, true}) {
                office.faza = daily;
                // Made anew after both settings are changed, so that it starts from them. Two
                // modes, daily or not, and 14 reports give 56 printings.
                const Lists lists(office);
                for (Report report :
                     {lists.prodom("F1"), lists.prod(coda), lists.prodprod(), lists.listrel(),
                      lists.pontlun(), lists.nomenc(true), lists.nom("A"), lists.difpret(),
                      lists.prodo(office.month, coda), lists.prodc(office.month), lists.prodz(day),
                      lists.prodzt(day), lists.difprod(day), lists.manlun(office.month)})
                    print(std::move(report));
            }
        }
    }
};

// The lists of each generation of the law, and what the windows print beside them, leave no layout
// unused or empty.
TEST(Layouts, AreEachPrintedWithTheFiguresOfACompany)
{
    Seen seen;
    const auto walk = [&](Month month, const std::function<void(CompanyOf&)>& before = {},
                          const std::set<int>& only = {}) {
        // Each company lives for one call only; its layouts are merged into seen before it goes.
        // The optional step runs ahead of the lists, so that they find what it added.
        CompanyOf company(month);
        if (before)
            before(company);
        company.walk(only);
        seen.add(company.layouts);
    };
    for (const Month month : {Month{2002, 9}, {2006, 1}, {2010, 9}, {2016, 9}, {2020, 9}})
        walk(month);
    // The forms of the labour directorate changed more often than the rest.
    for (const Month month : {Month{2005, 3}, {2007, 3}, {2009, 9}, {2010, 7}})
        walk(month, {}, {ListWalk::LabourDeclaration});
    // September 2007 is the last month in which isInUse allows the health list's second option, so
    // the co-insured spouse is added here.
    walk({2007, 9}, [](CompanyOf& company) {
        company.addCoInsured();
        company.runAgain(ListWalk::PaymentOrders,
                         [](ListRequest& request) { request.period = PaymentPeriod::Quarter; });
    });

    CompanyOf company({2025, 3});
    company.walk();
    company.printOutsideTheLists();
    seen.add(company.layouts);

    // The health house's form for a month without co-insured persons says only that.
    const std::set<std::string> emptyByDesign = {"san7"};
    // A layout's file name without its extension must equal the name under which it is previewed.
    // Those lying directly in a templates folder are not expected to be printed under their own
    // name.
    for (const Path& file : std::filesystem::recursive_directory_iterator(sourceFile("layouts")))
        if (file.extension() == ".toml" && file.parent_path().filename() != "templates") {
            const std::string name = file.stem().string();
            EXPECT_TRUE((emptyByDesign.contains(name) ? seen.printed : seen.filled).contains(name))
                << name << (seen.printed.contains(name) ? " is empty" : " is not printed");
        }
}

} // namespace
} // namespace brv::test

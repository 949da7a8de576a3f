#include "app/calculation.h"
#include "app/failing_disk.h"
#include "app/other_process.h"
#include "app/unattended.h"
#include "d112/filing/xml_file.h"
#include "frame/companies.h"
#include "payroll/archive/closing.h"
#include "payroll/calculation/readiness.h"
#include "payroll/month/opening.h"
#include "payroll/month/saving.h"
#include "reports/banks/bank_run.h"
#include "support/company.h"
#include "tables/contpers.h"
#include "tables/legal.h"
#include "tables/periods.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <set>

// Whatever stops an operation, the data are those from before it or those from after it.
// $BREVANA_CRASHES is the length of each series; every disk call is tried once it is long enough.
namespace brv::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int seriesLength()
{
    const char* wanted = std::getenv("BREVANA_CRASHES");
    return wanted ? std::atoi(wanted) : 8;
}

void killThisProcessAfter(std::chrono::nanoseconds delay)
{
    sigevent event = {};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer = {};
    const itimerspec when = {.it_value = {delay.count() / std::nano::den, delay.count() % std::nano::den}};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    timer_settime(timer, 0, &when, nullptr);
}

/// A digest of each table, by file and name, and of each file that the program writes.
struct State {
    std::map<std::string, std::size_t> tables, files;
    bool operator==(const State&) const = default;
};

// The drafts are looked at apart; the settings, with their lock, and the activity log are not part of
// what was done.
bool isWrittenFile(const fs::path& file)
{
    const std::string name = file.filename().string();
    for (const fs::path& folder : file.parent_path())
        if (folder == ".ciorne" || folder == "log")
            return false;
    // Besides the databases, whose tables are looked at, SQLite's journals come and go as it pleases.
    return name != "comun.db" && name != "brevana.db" && name.find(".db-") == std::string::npos &&
           !name.starts_with("brv.ini");
}

void addFiles(State& state, const Path& installation)
{
    for (const auto& entry : fs::recursive_directory_iterator(installation))
        if (entry.is_regular_file() && isWrittenFile(fs::relative(entry.path(), installation)))
            state.files[fs::relative(entry.path(), installation).string()] =
                std::hash<std::string>()(readFile(entry.path()).value_or(""));
}

/// Drafts that a stopped writer left, where the next start would not clear them.
std::vector<Path> draftsLeft(const Path& installation)
{
    std::vector<Path> drafts;
    for (const auto& entry : fs::recursive_directory_iterator(installation))
        if (entry.is_regular_file() && entry.path().parent_path().filename() == ".ciorne")
            drafts.push_back(entry.path());
    return drafts;
}

std::size_t digestOf(const SQLite::Database& file, const std::string& table)
{
    std::string cells;
    for (SQLite::Statement rows(file, "SELECT * FROM `" + table + "`"); rows.executeStep();)
        for (int column = 0; column < rows.getColumnCount(); ++column)
            cells.append(rows.getColumn(column).getText()).push_back('\t');
    return std::hash<std::string>()(cells);
}

void expectIntact(const Path& path)
{
    SQLite::Database file(path.string(), SQLite::OPEN_READWRITE);
    EXPECT_EQ(file.execAndGet("PRAGMA integrity_check").getString(), "ok") << path;
}

void addTables(State& state, const Path& path)
{
    expectIntact(path);
    const SQLite::Database file(path.string());
    SQLite::Statement tables(file, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.executeStep()) {
        const std::string table = tables.getColumn(0);
        state.tables[cat(path.parent_path().filename().string(), "/", table)] = digestOf(file, table);
    }
}

/// What the program finds at its next start.
State stateOf(const Path& installation)
{
    Office office;
    office.open(installation);
    State state;
    for (const Soc& company : office.db().select<Soc>()) {
        office.databaseOf(company);
        addTables(state, Office::databaseIn(office.folderOf(company)));
        if (const Path backup = office.folderOf(company) / "arhiva.db"; isFile(backup))
            expectIntact(backup);
    }
    addTables(state, installation / "date" / "comun.db");
    addFiles(state, installation);
    return state;
}

std::string differences(const State& one, const State& other)
{
    std::string names;
    for (const auto part : {&State::tables, &State::files})
        for (const auto& [name, digest] : one.*part)
            if (!(other.*part).contains(name) || (other.*part).at(name) != digest)
                names += " " + name;
    return names;
}

/// Each file stands as it was or as it was written, whole, and is there only if it was before or after.
bool eachFileWhole(const State& found, const State& before, const State& after)
{
    std::set<std::string> names;
    for (const State* state : {&found, &before, &after})
        for (const auto& [name, digest] : state->files)
            names.insert(name);
    const auto digest = [&](const State& state, const std::string& name) -> std::optional<std::size_t> {
        if (const auto file = state.files.find(name); file != state.files.end())
            return file->second;
        return std::nullopt;
    };
    return std::ranges::all_of(names, [&](const std::string& name) {
        return digest(found, name) == digest(before, name) || digest(found, name) == digest(after, name);
    });
}

struct Operation {
    const char* name;
    void (*run)(const Office&, Dialogue&);
};

void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

const Operation operations[] = {
    {"Calculation",
     [](const Office& office, Dialogue& user) {
         if (calcSal(office, user))
             calculateMonth(office, user);
     }},
    {"MonthOpening", [](const Office& office, Dialogue& user) { descl(office, user, certificateSum()); }},
    {"Restore", rec_date},
    {"CompanyCreation", [](const Office& office, Dialogue&) { addCompany(office, "NOUA SRL"); }},
    {"MonthSave", salvLuna},
    {"MonthClosing", [](const Office& office, Dialogue&) { closeMonth(office, office.month); }},
    {"Declaration",
     [](const Office& office, Dialogue&) {
         faDecl112(office, office.month, office.folder / "export" / "d112.xml");
     }},
    {"BankFile",
     [](const Office& office, Dialogue& user) {
         PaymentOrder order = proposedPaymentOrder(office);
         order.bank = Bank::TransilvaniaDbf;
         order.kind = PaymentKind::RestToPay;
         order.companyCode = "123";
         order.copy = true;
         payThroughBank(office, user, order, [](const Path&) {});
     }},
};

/// A month that was calculated and saved, and then changed.
struct Crashes : Company, testing::WithParamInterface<Operation> {
    static inline const std::string done = "done ";

    Crashes()
    {
        for (int wage = 5000; wage < 7000; wage += 100)
            store(Contpers{.coda = hire(wage).coda, .cont = "RO10BTRL0000000000000002"});
        calculateMonth(office, user);
        salvLuna(office, user);
        // An earlier declaration, which a new one replaces.
        writeFile(office.folder / "export" / "d112.xml", "<declaratieUnica/>");
        hire(9000);
        change();
        office.close();

        before = stateOf(installation.path);
        const Texts figures = split(attempt([] { disk::spoil(0, {}); }).value(), ' ');
        diskCalls = std::stoi(figures.at(1));
        duration = std::stoll(figures.at(2));
        after = stateOf(copy.path);
        EXPECT_NE(before, after);
    }

    void change()
    {
        Transaction tx(db());
        tx.set<Sal>({{"premii", 500}});
        // The calculation puts the standard rate back, and so commits both files as one.
        Difproc rates = periodOf<Difproc>(tx, office.month);
        rates.sanom = 9;
        tx.update(rates);
        tx.commit();
    }

    /// On a new copy of the installation. When it goes through: "done", disk calls and nanoseconds.
    std::optional<std::string> attempt(const std::function<void()>& prepareMishap)
    {
        fs::remove_all(copy.path);
        fs::copy(installation.path, copy.path, fs::copy_options::recursive);
        OtherProcess program([&] {
            disk::install();
            Office running;
            running.open(copy.path);
            running.citirevar();
            Unattended nobody;
            const auto start = Clock::now();
            prepareMishap();
            GetParam().run(running, nobody);
            return cat(done, disk::calls(), " ", std::chrono::nanoseconds(Clock::now() - start).count());
        });
        return program.result();
    }

    void expectWhole(const std::optional<std::string>& outcome)
    {
        const State found = stateOf(copy.path);
        const bool claimsSuccess = outcome && outcome->starts_with(done);
        const bool tablesWhole =
            found.tables == after.tables || (found.tables == before.tables && !claimsSuccess);
        const bool filesWhole =
            claimsSuccess ? found.files == after.files : eachFileWhole(found, before, after);
        EXPECT_TRUE(tablesWhole && filesWhole)
            << outcome.value_or("killed") << "\nunlike before:" << differences(found, before)
            << "\nunlike after:" << differences(found, after);
        ++tally[cat(outcome ? "ended" : "killed", found == after ? "_after" : "_before")];
        expectDraftsCleared();
    }

    /// A draft that outlived its writer is hidden, and gone at the start after next once it is old.
    void expectDraftsCleared()
    {
        const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const Path& draft : draftsLeft(copy.path))
            fs::last_write_time(draft, longAgo);
        Office().open(copy.path);
        EXPECT_EQ(draftsLeft(copy.path), std::vector<Path>());
    }

    /// Counted back from the last, in ever longer steps: the commit is where a mixture could arise.
    void spoilCalls(disk::Fault fault)
    {
        const int tries = std::min(seriesLength(), diskCalls);
        for (int i = tries - 1; i >= 0; --i) {
            const int call = diskCalls - i - (diskCalls - tries) * i * i / (tries * tries);
            SCOPED_TRACE(cat("call ", call, " of ", diskCalls));
            expectWhole(attempt([=] { disk::spoil(call, fault); }));
        }
    }

    void TearDown() override
    {
        for (const auto& [outcome, count] : tally)
            RecordProperty(outcome, count);
    }

    TemporaryFolder copy;
    State before, after;
    int diskCalls = 0;
    std::int64_t duration = 0;
    std::map<std::string, int> tally;
};

TEST_P(Crashes, KilledAtRandomMoments)
{
    std::mt19937 random(std::random_device{}());
    for (int kills = 0; kills < seriesLength();) {
        const std::chrono::nanoseconds delay(
            std::uniform_int_distribution<std::int64_t>(1, duration)(random));
        const auto outcome = attempt([=] { killThisProcessAfter(delay); });
        expectWhole(outcome);
        if (outcome)
            duration = std::stoll(split(*outcome, ' ').at(2));
        else
            ++kills;
    }
}

TEST_P(Crashes, KilledAtADiskCall)
{
    spoilCalls(disk::Fault::KillsTheProcess);
}

TEST_P(Crashes, OneDiskCallFails)
{
    spoilCalls(disk::Fault::FailsOnce);
}

TEST_P(Crashes, TheDiskStaysFull)
{
    spoilCalls(disk::Fault::FailsFromThenOn);
}

INSTANTIATE_TEST_SUITE_P(Operations, Crashes, testing::ValuesIn(operations));

} // namespace
} // namespace brv::test

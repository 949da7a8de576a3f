#include "app/calculation.h"
#include "app/ordinary_company.h"
#include "app/other_process.h"
#include "app/unattended.h"
#include "payroll/calculation/readiness.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/d112/insured.h"

#include <algorithm>
#include <list>

namespace brv::test {
namespace {

constexpr int users = 4, rounds = 6, editsInARound = 5, contracts = 5;

/// As a user would after "in use" or "changed by another user". Any other message ends his work.
void insist(const std::function<void()>& action)
{
    const Texts expected = {Busy().what(), Conflict().what(), textOf(Hindrance::InUse)};
    for (;;) {
        try {
            return action();
        } catch (const CompanyUnavailable& unavailable) {
            if (unavailable.cause != Busy().what())
                throw;
        } catch (const Refusal& refusal) {
            if (std::ranges::count(expected, refusal.what()) == 0)
                throw;
        }
    }
}

/// Like a form: the row is read, changed at leisure and saved whole.
void raiseBonus(const Office& office)
{
    const Sal read = office.db().first<Sal>().value();
    Sal edited = read;
    edited.premii = read.premii + 10;
    Transaction tx(office.db());
    tx.expectUnchanged(read);
    tx.update(edited);
    tx.commit();
}

std::string keyOf(int person, int round)
{
    return cat("user", person, "round", round);
}

std::string work(const Path& installation, int person, int company)
{
    Office office;
    Unattended user;
    insist([&] {
        office.open(installation);
        office.schimbaDir(office.db().first<Soc>(where("cod = ?", company)).value());
    });
    for (int round = 0; round < rounds; ++round) {
        if (!office.salvvar(keyOf(person, round), 1))
            return settingsNotSaved;
        for (int edit = 0; edit < editsInARound; ++edit)
            insist([&] { raiseBonus(office); });
        insist([&] {
            if (!calcSal(office, user) || !calculateMonth(office, user))
                throw Error("The month was not calculated");
        });
    }
    return "done";
}

/// The parameter is the number of companies among which the users are shared.
struct SeveralUsers : Company, testing::WithParamInterface<int> {};

TEST_P(SeveralUsers, LoseNoUpdateAndDoubleNoRow)
{
    const int companies = GetParam();
    for (int company = 1; company <= companies; ++company) {
        if (company > 1)
            openOrdinaryCompany(office, office.month);
        for (int i = 0; i < contracts; ++i)
            hire(7000);
    }
    office.close();

    std::list<OtherProcess> running;
    for (int person = 0; person < users; ++person)
        running.emplace_back([&] { return work(installation.path, person, 1 + person % companies); });
    for (OtherProcess& process : running)
        EXPECT_EQ(process.result(), "done");

    office.open(installation.path);
    const int bonus = 10 * editsInARound * rounds * users / companies;
    for (const Soc& company : db().select<Soc>()) {
        office.schimbaDir(company);
        EXPECT_EQ(contract(1).premii, bonus);
        // Everybody's last action was a calculation.
        EXPECT_EQ(db().first<Arhiva1>(where("coda = 1")).value().salbrut, 7000 + bonus);
        EXPECT_EQ(db().count<Arhiva1>(Query().withDeleted()), contracts);
        EXPECT_EQ(db().count<Asigurat>(), contracts);
    }
    for (int person = 0; person < users; ++person)
        for (int round = 0; round < rounds; ++round)
            EXPECT_EQ(office.setting(keyOf(person, round)), "1") << keyOf(person, round);
}

INSTANTIATE_TEST_SUITE_P(Companies, SeveralUsers, testing::Values(1, 2, 4));

} // namespace
} // namespace brv::test

#pragma once

#include "frame/office.h"
#include "platform/text.h"
#include "support/outside.h"
#include "support/scripted_user.h"
#include "tables/accounting.h"
#include "tables/arhiva.h"
#include "tables/sal.h"

#include <gtest/gtest.h>

namespace brv::test {

using Texts = std::vector<std::string>;

/// A fresh installation with one ordinary company in March 2025: fiscal code 12345674, overtime
/// rates of 100 and 50 %, every switch off, and the direct office workplace 1.
class Company : public testing::Test {
protected:
    Company();

    Database& db() const { return office.db(); }
    void workIn(Month month);
    /// Gives the company's activity its rates of the national list, which the tests leave out and
    /// which a declaration before 2018 states.
    void listItsActivity();

    /// Stores the row and returns it with its key.
    template <TableRow R>
    R store(R row)
    {
        Transaction tx(db());
        tx.store(row);
        tx.commit();
        return row;
    }

    /// Stores an ordinary contract under the next code, after `adjust` has had its say: full time,
    /// hired in 2000, the whole working month worked, with a valid personal code of its own.
    Sal hire(const Number& wage, const std::function<void(Sal&)>& adjust = {});

    /// The stored row, also when it is marked deleted.
    Sal contract(int coda) const;

    /// Keeps a row of the contract in the archive of `month`, as that month's calculation would have
    /// left it, after `adjust` has had its say.
    Arhiva1 keepInArchive(const Sal& contract, Month month, const std::function<void(Arhiva1&)>& adjust = {});

    /// Half time or less: so many hours a day, every working day of the month.
    void workPartTime(Sal& row, int hours) const;
    /// For twelve days from the first of the month, so that the fund pays for some of them.
    void fallIllForTwelveDays(Sal contract);

    TemporaryFolder installation;
    Office office;
    ScriptedUser user;
};

/// Every row of every table of the company, deleted ones included, a line each.
std::string everyCompanyRow(const Reader& db);

/// What the note leaves owed to the staff, on the pay account and on that of the fund's indemnities.
Number leftOwed(const std::vector<Notec>& lines);

/// The text of the `Refusal` that the work throws; nothing when it goes through.
std::string refusalOf(const std::function<void()>& work);

testing::AssertionResult has(const std::string& text, const std::string& piece);

/// A builder of an exempt sector, 2019-2024: exempted from tax and from part of his pension.
inline void exempted(Sal& row)
{
    row.tips_2019 = 3;
    row.scut_2019 = true;
    row.maj = maj::notTaxPayer;
}

} // namespace brv::test

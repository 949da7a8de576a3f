#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "tables/health_sheet.h"

namespace brv::health_house {

struct PayMonth;

/// The company's declaration of one month, while it is being worked on. An operation that fails
/// changes neither the sheet nor what is stored.
class Sheet {
public:
    /// As it was left; the first time, on the working month.
    explicit Sheet(const Office& office);

    Month month() const { return {agedeb.an, agedeb.luna}; }
    /// The indemnities paid for the fund are reclaimed from 2007-08.
    bool reclaims() const;
    /// Only the first such month is told what was left from earlier ones; the others carry it over.
    bool asksEarlierClaim() const { return reclaims() && isFirstClaim; }

    /// Takes that month's stored figures, and drops what was typed and not saved.
    void schimbaluna(Month month);
    /// Replaces a date that is not in the month after the declared one.
    void proposeDate();
    /// From the archive. The user sees the houses and may correct their balances; then all is saved.
    void calculate(Dialogue& user);
    /// Stores the working copy alone.
    void keep() const;
    /// Stores the totals as the month's declaration.
    void salvdate() const;

    // What follows from a changed box.
    void applyEmployerRate();
    void totalEmployer();
    void totalInsured();
    void totalLeaveDays();

    Agedeb agedeb;
    Viram viram;

private:
    void calculateCompany(PayMonth pay);
    void calculateHouses(const PayMonth& pay, Dialogue& user);
    void carryClaim();
    void storeCopy(Transaction& tx) const;
    void storeTotals(Transaction& tx) const;

    const Office* office;
    bool isFirstClaim = true;
};

} // namespace brv::health_house

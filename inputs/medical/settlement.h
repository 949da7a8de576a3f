#pragma once

#include "inputs/medical/average.h"
#include "tables/calendar.h"
#include "tables/medical.h"

namespace brv::medical {

/// The values of `loc`.
enum IssuedBy { FamilyDoctor = 1, Hospital, Clinic, HealthHouse };

/// Works out who pays which days of a certificate, and how much. Each step ends with the ones that
/// depend on it, so a figure typed by hand stays until a step above it runs.
class Settlement {
public:
    /// `history` holds the contract's other certificates, of every month.
    Settlement(Calendar calendar, Month working, std::vector<Concmed> history);

    /// The other end gives way, so that the certificate never ends before it starts. A new length
    /// brings a new proposal of the percent.
    void startChanged(Concmed& certificate) const;
    void endChanged(Concmed& certificate) const;

    /// For ordinary illness, the percent that the illness earns with this certificate, and what the
    /// days already paid lack of it. A percent typed afterwards stays until the length changes.
    void proposePercent(Concmed& certificate) const;
    /// A certificate that no longer continues another has no earlier days of ordinary illness
    /// to make up.
    void leaveIllness(Concmed& certificate) const;

    /// Clears what the code and the kind of certificate have no use for, and counts again.
    void recompute(Concmed& certificate) const;
    void countWorkingDays(Concmed& certificate) const;
    void splitDays(Concmed& certificate) const;
    static void computeAmounts(Concmed& certificate);

    /// Takes over the base and the initial certificate of the one that ends the day before. False,
    /// with nothing taken, when there is none.
    [[nodiscard]] bool continueEarlier(Concmed& certificate) const;

private:
    struct Episode {
        Date start;
        /// Of the employer's days, by the earlier certificates.
        Number used;
        /// By an earlier certificate, so that the employer's days begin one further.
        bool dayLost = false;
    };

    const Concmed* endingBefore(Date day) const;
    Episode episodeOf(const Concmed& continuation) const;
    /// A continuation that loses the illness's unpaid day, its first certificate having had no
    /// working day to lose.
    bool takesTheIllnessDay(const Concmed& continuation) const;
    bool losesDay(const Concmed& certificate) const;
    /// The certificates that this one continues, the nearest first.
    std::vector<const Concmed*> chainBefore(const Concmed& certificate) const;
    Number workingDaysAmongFirst(int calendarDays, Date start, const Concmed& certificate) const;
    void splitInitial(Concmed& certificate) const;
    void splitContinuation(Concmed& certificate) const;

    Calendar calendar;
    Month working;
    std::vector<Concmed> history;
};

void takeBase(Concmed& certificate, const IncomeBase& base);

} // namespace brv::medical

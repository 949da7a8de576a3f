#include "inputs/medical/settlement.h"

#include "inputs/medical/indemnity_codes.h"

#include <algorithm>

namespace brv::medical {
namespace {

// OUG 158/2005 art. 12: the employer bears the first five calendar days of an illness.
constexpr int employerDays = 5;
// OUG 91/2025 leaves the first working day of a certificate issued from February 2026 to the end
// of 2027 unpaid, and the employer then bears days 2 to 6. Law 64/2026 takes the day once for an
// illness, on its first certificate, and from June 2026 spares the leaves that it names. A first
// certificate with no working day has none to lose, and the illness loses its first working day
// on the continuation that brings it, as it would have on one certificate for all its days.
constexpr int employerDaysWithUnpaidOne = employerDays + 1;
const Date dayLostFrom = {2026, 2, 1};
const Date dayLostUntil = {2027, 12, 31};
const Date dayLostOncePerEpisodeFrom = {2026, 5, 18};
const Date dayLostWithExceptionsFrom = {2026, 6, 1};

// OUG 158/2005 art. 17 paid ordinary illness at 75 %. Law 141/2025 pays an illness whose first
// certificate is issued from August 2025 by the calendar days of all its certificates together.
struct LengthBands {
    int upToAWeek, upToTwoWeeks, longer;

    int percentOf(const Number& days) const
    {
        return days <= 7 ? upToAWeek : days <= 14 ? upToTwoWeeks : longer;
    }
};
constexpr Dated<LengthBands> ordinaryIllnessPay[] = {
    {presentCodesFrom, {75, 75, 75}},
    {payByLengthFrom, {55, 65, 75}, "Legea 141/2025"},
};

/// The day on which the doctor issued it. A certificate is issued on its first day or after it, so
/// a grant date before the start is one not yet typed, and the start stands in for it.
Date issued(const Concmed& certificate)
{
    return std::max(certificate.data, certificate.data2);
}

bool sparedFromJune2026(const Concmed& certificate)
{
    const int tip = certificate.tip;
    return tip == code::maternity || tip == code::maternalRisk || tip == code::cancerPatientCare ||
           certificate.p_n_san1 || certificate.internare || certificate.loc == Hospital;
}

/// Whether its issue and its kind bring it under the unpaid day, a continuation or not.
bool underUnpaidDay(const Concmed& certificate)
{
    const Date day = issued(certificate);
    if (day < dayLostFrom || day > dayLostUntil)
        return false;
    if (day < dayLostWithExceptionsFrom)
        return certificate.tip != code::isolation;
    return !sparedFromJune2026(certificate);
}

bool onceForTheIllness(const Concmed& certificate)
{
    return certificate.contin && issued(certificate) >= dayLostOncePerEpisodeFrom;
}

bool losesFirstDay(const Concmed& certificate)
{
    return underUnpaidDay(certificate) && !onceForTheIllness(certificate);
}

void clearUnused(Concmed& certificate)
{
    if (!isCareOfAnother(certificate.tip))
        certificate.cnpcopil.clear();
    if (certificate.tip != code::emergency)
        certificate.cod_urg.clear();
    if (!isInfectious(certificate.tip))
        certificate.cod_contag.clear();
    if (!certificate.contin) {
        certificate.seriei.clear();
        certificate.numari.clear();
        certificate.data_cmi = {};
    }
}

void splitFundOnly(Concmed& certificate, bool losesDay)
{
    certificate.zilefirma = 0;
    certificate.z_ne_f = 0;
    if (losesDay && certificate.zilelucr > 0)
        certificate.z_ne_c = 1;
}

} // namespace

Settlement::Settlement(Calendar calendar, Month working, std::vector<Concmed> history)
    : calendar(std::move(calendar)), working(working), history(std::move(history))
{
}

void Settlement::startChanged(Concmed& certificate) const
{
    certificate.data3 = std::max(certificate.data, certificate.data3);
    endChanged(certificate);
}

void Settlement::endChanged(Concmed& certificate) const
{
    const Number before = certificate.zile;
    certificate.data = std::min(certificate.data, certificate.data3);
    certificate.zile = certificate.data3 - certificate.data + 1;
    // Leaving a date unchanged keeps a percent typed since.
    if (certificate.zile != before)
        proposePercent(certificate);
    countWorkingDays(certificate);
}

void Settlement::recompute(Concmed& certificate) const
{
    clearUnused(certificate);
    countWorkingDays(certificate);
}

void Settlement::countWorkingDays(Concmed& certificate) const
{
    const int days = calendar.zileLucru(certificate.data, std::min(certificate.data3, working.last()));
    certificate.zilelucr = losesDay(certificate) ? std::max(days - 1, 0) : days;
    splitDays(certificate);
}

void Settlement::splitDays(Concmed& certificate) const
{
    if (!hasEmployerDays(certificate.tip)) {
        splitFundOnly(certificate, losesDay(certificate));
    } else {
        certificate.z_ne_f = certificate.z_ne_c = 0;
        if (certificate.contin)
            splitContinuation(certificate);
        else
            splitInitial(certificate);
    }
    certificate.zilefirma = min(certificate.zilefirma, certificate.zilelucr);
    certificate.zilecas = certificate.zilelucr - certificate.zilefirma;
    computeAmounts(certificate);
}

void Settlement::computeAmounts(Concmed& certificate)
{
    const Number daily = certificate.medie * certificate.procent / 100;
    certificate.sumafirma = round(certificate.zilefirma * daily);
    certificate.sumacas = round(certificate.zilecas * daily);
}

bool Settlement::continueEarlier(Concmed& certificate) const
{
    const Concmed* earlier = endingBefore(certificate.data);
    if (!earlier)
        return false;
    certificate.medie = earlier->medie;
    certificate.baza = earlier->baza;
    certificate.zmed = earlier->zmed;
    if (earlier->contin) {
        certificate.seriei = earlier->seriei;
        certificate.numari = earlier->numari;
        certificate.data_cmi = earlier->data_cmi.empty() ? earlier->data2 : earlier->data_cmi;
    } else {
        certificate.seriei = earlier->serie;
        certificate.numari = earlier->numar;
        certificate.data_cmi = earlier->data;
    }
    return true;
}

const Concmed* Settlement::endingBefore(Date day) const
{
    const Concmed* latest = nullptr;
    for (const Concmed& earlier : history) {
        // A start that really lies earlier is what ends every walk back along a chain.
        const bool adjoins = earlier.data3 == day - 1 && !earlier.data.empty() && earlier.data < day;
        if (adjoins && (!latest || earlier.data > latest->data))
            latest = &earlier;
    }
    return latest;
}

Settlement::Episode Settlement::episodeOf(const Concmed& continuation) const
{
    Episode episode{continuation.data};
    while (const Concmed* earlier = endingBefore(episode.start)) {
        episode.start = earlier->data;
        episode.dayLost = episode.dayLost || earlier->z_ne_f + earlier->z_ne_c > 0;
        if (earlier->zilecas > 0)
            return {episode.start, employerDays, episode.dayLost};
        // Only a day that the earlier certificate really lost moves the employer's days on.
        episode.used += earlier->zilefirma + earlier->z_ne_f;
        if (!earlier->contin)
            break;
    }
    return episode;
}

bool Settlement::takesTheIllnessDay(const Concmed& continuation) const
{
    if (!onceForTheIllness(continuation) || !underUnpaidDay(continuation))
        return false;
    const std::vector<const Concmed*> chain = chainBefore(continuation);
    if (chain.empty() || chain.back()->contin || !underUnpaidDay(*chain.back()))
        return false;
    return std::none_of(chain.begin(), chain.end(),
                        [](const Concmed* earlier) { return earlier->z_ne_f + earlier->z_ne_c > 0; });
}

bool Settlement::losesDay(const Concmed& certificate) const
{
    return losesFirstDay(certificate) || takesTheIllnessDay(certificate);
}

std::vector<const Concmed*> Settlement::chainBefore(const Concmed& certificate) const
{
    std::vector<const Concmed*> chain;
    for (const Concmed* last = &certificate; last->contin;) {
        last = endingBefore(last->data);
        if (!last)
            break;
        chain.push_back(last);
    }
    return chain;
}

Number Settlement::workingDaysAmongFirst(int calendarDays, Date start, const Concmed& certificate) const
{
    return calendar.zileLucru(start, std::min(start + (calendarDays - 1), certificate.data3));
}

void Settlement::splitInitial(Concmed& certificate) const
{
    if (!losesFirstDay(certificate)) {
        certificate.zilefirma = workingDaysAmongFirst(employerDays, certificate.data, certificate);
        return;
    }
    const Number days = workingDaysAmongFirst(employerDaysWithUnpaidOne, certificate.data, certificate);
    certificate.zilefirma = max(days - 1, 0);
    if (days > 0)
        certificate.z_ne_f = 1;
    if (!certificate.zilefirma && certificate.zilelucr > 0)
        certificate.z_ne_c = 1;
}

void Settlement::splitContinuation(Concmed& certificate) const
{
    const Episode episode = episodeOf(certificate);
    const bool loses = losesFirstDay(certificate);
    const bool illnessDay = !loses && takesTheIllnessDay(certificate);
    const int span = episode.dayLost || loses || illnessDay ? employerDaysWithUnpaidOne : employerDays;
    certificate.zilefirma = max(workingDaysAmongFirst(span, episode.start, certificate) - episode.used, 0);

    // The illness's first working day lies among the employer's days, as on one certificate.
    if (illnessDay) {
        if (certificate.zilefirma > 0) {
            certificate.zilefirma -= 1;
            certificate.z_ne_f = 1;
        } else if (certificate.zilelucr > 0) {
            certificate.z_ne_c = 1;
        }
    }
    if (loses) {
        const bool fundAlone = !certificate.zilefirma && certificate.zilelucr > 0;
        (fundAlone ? certificate.z_ne_c : certificate.z_ne_f) = 1;
    }
}

void Settlement::proposePercent(Concmed& certificate) const
{
    if (certificate.tip != code::ordinaryIllness || working < payByLengthFrom)
        return;
    const std::vector<const Concmed*> chain = chainBefore(certificate);
    const Concmed& first = chain.empty() ? certificate : *chain.back();
    // Where the first certificate is missing, the date that its continuation names must do.
    const Date began = first.contin && !first.data_cmi.empty() ? first.data_cmi : issued(first);
    Number days = certificate.zile;
    for (const Concmed* earlier : chain)
        days += earlier->zile;
    const LengthBands& bands = inForce(ordinaryIllnessPay, began.yearMonth());
    certificate.procent = bands.percentOf(days);
    if (chain.empty() || began.yearMonth() < payByLengthFrom)
        return;

    // The days already paid are paid at the percent that the whole illness earns, the difference
    // with the certificate that brought it there.
    Number employer, fund;
    for (const Concmed* earlier : chain) {
        const Number daily = earlier->medie * certificate.procent / 100;
        employer += round(earlier->zilefirma * daily) - earlier->sumafirma - earlier->dif_20a;
        fund += round(earlier->zilecas * daily) - earlier->sumacas - earlier->dif_21a;
    }
    certificate.dif_20a = max(employer, 0);
    certificate.dif_21a = max(fund, 0);
}

void Settlement::leaveIllness(Concmed& certificate) const
{
    if (certificate.tip == code::ordinaryIllness && working >= payByLengthFrom)
        certificate.dif_20a = certificate.dif_21a = 0;
}

void takeBase(Concmed& certificate, const IncomeBase& base)
{
    certificate.medie = base.medie;
    certificate.baza = base.baza;
    certificate.zmed = base.zile;
}

} // namespace brv::medical

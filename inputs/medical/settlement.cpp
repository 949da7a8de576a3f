#include "inputs/medical/settlement.h"

#include "inputs/medical/indemnity_codes.h"

#include <algorithm>

namespace brv::medical {
namespace {

// OUG 158/2005 art. 12: the employer bears the first five calendar days of an illness.
constexpr int employerDays = 5;
// OUG 91/2025 leaves the first working day unpaid and moves the employer's days one further. At
// first every certificate loses its day; later only the one with which an ordinary illness begins.
constexpr int employerDaysWithUnpaidOne = employerDays + 1;
constexpr MonthRange dayLostByCertificate = {{2026, 2}, {2026, 5}};
constexpr MonthRange dayLostByEpisode = {{2026, 6}};

bool hasUnpaidDay(Date start)
{
    return start.yearMonth() >= dayLostByCertificate.first;
}

bool losesFirstDay(const Concmed& certificate)
{
    const Month start = certificate.data.yearMonth();
    if (dayLostByCertificate.contains(start))
        return certificate.tip != code::isolation;
    return dayLostByEpisode.contains(start) && !certificate.contin && certificate.loc != Hospital &&
           (certificate.tip == code::ordinaryIllness || certificate.tip == code::reducedHours);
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

void splitFundOnly(Concmed& certificate)
{
    certificate.zilefirma = 0;
    certificate.z_ne_f = 0;
    if (losesFirstDay(certificate) && certificate.zilelucr > 0)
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
    certificate.data = std::min(certificate.data, certificate.data3);
    certificate.zile = certificate.data3 - certificate.data + 1;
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
    certificate.zilelucr = losesFirstDay(certificate) ? std::max(days - 1, 0) : days;
    splitDays(certificate);
}

void Settlement::splitDays(Concmed& certificate) const
{
    if (!hasEmployerDays(certificate.tip)) {
        splitFundOnly(certificate);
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
        if (earlier->zilecas > 0)
            return {episode.start, employerDays};
        episode.used += earlier->zilefirma;
        if (hasUnpaidDay(episode.start) && earlier->zilefirma > 0)
            episode.used += 1;
        if (!earlier->contin || earlier->zilecas)
            break;
    }
    return episode;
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
    const int span = hasUnpaidDay(certificate.data) ? employerDaysWithUnpaidOne : employerDays;
    certificate.zilefirma = max(workingDaysAmongFirst(span, episode.start, certificate) - episode.used, 0);

    if (dayLostByCertificate.contains(certificate.data.yearMonth())) {
        const bool fundAlone = !certificate.zilefirma && certificate.zilelucr > 0;
        (fundAlone ? certificate.z_ne_c : certificate.z_ne_f) = 1;
    }
}

void takeBase(Concmed& certificate, const IncomeBase& base)
{
    certificate.medie = base.medie;
    certificate.baza = base.baza;
    certificate.zmed = base.zile;
}

} // namespace brv::medical

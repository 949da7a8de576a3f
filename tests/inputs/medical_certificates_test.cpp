#include "app/ordinary_company.h"
#include "inputs/medical/certificates.h"
#include "inputs/medical/indemnity_codes.h"
#include "inputs/medical/reporting.h"
#include "support/company.h"
#include "tables/arhiva.h"

namespace brv::test {
namespace {

using namespace medical;

struct Certificates : Company {
    static Concmed complete(Date start, int lastDay, int tip = 1)
    {
        Concmed c;
        c.coda = 1;
        c.data = c.data2 = start;
        c.data3 = {start.year(), start.month(), lastDay};
        c.zile = lastDay - start.day() + 1;
        c.serie = "CCMAA";
        c.numar = cat(start.day());
        c.tip = tip;
        c.loc = FamilyDoctor;
        c.baza = 12000;
        c.zmed = 120;
        c.medie = 100;
        c.procent = 75;
        return c;
    }

    /// Settles the stretches one after the other, each continuing the one before.
    Concmed lastOfChain(Date start, const std::vector<int>& lastDays, int tip = 1,
                        int loc = FamilyDoctor) const
    {
        std::vector<Concmed> chain;
        for (const int lastDay : lastDays) {
            Concmed c = complete(start, lastDay, tip);
            c.loc = loc;
            c.contin = !chain.empty();
            Settlement(Calendar(db()), start.yearMonth(), chain).recompute(c);
            chain.push_back(c);
            start = c.data3 + 1;
        }
        return chain.back();
    }
};

TEST_F(Certificates, DaysAreSplitBetweenEmployerAndFund)
{
    const struct {
        const char* name;
        Concmed settled;
        // To pay = employer + fund, then the unpaid days of each.
        const char* want;
    } cases[] = {
        {"two weeks", lastOfChain({2025, 3, 3}, {14}), "10=5+5 0 0"},
        {"starts on a Saturday", lastOfChain({2025, 3, 1}, {10}), "6=3+3 0 0"},
        {"over Easter", lastOfChain({2025, 4, 17}, {25}), "5=1+4 0 0"},
        {"continuation", lastOfChain({2025, 3, 3}, {5, 14}), "7=2+5 0 0"},
        {"second continuation", lastOfChain({2025, 3, 3}, {3, 5, 14}), "7=2+5 0 0"},
        {"after fund days", lastOfChain({2025, 3, 3}, {10, 14}), "4=0+4 0 0"},
        {"maternity", lastOfChain({2025, 3, 3}, {14}, 8), "10=0+10 0 0"},
        {"unpaid day", lastOfChain({2026, 2, 2}, {6}), "4=4+0 1 0"},
        {"unpaid day after a weekend", lastOfChain({2026, 2, 7}, {20}), "9=3+6 1 0"},
        {"unpaid day of the fund", lastOfChain({2026, 3, 2}, {13}, 8), "9=0+9 0 1"},
        {"isolation loses none", lastOfChain({2026, 3, 2}, {13}, 51), "10=0+10 0 0"},
        {"a weekend alone", lastOfChain({2026, 3, 7}, {8}), "0=0+0 0 0"},
        {"each certificate loses a day", lastOfChain({2026, 3, 2}, {4, 13}), "6=2+4 1 0"},
        {"within the employer's days", lastOfChain({2026, 3, 2}, {3, 5}), "1=1+0 1 0"},
        {"past the employer's days", lastOfChain({2026, 3, 2}, {10, 13}), "2=0+2 0 1"},
        {"June, family doctor", lastOfChain({2026, 6, 8}, {19}), "9=4+5 1 0"},
        {"June, hospital", lastOfChain({2026, 6, 8}, {19}, 1, Hospital), "10=5+5 0 0"},
        {"June, maternity", lastOfChain({2026, 6, 8}, {19}, 8), "10=0+10 0 0"},
        {"June, continuation", lastOfChain({2026, 6, 8}, {10, 19}), "7=2+5 0 0"},
        {"fund days are never negative", lastOfChain({2026, 6, 8}, {8, 10}), "2=2+0 0 0"},
    };
    for (const auto& [name, c, want] : cases)
        EXPECT_EQ(cat(c.zilelucr, "=", c.zilefirma, "+", c.zilecas, " ", c.z_ne_f, " ", c.z_ne_c), want)
            << name;
}

TEST_F(Certificates, ContinuationTakesTheBaseAndTheInitialCertificate)
{
    Concmed first = complete({2025, 2, 20}, 28);
    first.medie = 250;
    Concmed second = complete({2025, 3, 1}, 10);
    second.contin = true;
    Concmed third = complete({2025, 3, 11}, 14);

    EXPECT_FALSE(Settlement(Calendar(), office.month, {first}).continueEarlier(third));
    EXPECT_EQ(third.medie, 100);
    EXPECT_TRUE(Settlement(Calendar(), office.month, {first}).continueEarlier(second));
    EXPECT_TRUE(Settlement(Calendar(), office.month, {first, second}).continueEarlier(third));
    EXPECT_EQ(cat(third.medie, " ", third.numari, " ", third.data_cmi), "250.0000 20 20/02/2025");
}

TEST_F(Certificates, QuarantineIsPaidInFullFromOctober2020)
{
    EXPECT_EQ(percentOf(indemnityCodes(db(), {2020, 9}), 7), 75);
    EXPECT_EQ(percentOf(indemnityCodes(db(), {2020, 10}), 7), 100);
    EXPECT_EQ(percentOf(indemnityCodes(db(), {2005, 12}), 7), 85);
}

TEST_F(Certificates, EachFaultHasItsLine)
{
    const std::pair<std::function<void(Concmed&)>, std::string> cases[] = {
        {[](Concmed& c) { c.serie.clear(); }, "numarul si seria certificatului"},
        {[](Concmed& c) { c.data2 = {}; }, "numarul si seria certificatului!\r\nCompletati data acordarii"},
        {[](Concmed& c) {
             c.data = {2025, 2, 28};
         },
         "corect datele de inceput si de sfarsit"},
        {[](Concmed& c) { c.contin = true, c.seriei = c.serie, c.numari = c.numar; },
         "corect seria si numarul certificatului initial"},
        {[](Concmed& c) { c.medie = 100.01_n; }, "corect baza, numarul de zile si media"},
        {[](Concmed& c) { c.tip = 10; }, "numarul aviz medic expert"},
        {[](Concmed& c) { c.tip = 9; }, "CNPul copilului ingrijit"},
        {[](Concmed& c) { c.tip = 17; }, "CNPul pacientului oncologic ingrijit"},
        {[](Concmed& c) { c.tip = 6; }, "codul de urgenta medico-chirurgicala"},
        {[](Concmed& c) { c.tip = 51; }, "codul bolii infecto-contagioase"},
    };
    Concmed inHospital = complete({2025, 3, 3}, 14);
    inHospital.internare = true;
    inHospital.numar.clear();
    for (const auto& [spoil, line] : cases) {
        Concmed c = complete({2025, 3, 3}, 14);
        spoil(c);
        EXPECT_EQ(faultsOf({inHospital, c}, office.month), "Completati " + line + "!\r\n");
    }
    EXPECT_EQ(faultsOf({complete({2010, 3, 3}, 14)}, {2010, 4}), "");
}

TEST_F(Certificates, TotalsKeepTaxFreeAmountsApart)
{
    const Concmed illness = lastOfChain({2025, 3, 3}, {14});
    Concmed maternity = lastOfChain({2025, 3, 17}, {19}, 8);
    maternity.dif_21a = 10;
    const auto text = [&](CodeTable codes) {
        const CertificateTotals t = totalsOf({illness, maternity}, codes);
        return cat(t.zcmfp, " ", t.zcmcas, " ", t.zmat, " ", t.zcm, " ", t.fdsannet, " | ", t.sumacm10, " ",
                   t.sumacmcas, " ", t.banimat, " ", t.maternit);
    };
    EXPECT_EQ(text(CodeTable::Tipcm), "5 8 0 0 2 | 375 385 225 0");
    EXPECT_EQ(text(CodeTable::Tipconc), "5 3 5 0 2 | 375 10 225 375");
}

TEST_F(Certificates, NewOneNeverInheritsTheReportOfADeletedOne)
{
    EXPECT_EQ(addCertificate(office, 1, {}).cod, 1);
    store(Declcm{{2025, 4, 1}, 2});
    EXPECT_EQ(addCertificate(office, 1, {}).cod, 3);
}

// One already reported stays on its first day; one offered twice is taken once.
TEST_F(Certificates, AReportTakesEachCertificateOnce)
{
    store(Declcm{{2025, 4, 1}, 2});
    const Date day = {2025, 4, 8};
    addToReport(db(), day,
                {{Concmed{.cod = 1}}, {Concmed{.cod = 2}}, {Concmed{.cod = 3}}, {Concmed{.cod = 1}}});
    Texts entries;
    for (const Declcm& entry : db().select<Declcm>(orderBy("cod")))
        entries.push_back(cat(entry.cod, " ", entry.zi.iso()));
    EXPECT_EQ(entries, (Texts{"1 2025-04-08", "2 2025-04-01", "3 2025-04-08"}));
}

// A certificate is held by its contract as archived in the month that it begins.
TEST_F(Certificates, EachUnreportedOneNamesItsHolderOfItsMonth)
{
    const auto archive = [&](int coda, Month month, const char* name) {
        Arhiva1 row{ordinaryContract(coda)};
        row.an = month.year;
        row.luna = month.month;
        row.nume = name;
        row.prenume = "ION";
        store(row);
    };
    archive(1, {2025, 2}, "ALBU");
    archive(1, {2025, 3}, "BRAD");
    archive(2, {2025, 3}, "CIOBAN");
    for (const auto& [cod, coda, day] : {std::tuple(1, 1, Date(2025, 2, 10)),
                                         {2, 1, {2025, 3, 5}},
                                         {3, 2, {2025, 2, 20}},
                                         {4, 2, {2025, 3, 12}}})
        store(Concmed{.cod = cod, .coda = coda, .data = day, .data2 = day});
    Texts listed;
    for (const auto& [certificate, nume, cnp] : unreported(db()))
        listed.push_back(cat(certificate.cod, " ", nume));
    EXPECT_EQ(listed, (Texts{"1 ALBU ION", "2 BRAD ION", "4 CIOBAN ION"}));
}

} // namespace
} // namespace brv::test

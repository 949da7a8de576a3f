#include "app/ordinary_company.h"
#include "support/desk.h"
#include "tables/arhiva.h"
#include "tables/d112/employer.h"
#include "tables/d112_inputs.h"

// A company as a user makes it, from an empty installation and only through the windows.
namespace brv::test {
namespace {

struct NewCompany : testing::Test, TemporaryFolder, Person {
    void makeTheCompany()
    {
        launch(path);
        ASSERT_EQ(front(), "frmAbout");
        key("Return");
        ASSERT_EQ(front(), "frmSoc");
        key("Return");
        typeOn("alfa srl");
        key("Return");
        if (front() == "frmFirma")
            press("Iesire");
        ASSERT_EQ(front(), "frmLogon");
        type("txtUser", "Ana");
        type("txtPass", "S3cret");
        press("OK");
        ASSERT_EQ(front(), "");

        choose("Intretinere/9. Luna prelucrata");
        pick("Luna", "Ianuarie");
        pick("Anul", "2026");
        key("Return");
        EXPECT_EQ(answer("Da"), "Locurile de munca au 18 zile luna aceasta ?");
    }

    void hire(const std::string& surname, const std::string& cnp, int wage,
              const std::function<void()>& terms = {})
    {
        if (staff++ > 0)
            key("Ctrl+N");
        type("nume", surname);
        type("prenume", "ION");
        type("cnp", cnp);
        pick("locm", "1  ");
        pick("imp_co", "C");
        type("retrib", cat(wage));
        type("data_ang", "03/02/2020");
        if (terms)
            terms();
        key("Ctrl+S");
        if (front() == "form_mesaj")
            answer("Da");
    }

    Arhiva1 paid(int coda) const
    {
        return capp.db().first<Arhiva1>(where("an = 2026 AND luna = 1 AND coda = ?", coda)).value();
    }

    int staff = 0;
};

// January 2026: 18 working days, 144 hours; minimum wage 4050, of which 300 lei are free of tax and
// contributions up to a gross of 4300 (OUG 156/2024, to June 2026 by OUG 89/2025); CAS 25 %,
// CASS 10 %, tax 10 %; the personal deduction is 20 % of the minimum wage up to it, less half a
// percent for each 50 lei above, and none beyond 2000 lei above; overtime at the program's 100 and
// 50 %.
TEST_F(NewCompany, PaysJanuary2026AsTheLawDoes)
{
    makeTheCompany();
    EXPECT_EQ(capp.sp1, 1);
    EXPECT_EQ(capp.sp2, 0.5_n);
    EXPECT_TRUE(capp.db().exists<Vector>(where("cod = 480")));

    choose("Actualizare/1. Personal/1. General");
    answer();
    // 1: the minimum wage. 2: 7200 lei, 50 an hour, and overtime. 3: half time on half the minimum.
    // 4: a second contract of the person of 2, two hours a day.
    hire("ALBU", ordinaryCnp(1), 4050, [&] { type("cad2", "300"); });
    hire("BARBU", ordinaryCnp(2), 7200, [&] {
        type("osup100", "10");
        type("osup50", "4");
    });
    hire("CRISAN", ordinaryCnp(3), 2025, [&] {
        tick("norma", false);
        type("tcimp1", "4");
    });
    hire("BARBU", ordinaryCnp(2), 1800, [&] {
        pick("cm", "CF  CIM - alta functie");
        tick("norma", false);
        type("tcimp1", "2");
    });
    press("Iesire");
    ASSERT_EQ(capp.db().count<Sal>(), 4);

    // It fills the month around the overtime and the tax-free amount typed.
    choose("Diverse/e. Pontaj automat");

    choose("Actualizare/3. Calcul");
    press("Calculeaza");
    if (front() == "frmPreview")
        ADD_FAILURE() << printout();
    EXPECT_EQ(answer("Da"), "Salvati persoanele intretinute in luna Ianuarie ?");
    press("Iesire");

    const struct {
        int coda;
        int salbrut, sumasup100, sumasup50, strei, fdsanimp, deducere, impozit, restpl;
    } wanted[] = {
        // CAS and CASS on 3750; tax on 4050 - 300 - 938 - 375 - 810 = 1627.
        {1, 4050, 0, 0, 938, 375, 810, 163, 2574},
        // 10 h x 50 x 100 % and 4 h x 50 x 50 %; 1950 and 780; beyond the deduction: tax on 5070.
        {2, 7800, 500, 100, 1950, 780, 0, 507, 4563},
        // 72 hours; 506.25 and 202.5; the whole deduction: tax on 2025 - 506 - 203 - 810 = 506.
        {3, 2025, 0, 0, 506, 203, 810, 51, 1265},
        // No deduction beside the basic function: tax on 1800 - 450 - 180.
        {4, 1800, 0, 0, 450, 180, 0, 117, 1053},
    };
    for (const auto& w : wanted) {
        const Arhiva1 row = paid(w.coda);
        EXPECT_EQ(std::vector<Number>({row.salbrut, row.sumasup100, row.sumasup50, row.strei, row.fdsanimp,
                                       row.deducere, row.impozit, row.restpl}),
                  std::vector<Number>({w.salbrut, w.sumasup100, w.sumasup50, w.strei, w.fdsanimp, w.deducere,
                                       w.impozit, w.restpl}))
            << "contract " << w.coda;
    }
    // The employer tops the half-time contributions up to those on 4050 - 300 lei: 938 and 375.
    EXPECT_EQ(paid(3).par_cas, 432);
    EXPECT_EQ(paid(3).par_cass, 172);
    EXPECT_EQ(paid(4).par_cas + paid(4).par_cass, 0) << "7200 and 1800 lei together pass the minimum";

    // The declaration owes what the contracts withheld, and the top-ups apart.
    std::map<int, Number> owed;
    for (const AngajatorA& row : capp.db().select<AngajatorA>(where("ln = ?", Month{2026, 1}.ln())))
        owed[row.a_codoblig] = row.a_datorat;
    EXPECT_EQ(owed[602], 163 + 507 + 51 + 117);
    EXPECT_EQ(owed[412], 938 + 1950 + 506 + 450);
    EXPECT_EQ(owed[432], 375 + 780 + 203 + 180);
    // The second function of a person whose wages together pass the minimum is not topped up.
    EXPECT_EQ(owed[458], 432);
    EXPECT_EQ(owed[459], 172);
    // The work insurance, 2.25 % of the gross less the tax-free part, over the company at once:
    // 3750 + 7800 + 2025 + 1800 = 15375 lei give 345.94.
    EXPECT_EQ(owed[480], 346);
}

} // namespace
} // namespace brv::test

#include "reports/health/house_files.h"

#include "declarations/employer.h"
#include "platform/text.h"

namespace brv::health_house {
namespace {

constexpr Forms firstForms = {
    .insured =
        "an, ln, cf, cnpa, rj, rn, ra, cnp, nume, prenume, cat, ang, pl, sdt, sdl, svt, svl, nrep, prep",
    .coInsured = "an, ln, cf, cnpa, rj, rn, ra, nrep, prep, cnp, cnpc, numec, prenumec, tipc",
    .employer = "an, ln, cf, cnpa, rj, rn, ra, data, sdta, sdla, svta, svla, nrep, prep",
    .listLayout = "san1",
    .declarationLayout = "san4",
};

constexpr Forms simplifiedForms = {
    .insured = "an, ln, cf=codfisc, rj, rn, ra, cnp, nume, prenume, cat, ang, pl, sdt, sdl, svt, svl, "
               "nrep, prep, coda, zile",
    .coInsured = "an, ln, cf=codfisc, rj, rn, ra, nrep, prep, cnp, cnpc, numec, prenumec, tipc",
    .employer = "ln, an, cf=codfisc, rj, rn, ra, casa, sda, sva=svta, sds, svs, nrep, prep",
    .listLayout = "san1b",
    .declarationLayout = "san4b",
    .isSimplified = true,
};

constexpr Forms withContracts(Forms forms)
{
    forms.insured = "an, ln, cf, cnpa, rj, rn, ra, cnp, nume, prenume, cat, ang, pl, sdt, sdl, svt, svl, "
                    "nrep, prep, coda, zile";
    return forms;
}

constexpr Forms byPerson(Forms forms)
{
    forms.mergesContracts = true;
    return forms;
}

constexpr Dated<Forms> forms[] = {
    {{2006, 1}, firstForms},
    {{2007, 1}, withContracts(firstForms)},
    {{2007, 10}, simplifiedForms},
    {{2010, 9}, byPerson(simplifiedForms)},
};

} // namespace

#define ASIG_ROW(X) DECLARANT_FIELDS(X) ASIG_FIELDS(X)
#define COASIG_ROW(X) DECLARANT_FIELDS(X) COASIG_FIELDS(X)
#define ANGAJ_ROW(X) DECLARANT_FIELDS(X) ANGAJ_FIELDS(X)

BRV_TABLE(Asig, "asig", ASIG_ROW);
BRV_TABLE(Coasig, "coasig", COASIG_ROW);
BRV_TABLE(Angaj, "angaj", ANGAJ_ROW);

const Forms& formsOf(Month month)
{
    return inForce(forms, month);
}

Declarant declarantOf(const Firma& firma, Month month)
{
    const Employer employer(firma);
    Declarant declarant{.an = month.year,
                        .ln = month.month,
                        .cf = employer.cf,
                        .cnpa = employer.cnpa,
                        .codfisc = trim(firma.codfisc),
                        .nrep = employer.signerSurname,
                        .prep = employer.signerFirstName};
    if (firma.tipangaj) {
        declarant.rj = employer.rj;
        declarant.rn = employer.rn.toInt();
        declarant.ra = employer.ra.toInt();
    }
    return declarant;
}

} // namespace brv::health_house

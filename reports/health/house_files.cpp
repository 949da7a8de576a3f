#include "reports/health/house_files.h"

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
    Declarant declarant{.an = month.year, .ln = month.month, .codfisc = trim(firma.codfisc)};
    (firma.tipangaj ? declarant.cf : declarant.cnpa) = Number::leading(declarant.codfisc);
    if (firma.tipangaj) {
        declarant.rj = left(firma.nrreg, 3);
        if (const auto pieces = split(firma.nrreg, '/'); pieces.size() > 1) {
            declarant.rn = Number::leading(pieces[1]).toInt();
            declarant.ra = Number::leading(pieces.back()).toInt();
        }
    }

    const std::string name = trim(firma.contab);
    declarant.nrep = name.substr(0, name.find(' '));
    declarant.prep = trim(name.substr(declarant.nrep.size()));
    return declarant;
}

} // namespace brv::health_house

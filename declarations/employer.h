#pragma once

#include "tables/firma.h"

namespace brv {

/// The company's identity in the pieces that the files of the years before 2011 ask for.
struct Employer {
    explicit Employer(const Firma& firma);

    /// Cut to what the files hold.
    std::string name;
    /// One is 0: a legal person has a fiscal code and a natural person a personal one.
    Number cf, cnpa;
    /// The trade-register number "J12/345/2000" in its three parts.
    std::string rj;
    Number rn, ra;
    /// Of the person who signs: the first word of the name, and the rest.
    std::string signerSurname, signerFirstName;
};

/// The labour directorate's summaries name the company's two bank accounts alike.
template <typename Summary>
void nameBanks(Summary& summary, const Firma& firma)
{
    summary.b1 = firma.banca;
    summary.f1 = firma.fil;
    summary.c1 = firma.cont;
    summary.b2 = firma.banca2;
    summary.f2 = firma.fil2;
    summary.c2 = firma.cont2;
}

} // namespace brv

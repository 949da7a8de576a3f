#include "d112/computation/employer_sections.h"
#include "d112/computation/periods.h"
#include "frame/address.h"
#include "platform/text.h"

namespace brv::d112 {
namespace {

constexpr int workInsuranceCode = 480;

Declunic root(const Firma& firma, Month month)
{
    const std::string name = trim(firma.contab);
    const std::size_t blank = std::min(name.find(' '), name.size());
    return {.luna_r = month.month,
            .an_r = month.year,
            .nume_declar = name.substr(0, blank),
            .prenume_declar = trim(name.substr(blank)),
            .functie_declar = firma.func};
}

Angajator employer(const MonthData& data)
{
    const Firma& firma = data.firma;
    const bool from2018 = data.month >= contributionTransfer;
    const std::string fiscalAddress = trim(firma.adresafisc);
    Angajator row;
    row.cif = Number::leading(firma.codfisc);
    row.rgcom = firma.nrreg;
    row.caen = firma.caennou;
    row.den = firma.den;
    row.adrsoc = genAdresa(firma);
    row.adrfisc = fiscalAddress.empty() ? row.adrsoc : fiscalAddress;
    row.telsoc = row.telfisc = firma.telefon;
    row.mailsoc = row.mailfisc = firma.email;
    row.casaang = firma.casa_san;
    row.trisc = data.accidentPercent;
    row.dat = !from2018 || data.fiscalVector.contains(workInsuranceCode) ? 1 : 0;
    row.cifaf1 = firma.cifaf1;
    row.cifaf2 = firma.cifaf2;
    row.pond1 = firma.pond1;
    row.bifa_cam = firma.bifa_cam;
    row.cifaf1_a = firma.cifaf1_a;
    row.cifaf2_a = firma.cifaf2_a;
    row.pond1_a = firma.pond1_a;
    row.caenc = firma.caenc;
    row.bifa_agcon = from2018 ? firma.bifa_agcon : 0;
    return row;
}

} // namespace

void addIdentity(Declaration& declaration, const MonthData& data)
{
    declaration.declunic = root(data.firma, data.month);
    declaration.angajator = employer(data);
}

} // namespace brv::d112

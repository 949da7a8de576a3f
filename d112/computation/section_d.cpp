#include "d112/computation/insured_sections.h"
#include "d112/computation/periods.h"
#include "platform/text.h"

namespace brv::d112 {
namespace {

constexpr int ordinaryIllness = 1, oncologicalCare = 17;

AsiguratD declared(const Concmed& certificate, Month month)
{
    AsiguratD d;
    d.d_1 = certificate.serie;
    d.d_2 = certificate.numar;
    d.d_3 = certificate.seriei;
    d.d_4 = certificate.numari;
    d.d_5 = certificate.data2;
    d.d_6 = certificate.data;
    d.d_7 = certificate.data3;
    (certificate.tip == oncologicalCare ? d.d_8a : d.d_8) = Number::leading(certificate.cnpcopil);
    d.d_9 = zeroFata(certificate.tip, 2);
    d.d_10 = certificate.loc;
    d.d_11 = certificate.cod_urg;
    d.d_12 = certificate.cod_contag;
    d.d_13 = certificate.medic;
    d.d_14 = certificate.zilefirma;
    d.d_15 = certificate.zilecas;
    d.d_16 = certificate.zilelucr;
    d.d_17 = certificate.baza;
    d.d_18 = certificate.zmed;
    // Only the very first declaration took four decimals.
    d.d_19 = round(certificate.medie, month.ln() == 0 ? 4 : 2);
    d.d_20 = certificate.sumafirma + certificate.dif_20a;
    d.d_21 = certificate.sumacas + certificate.dif_21a;
    d.d_22 = certificate.data4;
    d.d_23 = certificate.cod_urg1;
    d.data_cmi = certificate.data_cmi;
    d.d_9a = certificate.p_n_san1 ? 1 : 0;
    d.d_9b = certificate.z_ne_f + certificate.z_ne_c > 0 ? 1 : 0;
    d.d_14a = certificate.zilefirma + certificate.z_ne_f;
    d.d_15a = certificate.zilecas + certificate.z_ne_c;
    d.d_16a = d.d_14a + d.d_15a;
    d.d_20a = certificate.dif_20a;
    d.d_21a = certificate.dif_21a;
    if (month >= medical::payByLengthFrom && certificate.tip == ordinaryIllness)
        d.d_28 = certificate.procent.toInt();
    return d;
}

} // namespace

void addSectionD(Insured& insured, const Person& person, Month month)
{
    for (const Contract& row : person.contracts)
        for (const Concmed& certificate : row.certificates)
            insured.d.push_back(declared(certificate, month));
}

} // namespace brv::d112

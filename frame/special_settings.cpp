#include "frame/special_settings.h"

#include "platform/text.h"

namespace brv {

void saveSpecialSettings(Office& office, Settings edited)
{
    edited.spor1nume = trim(edited.spor1nume);
    edited.spor2nume = trim(edited.spor2nume);
    for (Number* amount : {&edited.valtic, &edited.spor1proc, &edited.spor2proc})
        *amount = round(*amount, 2);

    Transaction tx(office.db());
    Soc company = office.company();
    edited.storeInto(company);
    tx.update(company, "tip, tip2, tip3, tip4, sup1, sup2, suppropriu, spzi, pnox, pcg, smin");
    tx.commit();
    static_cast<Settings&>(office) = edited;

    const SettingKeys programWide = {{"golprod", edited.golprod},
                                     {"dirsan", edited.dirsan},
                                     {"sanlunar", edited.sanlunar},
                                     {"logon", edited.logon}};
    if (!office.salvvar(programWide) || !office.salvvar(edited.companyKeys(), office.soc))
        throw Refusal(settingsNotSaved);
}

} // namespace brv

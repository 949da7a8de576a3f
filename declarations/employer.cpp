#include "declarations/employer.h"

#include "platform/text.h"

namespace brv {

Employer::Employer(const Firma& firma) : name(trim(left(firma.den, 60))), rj(left(firma.nrreg, 3))
{
    (firma.tipangaj ? cf : cnpa) = Number::leading(firma.codfisc);
    if (const std::vector<std::string> parts = split(firma.nrreg, '/'); parts.size() > 1) {
        rn = Number::leading(parts[1]);
        ra = Number::leading(parts.back());
    }

    const std::string signer = trim(firma.contab);
    signerSurname = signer.substr(0, signer.find(' '));
    signerFirstName = trim(signer.substr(signerSurname.size()));
}

} // namespace brv

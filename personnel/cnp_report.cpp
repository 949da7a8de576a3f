#include "personnel/cnp_report.h"

#include "frame/export_files.h"
#include "frame/pages.h"
#include "personnel/cnp.h"
#include "platform/text.h"
#include "tables/sal.h"

namespace brv {
namespace {

template <typename Person>
std::string wrongCodes(const Reader& db, const Query& rows)
{
    std::string lines;
    db.forEach<Person>(rows.only("cnp, nume, prenume").orderBy("nume, prenume"), [&](const Person& person) {
        if (!ver_cnp(person.cnp))
            lines += cat(padRight(person.cnp, 13), " ", fullName(person), "\r\n");
    });
    return lines;
}

} // namespace

void verCNP(const Office& office, Dialogue& user)
{
    const bool alsoFormer =
        user.ask("Verificati si angajatii stersi?", msg::question + msg::yesNo + msg::secondIsDefault);
    const Query rows = alsoFormer ? Query().withDeleted() : Query();
    const Path file = exportedFile(office, "cnperror", office.month, ".txt");
    writeFile(file, "Angajati cu CNPuri eronate :\r\n" + wrongCodes<Sal>(office.db(), rows) +
                        "Persoane intretinute cu CNPuri eronate :\r\n" + wrongCodes<Sal2>(office.db(), rows));
    openPage(user, file);
}

} // namespace brv

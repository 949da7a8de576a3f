#include "payroll/month/opening.h"

#include "tables/sal.h"

namespace brv {
namespace {

using FieldNames = std::vector<std::string_view>;

FieldNames monthlyFields(const Settings& settings)
{
    FieldNames fields = {// Results that are inputs too
                         "stoel", "salnet", "co",
                         // Hours and days
                         "zsussom", "oel", "oreg", "ono", "ono2", "osup50", "osup100", "zcmfp", "zcmcas",
                         "zmat", "zcm", "zcmambp", "zcmamf", "fdsannet", "zco", "zgol", "zcop12", "zcop37",
                         "zcop39", "zilegpn", "zinv", "znem", "zcfs", "oresppr", "zilesp", "dzev", "dzdon",
                         "dopn", "donox", "docg", "dzl", "dznl",
                         // Amounts
                         "sumacm10", "sumacmcas", "maternit", "banimat", "cad", "cad1", "cad2", "altes",
                         "premii", "premii2", "compens", "difsal", "sdiv", "difspor", "salnettot",
                         "salnetoel", "dppen", "dspen", "dscon", "dspens", "dscom", "dspn", "nrtic", "evatic",
                         "sumatic", "sumatic1", "fpenf", "samfirma", "samfond", "hnatura", "isddn",
                         // Deductions
                         "rate", "popriri", "col", "dech", "premiir", "car", "parti", "chirii", "drtel",
                         "alter", "garantii", "drpa", "dras"};
    // A company that bears the tax on these pays them month after month.
    if (!settings.suportpn)
        fields.insert(fields.end(), {"espnp", "dras2"});
    return fields;
}

bool confirmed(Dialogue& user, std::string_view what)
{
    return user.ask(cat("Atentie ! Se vor zeroiza toate ", what, "!\rDoriti deschiderea lunii ?"));
}

void openMonth(const Office& office, Dialogue& user, const FieldNames& fields, std::string_view logTag)
{
    std::vector<std::pair<std::string_view, Value>> zeros;
    for (const std::string_view field : fields)
        zeros.emplace_back(field, 0);
    try {
        Transaction tx(office.db());
        tx.set<Sal>(zeros);
        tx.commit();
    } catch (const Error&) {
        throw Refusal("Deschiderea nu s-a putut efectua!");
    }
    office.scrieLog(logTag);
    user.note("Deschiderea s-a efectuat");
}

} // namespace

void descl(const Office& office, Dialogue& user)
{
    if (confirmed(user, "datele"))
        openMonth(office, user, monthlyFields(office), "[deschidere luna lichidare]");
    else
        user.note("Deschidere abandonata.");
}

void desca(const Office& office, Dialogue& user)
{
    if (confirmed(user, "avansurile"))
        openMonth(office, user, {"avans"}, "[deschidere luna avans]");
    else
        user.note("Abandonare deschidere de luna avans.");
}

} // namespace brv

#include "declarations/d205/xml_file.h"

#include "frame/address.h"
#include "platform/text.h"
#include "tables/sal.h"

namespace brv::d205 {
namespace {

constexpr Dated<int> schemaVersions[] = {{{2012, 1}, 1}, {{2016, 1}, 2}, {{2017, 1}, 3}};

constexpr int firstYearWithDividends = 2018;
/// The validator refuses their totals up to 2023, even as zeros.
constexpr int firstYearWithRents = 2024;
constexpr int rents = 29;

/// From this year a non-resident needs the country he lives in.
constexpr int firstYearWithCountry = 2018;

struct Signer {
    std::string name, firstName;
};

/// `contab` holds the name and then the first names.
Signer signerOf(const Firma& firma)
{
    const std::string signer = trim(firma.contab);
    const std::size_t blank = contains(signer, " ") ? signer.find(' ') : 0;
    return {signer.substr(0, blank), trim(signer.substr(blank))};
}

bool knowsResidence(int year)
{
    return year > lastYearWithSalaries;
}

bool isForeign(const YearlyIncome& record, int year)
{
    return knowsResidence(year) && (record.cnp.starts_with('7') || record.cnp.starts_with('8'));
}

struct TypeTotal {
    int count = 0;
    Alteven sums;
};

class Writer {
public:
    Writer(XmlWriter& xml, const Declaration& declaration)
        : xml(xml), declaration(declaration), year(declaration.year)
    {
        for (const YearlyIncome& record : declaration.records) {
            ++totals[record.tipv].count;
            addAmounts(totals[record.tipv].sums, record);
        }
    }

    void write()
    {
        xml.open("declaratie205");
        rootAttributes();
        xml.enter();
        for (const auto& [type, total] : totals)
            typeTotal(type, total);
        for (const YearlyIncome& record : declaration.records)
            beneficiary(record);
        xml.close();
    }

private:
    void put(std::string_view name, const Value& value) { xml.attribute(name, value.text()); }

    /// An empty attribute gets the file refused.
    void putIfFilled(std::string_view name, const std::string& text)
    {
        if (!trim(text).empty())
            put(name, text);
    }

    Number controlSum() const
    {
        Number sum;
        for (const auto& [type, total] : totals) {
            sum += total.count + total.sums.castig + total.sums.pierd + total.sums.baza + total.sums.imp;
            if (year >= firstYearWithRents)
                sum += total.sums.vb_natura + total.sums.garantie;
        }
        return sum;
    }

    void rootAttributes()
    {
        const Firma& firma = declaration.firma;
        const Signer signer = signerOf(firma);

        xml.declareNamespace(cat("mfp:anaf:dgti:d205:declaratie:v", inForce(schemaVersions, {year, 12})),
                             "d205.xsd");
        put("luna", 12);
        put("an", year);
        put("d_rec", declaration.rectifying ? 1 : 0);
        if (year >= firstYearWithRents)
            put("d_succ", 0);
        put("nume_declar", signer.name);
        put("prenume_declar", signer.firstName);
        put("functie_declar", firma.func);
        put("cui", firma.codfisc);
        putIfFilled("telefon", firma.telefon);
        putIfFilled("mail", firma.email);
        put("totalPlata_A", controlSum());
        put("adresa", genAdresa(firma));
        put("den", firma.den);
    }

    void typeTotal(const std::string& type, const TypeTotal& total)
    {
        xml.open("sect_II ");
        put("tip_venit", type);
        put("nrben", total.count);
        put("Tcastig", total.sums.castig);
        put("Tpierd", total.sums.pierd);
        if (year >= firstYearWithRents) {
            put("T_VB", total.sums.vb_natura);
            put("T_GAR", total.sums.garantie);
        }
        put("Tbaza", total.sums.baza);
        put("Timp", total.sums.imp);
        xml.close();
    }

    void beneficiary(const YearlyIncome& record)
    {
        const bool knowsResidence = d205::knowsResidence(year);
        const bool detailsSalary = record.isSalary() && year <= lastYearWithSalaries;
        const bool isForeign = d205::isForeign(record, year);

        xml.open("benef");
        put("tip_venit1", record.tipv);
        if (year >= firstYearWithDividends && record.isDividend()) {
            put("divid_D", record.divid_d);
            put("divid_P", record.divid_p);
        }
        if (year >= firstYearWithDividends && record.type() == rents) {
            put("VB", record.vb_natura);
            put("GAR", record.garantie);
        }
        put("den1", record.person.name);
        put(knowsResidence ? "cifR" : "cif1", record.cnp);
        if (isForeign)
            putIfFilled("cifS", record.person.cifs);
        if (record.isSalary())
            put("tip_functie", record.tipf);
        if (detailsSalary) {
            put("vbrut", record.vb);
            put("dedu_pers", record.ded);
            put("dedu_alte", record.aded);
        }
        if (record.isGainOrLoss()) {
            put("castig1", record.castig);
            put("pierdere1", record.pierd);
        }
        if (knowsResidence)
            put("Rezid", isForeign ? 2 : 1);
        if (isForeign)
            putIfFilled("Stat_R", record.person.stat_r);
        put("baza1", record.baza);
        put("imp1", record.imp);
        put("tip_plata", record.tipp);
        putIfFilled("id_inreg", record.id);
        if (detailsSalary && !record.id.empty())
            put("tip_salAB", 1);
        xml.close();
    }

    XmlWriter& xml;
    const Declaration& declaration;
    const int year;
    std::map<std::string, TypeTotal> totals;
};

} // namespace

void writeDeclaration(XmlWriter& xml, const Declaration& declaration)
{
    Writer(xml, declaration).write();
}

std::vector<std::string> missingValues(const Declaration& declaration)
{
    // The tax office refuses an empty attribute, and a file without one that it requires.
    std::vector<std::string> lines;
    const auto company = [&](bool empty, std::string_view field, std::string_view attribute,
                             std::string_view hint = {}) {
        if (empty)
            lines.push_back(cat("Firma: completati \"", Firma::table().field(field).caption, "\"",
                                hint.empty() ? "" : cat(" (", hint, ")"), " [", attribute, "]"));
    };
    const Firma& firma = declaration.firma;
    const Signer signer = signerOf(firma);
    const std::string_view bothNames = "numele si prenumele, despartite de un spatiu";
    company(signer.name.empty(), "contab", "nume_declar", bothNames);
    company(signer.firstName.empty(), "contab", "prenume_declar", bothNames);
    company(trim(firma.func).empty(), "func", "functie_declar");
    company(trim(firma.codfisc).empty(), "codfisc", "cui");
    company(trim(firma.den).empty(), "den", "den");

    const int year = declaration.year;
    for (const YearlyIncome& record : declaration.records) {
        const std::string whose = cat("Beneficiarul cu CNP ", record.cnp, ", venit de tipul ", record.tipv);
        if (trim(record.person.name).empty())
            lines.push_back(cat(whose,
                                ": completati numele in datele angajatului sau in lista altor beneficiari",
                                " [den1]"));
        if (trim(record.cnp).empty())
            lines.push_back(cat("Beneficiarul ", record.person.name, ", venit de tipul ", record.tipv,
                                ": completati CNP-ul [", knowsResidence(year) ? "cifR" : "cif1", "]"));
        if (year >= firstYearWithCountry && isForeign(record, year) && trim(record.person.stat_r).empty())
            lines.push_back(cat(whose, ": completati \"", Sal::table().field("stat_r").caption,
                                "\" in datele angajatului [Stat_R]"));
    }
    return lines;
}

} // namespace brv::d205

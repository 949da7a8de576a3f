#include "declarations/d205/listing.h"

#include "platform/text.h"

#include <algorithm>

namespace brv::d205 {
namespace {

using html::Cell;

// In printed lines.
constexpr int pageHeight = 70, bannerHeight = 1, headingsHeight = 4, recordHeight = 2;

class Listing {
public:
    Listing(const Declaration& declaration, const std::vector<Tipaven>& types)
        : company(trim(declaration.firma.den)),
          title(cat("Detalii declaraţia 205 din anul ", declaration.year)), types(types)
    {
        beginPage();
    }

    void add(const YearlyIncome& record)
    {
        const bool opensGroup = record.tipv != openType;
        if (usedLines + (opensGroup ? headingsHeight : 0) > pageHeight) {
            page.pageBreak();
            beginPage();
        }
        if (record.tipv != openType)
            beginGroup(record);
        recordLines(record);
    }

private:
    void beginPage()
    {
        page.banner(company, title, "pagina " + zeroFata(++pageNumber, 3));
        usedLines = bannerHeight;
        openType.reset();
    }

    void beginGroup(const YearlyIncome& record)
    {
        const auto type = std::ranges::find(types, record.tipv, &Tipaven::cod);
        page.heading((type == types.end() ? Tipaven() : *type).title());
        page.table({18, 16, 16, 16, 16, 18});
        page.headings({"Nr. crt.", Cell("Nume şi prenume beneficiar de venit").across(3), "CNP / NIF",
                       record.isSalary() ? "Tip funcţie / tip salar A/B" : "Tip plată"});
        if (record.isSalary())
            page.headings({"ID", "Venit brut anual", "Deduceri personale", "Alte deduceri", "Venit impozabil",
                           "Impozit"});
        else
            page.headings({"ID", "Câştig", "Pierdere", "Venit impozabil", "Impozit reţinut", ""});
        usedLines += headingsHeight;
        openType = record.tipv;
    }

    static const char* kindOf(const YearlyIncome& record)
    {
        if (record.isSalary())
            return record.tipf == Alteven::mainFunction ? "Funcţia de bază / A" : "Altă funcţie / A";
        return record.tipp == Alteven::finalTax ? "Impozit final" : "Plată anticipată";
    }

    void recordLines(const YearlyIncome& record)
    {
        page.row({Cell(++recordNumber).centred(), Cell(record.person.name).across(3),
                  Cell(trim(record.cnp)).centred(), Cell(kindOf(record)).centred()});
        const Cell id = Cell(record.id).centred();
        if (record.isSalary())
            page.row({id, record.vb, record.ded, record.aded, record.baza, record.imp});
        else
            page.row({id, record.castig, record.pierd, record.baza, record.imp, ""});
        usedLines += recordHeight;
    }

    const std::string company, title;
    const std::vector<Tipaven>& types;
    int pageNumber = 0, recordNumber = 0, usedLines = 0;
    std::optional<std::string> openType;

public:
    html::Page page{title, html::Paper::Portrait, "@page { margin: 1.5cm; }\n"};
};

} // namespace

html::Page listingOf(const Declaration& declaration, const std::vector<Tipaven>& types)
{
    Listing listing(declaration, types);
    for (const YearlyIncome& record : declaration.records)
        listing.add(record);
    return std::move(listing.page);
}

} // namespace brv::d205

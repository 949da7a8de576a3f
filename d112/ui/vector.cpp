#include "d112/entries/entries.h"
#include "d112/ui/windows.h"
#include "frame/ui/form.h"
#include "platform/text.h"
#include "tables/d112/workings.h"

namespace brv {
namespace {

class FiscalVectorDialog : public form_modal {
public:
    FiscalVectorDialog() : form_modal("frmVector", "Setare vector fiscal")
    {
        const std::set<int> owed = d112::fiscalVector(capp.db());
        for (const D112c& row : capp.db().select<D112c>()) {
            obligations.push_back({cat(row.descriere, " (", padLeft(cat(row.cod), 3), ")"), row.cod});
            if (owed.contains(row.cod))
                ticked.push_back(row.cod);
        }
        layOut({
            checklist("", &ticked, [this] { return obligations; }).named("obligatii").chars(66).lines(22),
            buttons({button("Salvare", [this] { save(); }).isDefault(), exitButton("Abandon")}),
        });
    }

private:
    void save()
    {
        std::set<int> codes;
        for (const Value& code : ticked)
            codes.insert(code.toInt());
        d112::storeFiscalVector(capp, codes);
        accept();
    }

    Choices obligations;
    std::vector<Value> ticked;
};

} // namespace

void editFiscalVector()
{
    FiscalVectorDialog().run();
}

} // namespace brv

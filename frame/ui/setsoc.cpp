#include "frame/companies.h"
#include "frame/ui/form.h"
#include "frame/ui/windows.h"
#include "platform/text.h"

#include <algorithm>
#include <map>

namespace brv {
namespace {

class CompanyDialog : public form_modal {
public:
    explicit CompanyDialog(bool adding)
        : form_modal("frmSoc", "Alegere Societate", Frame::NoCloseBox), mustAdd(adding),
          mode(adding ? Adding : Listing)
    {
        readCompanies();
        const auto listing = [this] { return mode == Listing; };
        // What acts on the chosen company waits for one: an empty list, or one that hides the open
        // company, leaves nothing to choose, rename or invalidate.
        const auto onAChoice = [this] { return mode == Listing && company(); };
        const auto choose = [this] { chooseSelected(); };
        layOut({
            row({
                column({
                    list("", &selected, [this] { return shortNames(); })
                        .named("societati")
                        .enabledWhen(listing)
                        .onDoubleClick(choose)
                        .onEnter(choose),
                    row({
                        options("", &showsAll, {{"Valide", false}, {"Toate", true}})
                            .horizontal()
                            .onChange([this] { readCompanies(); }),
                        stretch(),
                        label([this] { return company() ? company()->dir : ""; }).named("director"),
                    }),
                }),
                column({
                    button("Alege", choose).chars(13).enabledWhen(onAChoice),
                    button("Adauga", [this] { askName(Adding, ""); }).chars(13).enabledWhen(listing),
                    button("Modifica", [this] { rename(); }).chars(13).enabledWhen(onAChoice),
                    button("", [this] { toggleValidity(); })
                        .chars(13)
                        .caption([this] { return company() && company()->inv ? "Valideaza" : "Invalideaza"; })
                        .enabledWhen(onAChoice),
                    stretch(),
                    exitButton("Abandon").chars(13),
                }),
            }),
            text("Denumire", &name)
                .named("denumire")
                .capitals()
                .maxLength(40)
                .grows()
                .enabledWhen([this] { return mode != Listing; })
                .onEnter([this] { confirmName(); }),
            label("Scrieti denumirea societatii si apasati Enter.").enabledWhen([this] {
                return mode != Listing;
            }),
        });
        focus(adding ? "denumire" : "societati");
    }

    bool hasAdded = false;

private:
    enum Mode { Listing, Adding, Renaming };

    void readCompanies()
    {
        companies = capp.db().select<Soc>(where("? OR NOT inv", showsAll).orderBy("denumire"));
        fiscalCodes.clear();
        for (const Soc& one : companies)
            fiscalCodes[one.cod] = fiscalCodeOf(capp, one);
    }

    // Two companies of one name are told apart by their fiscal codes.
    Choices shortNames() const
    {
        Choices names;
        for (const Soc& one : companies) {
            const std::string& code = fiscalCodes.at(one.cod);
            names.push_back({cat(one.denumire, code.empty() ? "" : "  -  CUI " + code), one.cod});
        }
        return names;
    }

    const Soc* company() const
    {
        const auto found = std::ranges::find(companies, selected, &Soc::cod);
        return found == companies.end() ? nullptr : &*found;
    }

    void askName(Mode purpose, const std::string& proposed)
    {
        mode = purpose;
        name = proposed;
        focus("denumire");
    }

    void rename()
    {
        if (company())
            askName(Renaming, company()->denumire);
    }

    void confirmName()
    {
        const bool isBlank = trim(name).empty();
        if (isBlank && mustAdd)
            return;
        if (!isBlank)
            checkNameIsFree(capp, name, mode == Adding ? 0 : selected);
        if (!isBlank && mode == Adding)
            return add();
        if (!isBlank)
            renameCompany(capp, selected, name);
        readCompanies();
        mode = Listing;
        name.clear();
        focus("societati");
    }

    void add()
    {
        if (!capp.inchideformuri())
            return;
        enter(addCompany(capp, name));
        hasAdded = true;
    }

    void toggleValidity()
    {
        if (!company())
            return;
        const bool invalidating = !company()->inv;
        if (invalidating &&
            !user().ask(cat("Invalidati societatea ", company()->denumire,
                            selected == capp.soc ? ", cea deschisa acum" : "",
                            " ?\nEa iese din lista societatilor valide; o regasiti la Toate."),
                        msg::question + msg::yesNo + msg::secondIsDefault))
            return;
        invalidateCompany(capp, selected, invalidating);
        readCompanies();
    }

    void chooseSelected()
    {
        if (company() && capp.inchideformuri())
            enter(capp.db().first<Soc>(where("cod = ?", selected)).value());
    }

    void enter(const Soc& chosen)
    {
        try {
            capp.schimbaDir(chosen);
        } catch (const CompanyUnavailable& failure) {
            user().note(failure.cause);
            throw;
        }
        capp.refa();
        if (!capp.salvvar("firma", chosen.cod))
            user().error(settingsNotSaved);
        accept();
    }

    const bool mustAdd;
    Mode mode;
    bool showsAll = false;
    int selected = capp.soc;
    std::string name;
    std::vector<Soc> companies;
    std::map<int, std::string> fiscalCodes;
};

} // namespace

void setsoc(bool adding)
{
    CompanyDialog dialog(adding);
    dialog.run();
    if (dialog.hasAdded)
        capp.doform("firma");
}

} // namespace brv

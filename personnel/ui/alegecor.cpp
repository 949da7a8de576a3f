#include "frame/ui/form.h"
#include "personnel/ui/pickers.h"
#include "platform/accents.h"
#include "platform/text.h"
#include "tables/nomenclatures.h"

#include <algorithm>

namespace brv {
namespace {

std::string searchForm(std::string_view name)
{
    return lower(withoutAccents(trim(name)));
}

class OccupationPicker : public form_modal {
public:
    explicit OccupationPicker(const std::string& code) : form_modal("frmCOR", "Alegere COR")
    {
        for (const Cor& occupation : all)
            searchedNames.push_back(searchForm(occupation.nume));
        current = code.empty() ? firstFrom("") : placeOf(code);

        const auto save = [this] { accept(); };
        layOut({
            row({
                text("Cautare denumire", &soughtName).live().grows().onChange([this] { narrow(); }),
                text("Cautare cod", &soughtCode).mask("999999").live().onChange([this] {
                    current = firstFrom(trim(soughtCode));
                }),
            }),
            grid(&listed, {{"Cod", "cod"}, Column("Denumire", "nume").chars(80)})
                .named("ocupatii")
                .lines(16)
                .current(&current)
                .onDoubleClick(save),
            buttons({button("Salveaza", save).isDefault(), exitButton("Abandon")}),
        });
    }

    std::string cor() const { return current < 0 ? "" : listed[current].cod; }

private:
    void opened() override
    {
        focus("ocupatii");
        focusFirst();
    }

    int firstFrom(const std::string& code) const
    {
        const auto found = std::ranges::lower_bound(listed, code, {}, &Cor::cod);
        return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
    }

    int placeOf(const std::string& code) const
    {
        const int place = firstFrom(code);
        return place >= 0 && listed[place].cod == code ? place : -1;
    }

    void narrow()
    {
        const std::string before = cor();
        const std::string piece = searchForm(soughtName);
        listed.clear();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (contains(searchedNames[i], piece))
                listed.push_back(all[i]);
        current = std::max(placeOf(before), firstFrom(""));
    }

    const std::vector<Cor> all = capp.db().select<Cor>(orderBy("cod"));
    std::vector<std::string> searchedNames;
    std::vector<Cor> listed = all;
    int current = -1;
    std::string soughtName, soughtCode;
};

} // namespace

std::optional<std::string> alegecor(const std::string& code)
{
    OccupationPicker picker(trim(code));
    return picker.run() ? std::optional(picker.cor()) : std::nullopt;
}

} // namespace brv

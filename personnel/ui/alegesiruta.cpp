#include "frame/codes.h"
#include "frame/ui/form.h"
#include "personnel/ui/pickers.h"
#include "platform/accents.h"
#include "platform/text.h"
#include "tables/nomenclatures.h"

#include <algorithm>
#include <map>

namespace brv {
namespace {

constexpr int clujNapoca = 54984;

std::optional<Localitati> locality(const Number& code)
{
    return capp.db().first<Localitati>(where("cod_siruta = ?", code));
}

Choices countiesWithLocalities()
{
    std::map<int, std::string> names;
    for (const Judete& county : capp.db().select<Judete>())
        names.try_emplace(county.cod, county.den);
    Choices counties;
    for (const int code : codesIn(capp.db(), Localitati::table(), "cod_judet", orderBy("cod_judet")))
        counties.push_back({trim(cat(code, " ", names[code])), code});
    return counties;
}

class LocalityPicker : public form_modal {
public:
    explicit LocalityPicker(const Number& code) : form_modal("frmSiruta", "Alegere Cod Siruta")
    {
        const Choices counties = countiesWithLocalities();
        auto start = code ? locality(code) : std::nullopt;
        if (code && !start)
            start = locality(clujNapoca);
        county = start ? start->cod_judet : counties.empty() ? 0 : counties.front().code.toInt();
        readCounty();
        if (start)
            standOn(std::ranges::find(listed, start->cod_siruta, &Localitati::cod_siruta));

        const auto save = [this] { current < 0 ? release() : accept(); };
        const Column unit("Apartine de", [this](int index) { return unitNames[listed[index].cod_sup]; });
        layOut({
            row({
                combo("Judet", &county, counties).onChange([this] { readCounty(); }),
                text("Cautare", &sought).named("cautare").capitals().live().grows().onChange([this] {
                    seek();
                }),
            }),
            grid(&listed, {Column("Localitate", "nume").chars(34), unit.chars(34)})
                .named("localitati")
                .lines(16)
                .current(&current)
                .onDoubleClick(save),
            buttons({button("Salveaza", save).isDefault(), exitButton("Abandon")}),
        });
    }

    ChosenLocality chosen() const
    {
        return {padLeft(cat(listed[current].cod_siruta), 6), listed[current].nume};
    }

private:
    void opened() override
    {
        focus("localitati");
        focus("cautare");
    }

    void readCounty()
    {
        listed = capp.db().select<Localitati>(where("cod_judet = ?", county).orderBy("nume"));
        for (const Localitati& unit : listed)
            unitNames[unit.cod_siruta] = unit.nume;
        std::erase_if(listed, [](const Localitati& unit) { return unit.cod_sup == 0; });
        standOn(listed.begin());
    }

    void seek()
    {
        const std::string name = trim(sought);
        if (name.empty())
            return;
        auto place =
            std::ranges::find_if(listed, [&](const auto& one) { return collate(one.nume, name) >= 0; });
        if (place == listed.end() || !place->nume.starts_with(name)) {
            const auto accented =
                std::ranges::find_if(listed, [plain = withoutAccents(name)](const auto& one) {
                    return withoutAccents(one.nume).starts_with(plain);
                });
            if (accented != listed.end())
                place = accented;
        }
        standOn(place);
    }

    void standOn(std::vector<Localitati>::iterator place)
    {
        current = place == listed.end() ? -1 : static_cast<int>(place - listed.begin());
    }

    int county = 0;
    std::vector<Localitati> listed;
    std::map<int, std::string> unitNames;
    int current = -1;
    std::string sought;
};

} // namespace

std::optional<ChosenLocality> alegesiruta(const std::string& code)
{
    LocalityPicker picker(Number::leading(trim(code)));
    return picker.run() ? std::optional(picker.chosen()) : std::nullopt;
}

} // namespace brv

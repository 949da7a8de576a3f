#include "personnel/groups.h"

#include "frame/ui/paged_forms.h"
#include "personnel/ui/windows.h"
#include "tables/organisation.h"

namespace brv {
namespace {

class GroupsWindow : public tavro_form_2paginis {
public:
    using NextCode = int (*)(const Reader&);

    GroupsWindow(const Table& table, NextCode nextCode, std::string name, const std::string& caption)
        : tavro_form_2paginis(table, orderBy("den"), std::move(name), caption), nextCode(nextCode)
    {
        pages({text("Nume", "den").chars(40).grows()}, {{"Nume", "den"}}, {"Nume", "den"});
    }

private:
    void storing(Transaction& tx) override
    {
        if (buffer.get("cod").empty())
            buffer.set("cod", nextCode(tx));
    }

    NextCode nextCode;
};

} // namespace

void district()
{
    capp.show(
        std::make_unique<GroupsWindow>(District::table(), nextDistrictCode, "frmDistrict", "Districte"));
}

void roluri()
{
    capp.show(std::make_unique<GroupsWindow>(Roluri::table(), nextRoleCode, "frmRoluri", "Roluri"));
}

} // namespace brv

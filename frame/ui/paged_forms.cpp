#include "frame/ui/paged_forms.h"

#include "platform/text.h"

#include <algorithm>
#include <utility>

namespace brv {

void tavro_form_2pagini::build(Pages content)
{
    entryButtons.push_back(button("Iesire",
                                  [this] {
                                      if (queryUnload())
                                          release();
                                  })
                               .tip("Inchidere Fereastra")
                               .isCancel());
    const Control entry =
        column(std::move(content.entry)).grows().enabledWhen([this] { return isEntryEnabled(); });

    Controls list;
    if (content.search)
        list.push_back(text(content.search->label, &sought)
                           .named("txtCauta")
                           .capitals()
                           .chars(30)
                           .live()
                           .onChange([this, field = content.search->field] { seek(field); }));
    const Source current(
        Kind::Int, [this] { return position(); },
        [this](const Value& index) {
            if (leaveRow())
                goTo(index.toInt());
            capp.refa();
        });
    const auto edit = [this] { turnTo(Entry); };
    list.push_back(grid(allRows(), std::move(content.columns))
                       .named("grdListare")
                       .tip("Date")
                       .current(current)
                       .onEnter(edit)
                       .onDoubleClick(edit));
    list.insert(list.end(), underList.begin(), underList.end());

    Controls all = {
        page("&1 Culegere date", {entry, buttons(entryButtons)}).tip("Introducere/Modificare date"),
        page("&2 Consultare", std::move(list)).tip("Listare date"),
    };
    if (!content.filter.empty())
        all.push_back(page("&3 Cautare", std::move(content.filter)).tip("Filtrare date"));
    const Source turning(
        Kind::Int, [this] { return shown; }, [this](const Value& page) { turnTo(page.toInt()); });
    layOut({tabs(std::move(all)).named("pFrame").current(turning)});
}

void tavro_form_2pagini::turnTo(int page)
{
    if (std::exchange(shown, page) == Filter && page != Filter)
        applyFilter();
    toolbars = page != Filter;
    capp.refa();
    if (page == List)
        enterList();
    else if (page == Filter)
        filterEntered();
    if (isReleased())
        return;
    refaform();
    if (shown == List)
        focus("grdListare");
    else
        focusFirst();
}

void tavro_form_2pagini::enterList()
{
    if (nouasigoala())
        stergemodificari();
    else if (datemodificate() && intreabapentrusalvare(true) == Answer::Cancel)
        shown = Entry;
    currentRows();
}

void tavro_form_2pagini::seek(const std::string& name)
{
    const std::string start = trim(sought);
    if (start.empty())
        return;
    const Field& field = buffer.table().field(name);
    const std::vector<Record>& all = currentRows();
    const auto found = std::ranges::find_if(
        all, [&](const Record& row) { return collate(field.get(row.data()).text(), start) >= 0; });
    goTo(static_cast<int>(found - all.begin()));
    capp.refa();
}

bool tavro_form_2pagini::adauga()
{
    if (!scriebuffer())
        return false;
    const Record previous = buffer;
    if (!leaveRow())
        return false;
    appendRow([&] {
        if (!campuri.empty())
            for (const std::string& field : split(campuri, ','))
                buffer.set(trim(field), previous.get(trim(field)));
    });
    turnTo(Entry);
    return true;
}

} // namespace brv

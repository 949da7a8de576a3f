#pragma once

#include "frame/ui/tavro_form.h"

namespace brv {

/// The entry page of the current row, and the list of all rows.
class tavro_form_2pagini : public tavro_form {
public:
    bool adauga() override;

protected:
    /// The box over the list that moves to the first row at or after what is typed. The rows must be
    /// ordered by that field.
    struct Search {
        std::string label;
        std::string field;
    };

    /// All that the four paged bases can show; each has a `pages` that takes its share.
    struct Pages {
        Controls entry;
        std::vector<Column> columns;
        std::optional<Search> search = {};
        Controls filter = {};
    };

    using tavro_form::tavro_form;

    void pages(Controls entry, std::vector<Column> columns) { build({std::move(entry), std::move(columns)}); }
    void build(Pages content);

    /// Fields that a new row takes over from the current one: "data, coda".
    std::string campuri;
    /// Buttons of the window's own, beside "Iesire".
    Controls entryButtons;
    /// Controls of the window's own, under the list.
    Controls underList;

    virtual bool isEntryEnabled() const { return noua() || (cedit && hasRow()); }
    virtual void filterEntered() {}
    /// The filter page has been left: call `showRows`.
    virtual void applyFilter() {}

private:
    enum Page { Entry, List, Filter };

    void turnTo(int page);
    void enterList();
    void seek(const std::string& field);

    int shown = Entry;
    std::string sought;
};

class tavro_form_2paginis : public tavro_form_2pagini {
protected:
    using tavro_form_2pagini::tavro_form_2pagini;

    void pages(Controls entry, std::vector<Column> columns, Search search)
    {
        build({std::move(entry), std::move(columns), std::move(search)});
    }
};

/// With a filter page, on which the toolbar is hidden.
class tavro_form_3pagini : public tavro_form_2pagini {
protected:
    using tavro_form_2pagini::tavro_form_2pagini;

    void pages(Controls entry, std::vector<Column> columns, Controls filter)
    {
        build({std::move(entry), std::move(columns), std::nullopt, std::move(filter)});
    }
};

class tavro_form_3paginis : public tavro_form_3pagini {
protected:
    using tavro_form_3pagini::tavro_form_3pagini;

    void pages(Controls entry, std::vector<Column> columns, Search search, Controls filter)
    {
        build({std::move(entry), std::move(columns), std::move(search), std::move(filter)});
    }
};

} // namespace brv

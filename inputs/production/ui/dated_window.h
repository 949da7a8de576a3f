#pragma once

#include "frame/ui/paged_forms.h"
#include "inputs/production/ui/production_choices.h"

#include <list>

namespace brv::production {

/// A window on a table that keeps the rows of every month: its filter page chooses a month or a day,
/// and values of further fields. It opens on the working month.
class DatedWindow : public tavro_form_3pagini {
protected:
    DatedWindow(const Table& table, const char* order, std::string name, const std::string& caption);

    /// A further condition of the filter page; without choices of its own it offers the values that occur.
    void filterBy(std::string caption, std::string field, std::function<Choices()> choices = {});
    void pages(Controls entry, std::vector<Column> columns);
    /// The rows that the filter lets through.
    const Query& filtered() const { return inForce; }

    void returned() override { lookups.catchUp(); }
    /// A row of a closed month, or one that would move into it, is refused: that month's pay was
    /// settled from it. Windows that store more call these first.
    void storing(Transaction& tx) override;
    void deleting(Transaction& tx) override;

    Lookups lookups;

private:
    struct Criterion {
        std::string caption;
        std::string field;
        std::function<Choices()> read;
        Choices choices = {};
        Value chosen = {};
        bool isOn = false;
    };

    static Control chooser(Criterion& criterion);
    void filterEntered() override;
    void applyFilter() override;

    const char* order;
    Query inForce;
    bool byPeriod = true;
    bool byDay = false;
    Criterion month, day;
    std::list<Criterion> criteria;
};

} // namespace brv::production

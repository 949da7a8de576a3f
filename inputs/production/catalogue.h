#pragma once

#include "platform/database/database.h"
#include "tables/production.h"

#include <map>

namespace brv::production {

/// The values of `Switches::pontaj` that pay for production.
enum Mode { Individual = 1, Teams = 2, TimeNorms = 3, Orders = 4, IndividualAndTeams = 7 };

/// The rows whose `data` lies in the month.
Query datedIn(Month month);

/// Products, phases, teams and orders, read once. Of rows that repeat a code the first counts; a
/// code that names nothing gives a blank row.
class Catalogue {
public:
    Catalogue(const Reader& db, int mode);

    const Produse& product(const std::string& code) const;
    const Formatii& team(const std::string& code) const;
    const Comenzi& order(const std::string& code) const;
    /// Null when the product has no such phase.
    const Faze* phase(const std::string& product, int number) const;
    /// By number.
    std::vector<Faze> phasesOf(const std::string& product) const;

    /// An individual row may name its product through an order.
    const std::string& productOf(const Pontaje& row) const;
    const std::string& productOf(const Pontaj& row) const { return row.codp; }

    template <typename Made>
    const Faze* phaseOf(const Made& row) const
    {
        return phase(productOf(row), row.faza);
    }

    /// Quantity times rate; 0 without a phase.
    template <typename Made>
    Number valueOf(const Made& row) const
    {
        const Faze* rated = phaseOf(row);
        return rated ? row.cant * rated->pontaj : 0;
    }

private:
    int mode;
    std::map<std::string, Produse> products;
    std::map<std::string, Formatii> teams;
    std::map<std::string, Comenzi> orders;
    std::map<std::pair<std::string, int>, Faze> phases;
};

} // namespace brv::production

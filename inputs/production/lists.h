#pragma once

#include "frame/office.h"
#include "inputs/production/catalogue.h"
#include "inputs/production/staff.h"
#include "platform/report/report.h"

namespace brv::production {

/// The printed lists, each named for its layout.
class Lists {
public:
    explicit Lists(const Office& office);

    // Team production, of the working month.
    Report prodom(const std::string& team) const;
    /// `prod7` in the mixed mode.
    Report prod(int coda) const;
    Report prodprod() const;
    Report listrel() const;
    Report pontlun() const;

    // The catalogues.
    Report nomenc(bool byCode) const;
    Report nom(const std::string& product) const;
    Report difpret() const;

    // Individual production.
    Report prodo(Month month, int coda) const;
    /// `prodcn`, from the daily production, where phases go by number.
    Report prodc(Month month) const;
    Report prodz(Date day) const;
    Report prodzt(Date day) const;
    Report difprod(Date day) const;
    Report manlun(Month month) const;

private:
    /// A quantity of one phase of a product, with what it earned.
    struct Made {
        Number cant;
        Number value;
    };
    using MadeByPhase = std::map<std::pair<std::string, int>, Made>;

    Report report(const char* layout, Month month) const;
    Report report(const char* layout, Date day) const;
    Figures line(const std::string& product, int phase, const Made& made) const;
    Made madeBy(const Pontaje& row) const;
    MadeByPhase individualTotals(const Query& rows) const;
    std::vector<Figures> lines(const MadeByPhase& totals) const;
    void addPhases(Report& list, const Produse& product) const;
    std::string teamName(const std::string& code) const;

    const Office& office;
    const Reader& db;
    const Catalogue catalogue;
    const Staff staff;
};

} // namespace brv::production

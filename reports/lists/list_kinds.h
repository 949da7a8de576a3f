#pragma once

#include "reports/lists/list_run.h"

#include <span>

namespace brv {

/// One of the lists of the dialog: the controls that it shows and the rules that it runs.
struct ListKind {
    enum class Months {
        One,
        /// The month cannot be changed.
        Fixed,
        /// From the first archived month to the last.
        WholeArchive,
        FromWorkingMonth,
        Year,
    };
    /// Which workplaces are on offer: those of the month's archive rows, but for `OfAnyMonth`.
    enum class Offer { None, Inverse, Direct, Services, OfMonth, WithEmployees, OfAnyMonth };
    /// What becomes of the box "Toate".
    enum class All { Disabled, Unticked, Ticked, AsItWas };
    /// A contract whose personal code was corrected is on offer once for each `ContractAndCnp`.
    enum class Person { None, Contract, ContractAndCnp };
    struct Options {
        std::string_view heading, first, second;

        bool operator==(const Options&) const = default;
    };
    struct Branch {
        void (*rule)(ListRun&) = nullptr;
        /// Null takes every request.
        bool (*when)(const ListRequest&) = nullptr;
        bool needsArchive = true;
    };

    std::string_view caption;
    Months months = Months::One;
    Offer workplaces = Offer::None;
    All all = All::Disabled;
    Person person = Person::None;
    bool asksPeriod = false;
    Options options = {};
    /// The caption of the extra box, when it is shown.
    std::string_view extra = {};
    bool copiesFiles = false;
    char dateSeparator = '.';
    /// The first that takes the request is run.
    std::vector<Branch> branches = {{}};
    /// Shown after a run without failures.
    std::string_view doneNote = {};

    const Branch& branchFor(const ListRequest& request) const;
    bool usesExportFolder() const { return copiesFiles || months == Months::Year; }
};

/// Kind 1 comes first.
std::span<const ListKind> listKinds();
const ListKind& listKind(int number);

/// Runs a list, and ends with "Eroare" when any of its steps failed.
void runList(const Office& office, Dialogue& user, const ListKind& kind, ListRequest& request);

} // namespace brv

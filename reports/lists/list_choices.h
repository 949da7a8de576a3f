#pragma once

#include "reports/lists/list_kinds.h"

namespace brv {

/// What the lists dialog offers and what is chosen in it, as the kind and the choices change.
class ListChoices {
public:
    struct Workplace {
        int locm;
        std::string denloc;
    };
    struct Person {
        std::string name;
        int coda;
        std::string cnp;
    };

    ListChoices(const Office& office, int kind);

    /// The options, the extra box and "Copiere pe discheta" stay as they are.
    void schimbtip(int kind);
    void chooseMonth(Month month);
    void chooseWorkplace(std::size_t place);
    void choosePerson(std::size_t place);
    void tickAllWorkplaces(bool ticked);

    const ListKind& kind() const { return *current; }
    bool workplaceCanBeChosen() const;

    const std::vector<Month>& months() const { return archived; }
    const std::vector<int>& years() const { return fiscalYears; }
    const std::vector<Workplace>& workplaces() const { return offered; }
    const std::vector<Person>& persons() const { return people; }

    std::size_t workplacePlace() const { return chosenWorkplace; }
    std::size_t personPlace() const { return chosenPerson; }

    ListRequest request;

private:
    void listWorkplaces();
    void listPersons();

    const Office& office;
    const ListKind* current = nullptr;
    /// A kind that offers no workplaces leaves those of the kind before it.
    ListKind::Offer offer = ListKind::Offer::None;
    std::vector<Month> archived;
    std::vector<int> fiscalYears;
    std::vector<Workplace> offered;
    std::vector<Person> people;
    std::size_t chosenWorkplace = 0, chosenPerson = 0;
};

} // namespace brv

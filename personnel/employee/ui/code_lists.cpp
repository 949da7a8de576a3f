#include "personnel/employee/ui/code_lists.h"

#include "frame/ui/capp.h"
#include "personnel/employee/dependants.h"
#include "tables/nomenclatures.h"

#include <algorithm>

namespace brv::employee {

const Choices contractKinds = {
    {"CM  CIM - locul de munca de baza", "CM"},
    {"PS  fara CIM", "PS"},
    {"CF  CIM - alta functie", "CF"},
};

const Choices agreementKinds = {
    {"Activitate dependenta", 0},
    {"Drepturi de autor-impozit final", 1},
    {"Conventie civila", 2},
    {"Expert", 3},
    {"Arenda", 4},
    {"Drepturi de autor-impozit anticipat", 5},
    {"Contract activitate sportiva", 6},
};

const Choices employeeKinds = {
    {"Fara studii sup.(sau sub 1 an", 1},
    {"Studii superioare (peste 1 an", 2},
    {"Constructii / agricultura / IT", 3},
    {"Membru cooperator", 4},
};

const Choices educationLevels = {
    {"ISCED 0 - educatie timpurie", 0},
    {"ISCED 1 - invatamant primar", 1},
    {"ISCED 2 - gimnaziu", 2},
    {"ISCED 3 - liceu", 3},
    {"ISCED 4 - invatamant postliceal", 4},
    {"ISCED 5 - invatamant superior de scurta durata", 5},
    {"ISCED 6 - licenta", 6},
    {"ISCED 7 - master", 7},
    {"ISCED 8 - doctorat", 8},
};

const Choices exceptionReasons = {
    {"0 - nu e cazul", 0},
    {"1 - elevi, studenti <26 ani", 1},
    {"2 - ucenici <18 ani", 2},
    {"3 - pers. cu dizabilitati, altele", 3},
    {"4 - pensionari limita de varsta", 4},
    {"5 - venituri cumulate > sal minim", 5},
};

const Choices childCareInsurances = {
    {"Neasigurat", 0}, {"Asig. - salariu minim", 1}, {"Asig. - toata suma", 2}};

const Choices disabilityGrades = {{"Nehandicapat", 0}, {"Grad I handicap", 1}, {"Grad II handicap", 2}};

Choices relations()
{
    Choices choices;
    for (const int fel : {1, 2, 3})
        choices.push_back({relationName(fel), fel});
    return choices;
}

Choices specialConditions()
{
    Choices choices;
    for (const Condspec& category : capp.db().select<Condspec>(orderBy("cod")))
        choices.push_back({category.text, category.cod});
    return choices;
}

Choices codesByName(const Table& table, const std::string& name, const std::string& code)
{
    Choices choices;
    for (const std::vector<Value>& row : capp.db().distinct(table, cat(name, ", ", code)))
        choices.push_back({row[0].text(), row[1]});
    return choices;
}

Choices firstCodesByName(const Table& table, const std::string& name, const std::string& code)
{
    Choices choices = codesByName(table, name, code);
    const auto repeated = std::ranges::unique(choices, {}, &Choice::text);
    choices.erase(repeated.begin(), repeated.end());
    return choices;
}

} // namespace brv::employee

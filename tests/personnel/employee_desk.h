#pragma once

#include "support/desk.h"

namespace brv::test {

struct EmployeeDesk : Desk {
    void openEmployees()
    {
        start();
        choose("Actualizare/1. Personal/1. General");
    }

    Sal hireNamed(const std::string& surname, const std::function<void(Sal&)>& adjust = {})
    {
        return hire(5000, [&](Sal& row) {
            row.nume = surname;
            if (adjust)
                adjust(row);
        });
    }

    void addDependant(const std::string& surname)
    {
        press("cmdAdd");
        typeOn(surname);
        key("Return");
    }

    void save() { key("Ctrl+S"); }
    void undo() { key("Ctrl+Z"); }
};

} // namespace brv::test

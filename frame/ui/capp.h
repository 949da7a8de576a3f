#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brv {

class Form;
class MainWindow;
class tavro_form;

/// The running program: its office, its main window, and every window and procedure by name.
class aplicatie : public Office {
public:
    aplicatie();
    ~aplicatie();

    /// Starts on the installation in that folder, and returns after the shut-down.
    void run(const Path& installation);
    /// The only way out. False when it was refused, by a preview, the about box or a window.
    bool iesire();
    bool isRunning() const { return mainWindow && !egoala; }

    /// Registers a function of at most one argument, or an operation `(Office&, Dialogue&)`.
    template <typename Function>
    void offer(const std::string& name, Function function)
    {
        if constexpr (std::is_invocable_v<Function, Office&, Dialogue&>)
            offerOperation(name, function);
        else
            offerFunction(name, std::function(function));
    }

    bool knows(const std::string& name) const { return actions.contains(name); }
    /// Every name that `doform` knows.
    std::vector<std::string> offered() const
    {
        std::vector<std::string> names;
        for (const auto& [name, action] : actions)
            names.push_back(name);
        return names;
    }

    /// Calls by name, which is how a room reaches those above it. The types of the argument and of
    /// the result must be exactly the function's; without an argument it gets a blank one.
    template <typename Result = void>
    Result doform(const std::string& name, const std::any& argument = {})
    {
        [[maybe_unused]] std::any result = call(name, argument);
        if constexpr (!std::is_void_v<Result>)
            return std::any_cast<Result>(std::move(result));
    }

    /// Opens a data-entry window, which lives until it is closed.
    void show(std::unique_ptr<tavro_form> form);
    /// By its name, "frm...".
    bool isOpen(std::string_view window) const;
    /// Asks the data-entry windows to close, the newest first, and stops at the first refusal.
    bool inchideformuri();
    /// The data-entry window in front; null under a modal dialog.
    tavro_form* activeForm() const;

    /// Brings the caption, the month toolbar and the menus up to date with the office.
    void refa();

    /// The start-up is over.
    bool intrat = false;

    // For the form bases.
    void enlist(Form& form);
    void forget(Form& form);
    void dispose(tavro_form& form);
    const std::vector<Form*>& windows() const { return listed; }

private:
    template <typename Result, typename... Argument>
    void offerFunction(const std::string& name, std::function<Result(Argument...)> function)
    {
        actions[name] = [function]([[maybe_unused]] const std::any& given) -> std::any {
            const auto invoke = [&] {
                return function(given.has_value() ? std::any_cast<std::decay_t<Argument>>(given)
                                                  : std::decay_t<Argument>{}...);
            };
            if constexpr (std::is_void_v<Result>)
                return invoke(), std::any();
            else
                return invoke();
        };
    }

    void offerOperation(const std::string& name, std::function<void(Office&, Dialogue&)> operation);
    std::any call(const std::string& name, const std::any& argument);
    bool start();
    void goleste();

    std::map<std::string, std::function<std::any(const std::any&)>> actions;
    std::unique_ptr<MainWindow> mainWindow;
    std::vector<Form*> listed;
    bool egoala = false;
};

extern aplicatie capp;

} // namespace brv

#pragma once

#include "frame/ui/capp.h"
#include "support/company.h"

class QWidget;

namespace brv::test {

/// Works the real program as a person would. The program runs on a stack of its own and gets its turn
/// at every action, until it waits again, in whatever dialog; so a test reads from top to bottom.
///
/// Controls are named by their field or `named`, or by their caption, and are looked for in the window
/// in front; their page is turned to when needed. What cannot be found or done throws.
class Person {
public:
    Person();
    ~Person();

    /// Up to the about box.
    void launch(const Path& installation);
    bool isRunning() const;
    /// Ends the program, saving nothing.
    void quit();
    /// Lets the program run any code as if a key had caused it.
    void act(std::function<void()> action);

    /// "Actualizare/1. Personal/1. General"
    void choose(const std::string& menuPath);
    bool canChoose(const std::string& menuPath);
    /// "Ctrl+S", "Return", "Tab", "Esc", "Alt+2"
    void key(const std::string& keys);
    /// Into whatever has the focus, without leaving it.
    void typeOn(const std::string& text);

    /// Replaces the box's text and leaves it with Tab.
    void type(const std::string& control, const std::string& text);
    /// A button, a check box, an option or the tab of a page.
    void press(const std::string& control);
    void tick(const std::string& control, bool ticked = true);
    /// The entry of a combo or a list with that text, else the first that contains it; in a checklist it is
    /// toggled.
    void pick(const std::string& control, const std::string& entry);
    void doubleClick(const std::string& control);
    void selectRow(const std::string& grid, int row);
    void typeCell(const std::string& grid, int row, int column, const std::string& text);

    /// What a control shows; "1" or "0" for a check box.
    std::string shown(const std::string& control);
    Texts entries(const std::string& control);
    /// The cells of each row, with "|" between them.
    Texts rowsOf(const std::string& grid);
    bool isEnabled(const std::string& control);
    bool isVisible(const std::string& control);
    std::string focused();
    QWidget* find(const std::string& control);

    /// The name of the window in front: "frm...", "form_mesaj", "frmPreview", or nothing.
    std::string front();
    /// Presses that button of the message in front and returns the message.
    std::string answer(const std::string& button = "OK");
    /// The last transient note.
    std::string note();
    /// What the window in front says beside a field that refused what was typed, while it says it.
    std::string complaint();
    /// Closes the preview in front and returns the text of its pages.
    std::string printout();
    /// Files handed to the desktop.
    const std::vector<Path>& opened() const;

    /// Of the window in front, or of the main window; fails when the window does not fit the screen.
    void screenshot(const std::string& name, bool ofMainWindow = false);

private:
    QWidget* frontWidget();
    QWidget* reach(const std::string& control);

    struct Program;
    std::unique_ptr<Program> program;
};

/// The program on the fixture's company. `office` is then a second user of the same folder.
class Desk : public Company, public Person {
protected:
    /// Past the about box and without a logon; `capp` gets the switches that `office` has now.
    void start();
};

} // namespace brv::test

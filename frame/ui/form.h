#pragma once

#include "frame/ui/capp.h"
#include "frame/ui/controls.h"
#include "frame/ui/mesaj.h"

namespace brv {

class Surface;

/// What every window of the program has: declared controls that stay in step with their sources.
class Form {
public:
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// "frm...", by which the menus know the window.
    const std::string& name() const { return windowName; }
    std::string caption() const;
    QWidget* root() const;

    /// Stores what is being typed. False when the value is refused.
    bool scriebuffer();
    /// Reads every control afresh, dropping what is being typed.
    void refaform();
    void focusFirst();

    /// Whether the window may close now; it may ask the user.
    virtual bool queryUnload() { return true; }
    /// Closes without asking. The object lives until the running handler has returned.
    virtual void release() = 0;
    virtual void bringToFront() = 0;

    /// Whether the list of that name must be filled again; answers true once.
    virtual bool verifica(const std::string&) { return false; }

protected:
    Form(std::string name, const std::string& caption, QWidget* root);

    /// Builds the controls, once. The form's sources must stay where they are from then on.
    void layOut(Controls controls);
    /// The row whose fields the controls name; call it before `layOut`.
    void edits(const Table& table, void* row);
    template <TableRow R>
    void edits(R& row)
    {
        edits(R::table(), &row);
    }

    /// Brings the control's page to the front. A grid also takes the column to stand on.
    void focus(const std::string& control, int column = -1);
    /// What Esc and the close box do; false when the window has no cancel button.
    bool pressCancel();

    /// After the user has changed any control, and before its `onChange`: the place to store at once.
    /// The field is empty for a source that is none. When it throws, the old value is put back.
    virtual void edited(const std::string& /*field*/) {}

    /// Whether some control would show more of itself in a larger window.
    bool showsMoreWhenLarger() const;

private:
    friend class Surface;

    std::string windowName;
    std::unique_ptr<Surface> surface;
};

/// A modal dialog. It lives on the caller's stack, which reads its results after `run`.
class form_modal : public Form {
public:
    ~form_modal() override;

    /// True when it ended through `accept`.
    bool run();
    void release() override;
    void bringToFront() override;

protected:
    enum class Frame { Ordinary, NoCloseBox, NoTitleBar, Maximised };

    form_modal(std::string name, const std::string& caption, Frame frame = Frame::Ordinary);

    void accept();
    /// The cancel button that only closes.
    Control exitButton(std::string caption = "Iesire");
    /// When the dialog has appeared.
    virtual void opened() {}

private:
    bool accepted = false;
    bool released = false;
};

/// The months by name and the years that can be chosen, for a `combo` on an int.
Choices monthChoices();
Choices yearChoices();
/// The months by name and year, each under its `serial`.
Choices namedMonths(const std::vector<Month>& months);

} // namespace brv

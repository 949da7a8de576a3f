#include "frame/ui/form.h"

#include "frame/ui/shell/toolkit.h"
#include "frame/ui/views/surface.h"
#include "frame/working_month.h"
#include "tables/calendar.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>

namespace brv {

Form::Form(std::string name, const std::string& caption, QWidget* root)
    : windowName(std::move(name)), surface(std::make_unique<Surface>(*this, root))
{
    root->setObjectName(qs(windowName));
    root->setWindowTitle(qs(caption));
}

Form::~Form() = default;

std::string Form::caption() const
{
    return root()->windowTitle().toStdString();
}

QWidget* Form::root() const
{
    return surface->root();
}

bool Form::scriebuffer()
{
    return surface->commitAll();
}

void Form::refaform()
{
    surface->load(Redraw::Whole);
}

void Form::layOut(Controls controls)
{
    surface->build(std::move(controls));
}

void Form::edits(const Table& table, void* row)
{
    surface->setRow(table, row);
}

void Form::focus(const std::string& control, int column)
{
    surface->focus(control, column);
}

void Form::focusFirst()
{
    surface->focusFirst();
}

bool Form::showsMoreWhenLarger() const
{
    return surface->showsMoreWhenLarger();
}

bool Form::pressCancel()
{
    return surface->press(&ControlSpec::isCancel);
}

form_modal::form_modal(std::string name, const std::string& caption, Frame frame)
    : Form(std::move(name), caption, new QDialog(frontWindow()))
{
    if (frame == Frame::Maximised)
        root()->setWindowState(Qt::WindowMaximized);
    else if (frame != Frame::Ordinary)
        root()->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint |
                               (frame == Frame::NoCloseBox ? Qt::WindowTitleHint : Qt::Widget));
    watchEvents(root(), [this](QEvent& event) {
        if (event.type() != QEvent::Close)
            return false;
        event.ignore();
        guarded([this] {
            if (!pressCancel() && queryUnload())
                release();
        });
        return true;
    });
}

form_modal::~form_modal()
{
    capp.forget(*this);
}

bool form_modal::run()
{
    if (released)
        return accepted;
    refaform();
    // A dialog with nothing to show more of keeps the size of its contents, so that the desktop offers
    // no border to drag, which would only stretch its boxes apart.
    if (!showsMoreWhenLarger() && root()->layout() && !root()->isMaximized())
        root()->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The toolkit would stop at two thirds of the screen.
    root()->resize(root()->sizeHint().boundedTo(root()->screen()->availableSize() - QSize(20, 50)));
    if (!root()->focusWidget())
        focusFirst();
    capp.enlist(*this);
    QTimer::singleShot(0, root(), [this] { guarded([this] { opened(); }); });
    static_cast<QDialog*>(root())->exec();
    capp.forget(*this);
    return accepted;
}

void form_modal::accept()
{
    accepted = true;
    release();
}

void form_modal::release()
{
    released = true;
    root()->hide();
}

void form_modal::bringToFront()
{
    root()->activateWindow();
}

Control form_modal::exitButton(std::string caption)
{
    return button(std::move(caption),
                  [this] {
                      if (queryUnload())
                          release();
                  })
        .isCancel();
}

Choices monthChoices()
{
    Choices months;
    for (const Luni& month : capp.db().select<Luni>(orderBy("cod")))
        months.push_back({month.nume, month.cod});
    return months;
}

Choices namedMonths(const std::vector<Month>& months)
{
    const MonthNames names(capp.db());
    Choices choices;
    for (const Month month : months)
        choices.push_back({names.of(month), month.serial()});
    return choices;
}

Choices yearChoices()
{
    Choices years;
    for (const int year : selectableYears(capp.month))
        years.push_back({cat(year), year});
    return years;
}

} // namespace brv

#include "frame/ui/views/surface.h"

#include "frame/ui/form.h"
#include "frame/ui/shell/toolkit.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

namespace brv {
namespace {

bool takesFocus(const QWidget* widget, const QWidget* root)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(root);
}

void reveal(QWidget* widget)
{
    for (QWidget* child = widget; child->parentWidget(); child = child->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(child->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget()))
                tabs->setCurrentWidget(child);
}

void redraw(View& view, Redraw extent)
{
    const ControlSpec& spec = view.spec;
    view.load(extent);
    if (spec.caption)
        view.showCaption(qs(spec.caption()));
    for (QWidget* part : {view.widget, static_cast<QWidget*>(view.label)}) {
        if (part && spec.enabled)
            part->setEnabled(spec.enabled());
        if (part && spec.visible)
            part->setVisible(spec.visible());
    }
}

} // namespace

void View::focus(int)
{
    widget->setFocus(Qt::TabFocusReason);
}

void View::showCaption(const QString& text)
{
    if (label)
        label->setText(text);
}

int View::widthOf(int characters) const
{
    return widget->fontMetrics().horizontalAdvance('0') * characters + 14;
}

Surface::Surface(Form& form, QWidget* root) : form(form), top(root)
{
    watchEvents(root, [this](QEvent& event) {
        return event.type() == QEvent::KeyPress && keyPressed(static_cast<QKeyEvent&>(event));
    });
}

Surface::~Surface()
{
    // Losing the focus on the way out must not store into a form that is gone.
    loading = true;
    delete top;
}

void Surface::setRow(const Table& of, void* edited)
{
    table = &of;
    row = edited;
}

void Surface::bind(ControlSpec& spec) const
{
    if (!spec.source.get && !spec.source.name.empty()) {
        if (!table)
            throw Error(cat("Fereastra nu are campul ", spec.source.name, "."));
        spec.source = Source(table->field(spec.source.name), row);
    }
    if (spec.name.empty())
        spec.name = spec.source.name;
    if (spec.mask.width == 0) {
        spec.mask.width = spec.source.width;
        spec.mask.decimals = spec.source.decimals;
    }
}

void Surface::load(Redraw extent)
{
    const QScopedValueRollback quiet(loading, true);
    // A list that cannot be read must not leave the controls after it showing another row.
    std::exception_ptr failure;
    for (const auto& view : views) {
        try {
            redraw(*view, extent);
        } catch (const Error&) {
            failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

bool Surface::showsMoreWhenLarger() const
{
    return std::ranges::any_of(views, [](const auto& view) {
        const auto type = view->spec.type;
        return type == ControlSpec::Grid || type == ControlSpec::List || type == ControlSpec::Checklist ||
               type == ControlSpec::Memo || type == ControlSpec::Widget;
    });
}

bool Surface::commitAll()
{
    return std::ranges::all_of(views, [](const auto& view) { return view->commit(); });
}

bool Surface::isStale(const std::string& list)
{
    return form.verifica(list);
}

bool Surface::store(const ControlSpec& spec, const Value& value)
{
    bool accepted = false;
    const bool saidWhy = !guarded([&] { accepted = !spec.valid || spec.valid(value); });
    if (!accepted) {
        // A check that refuses without a reason of its own is told beside its field.
        if (!saidWhy)
            for (const auto& view : views)
                if (&view->spec == &spec)
                    view->complain(wrongTyping(spec.source.kind == Kind::Date ? Kind::Date : Kind::Num));
        return false;
    }

    const Value before = spec.source.get();
    const bool isPosition = spec.type == ControlSpec::Grid || spec.type == ControlSpec::Tabs;
    return perform([&] {
        try {
            spec.source.set(value);
            if (!isPosition)
                form.edited(spec.source.name);
            if (spec.onChange)
                spec.onChange();
        } catch (...) {
            spec.source.set(before);
            throw;
        }
    });
}

bool Surface::perform(const Action& action)
{
    const bool done = !action || guarded(action);
    if (capp.isRunning())
        guarded([this] { load(Redraw::Changes); });
    return done;
}

void Surface::focus(const std::string& name, int column)
{
    const auto found = std::ranges::find(views, name, [](const auto& view) { return view->spec.name; });
    if (found == views.end())
        throw Error(cat("Fereastra nu are controlul ", name, "."));
    load(Redraw::Changes);
    reveal((*found)->widget);
    (*found)->focus(column);
}

void Surface::focusFirst()
{
    for (const auto& view : views)
        if (!view->spec.isContainer() && takesFocus(view->widget, top))
            return view->focus(-1);
}

bool Surface::press(bool ControlSpec::*role)
{
    for (const auto& view : views)
        if (view->spec.*role && view->widget->isEnabled() &&
            (role == &ControlSpec::isCancel || view->widget->isVisible())) {
            static_cast<QAbstractButton*>(view->widget)->click();
            return true;
        }
    return false;
}

void Surface::moveOn()
{
    if (press(&ControlSpec::isDefault))
        return;
    QWidget* from = top->focusWidget() ? top->focusWidget() : top;
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain())
        if (top->isAncestorOf(next) && takesFocus(next, top) && !next->focusProxy() &&
            !from->isAncestorOf(next) && !next->inherits("QTabBar"))
            return next->setFocus(Qt::TabFocusReason);
}

bool Surface::keyPressed(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape) {
        press(&ControlSpec::isCancel);
        return true;
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;

    QWidget* focused = top->focusWidget();
    const auto view = std::ranges::find(views, focused, [](const auto& one) { return one->widget; });
    if (view != views.end() &&
        ((*view)->spec.type == ControlSpec::Button || (*view)->spec.type == ControlSpec::Browse))
        static_cast<QAbstractButton*>(focused)->click();
    else if (view != views.end() && (*view)->spec.onEnter)
        perform((*view)->spec.onEnter);
    else
        moveOn();
    return true;
}

} // namespace brv

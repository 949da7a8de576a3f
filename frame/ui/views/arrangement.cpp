/*
 * Turns a tree of control specs into widgets, views and layouts. Surface::build gives the
 * outermost list to stack, which calls add for each control. add makes the widget through
 * makeView, records its view and, for a container, descends through stack, line or cells, which
 * call add again. The views defined here pass clicks and page turns to the surface, which commits
 * the boxes, stores values and runs actions. A view is recorded before those of its children, and
 * stack relies on that order.
 */
#include "frame/ui/shell/toolkit.h"
#include "frame/ui/views/surface.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <utility>

// How declared controls become widgets in layouts. They are made in reading order, which is
// therefore the order of the focus.
namespace brv {
namespace {

using Spec = ControlSpec;

constexpr int betweenLines = 4;
constexpr int betweenDenseLines = 1;
constexpr int betweenColumns = 8;

/// Whether the caption is a label beside the widget, and not part of it.
bool hasLabel(const Spec& spec)
{
    // This leans on the order of the enum: every kind up to Checklist counts as a field, so a new
    // kind placed before it gets a label too.
    const bool isField = spec.type <= Spec::Checklist && spec.type != Spec::Check;
    return isField && (!spec.label.empty() || spec.caption);
}

// Whether the control takes spare height. A container does if it is a growing stack or if anything
// inside it does, at any depth, so a row with one growing list is tall. For Text and Combo,
// growing means width only.
bool isTall(const Spec& spec)
{
    const auto tall = [](const Control& child) { return isTall(*child.spec); };
    return spec.isContainer()
               ? (spec.grows && spec.type == Spec::Stack) || std::ranges::any_of(spec.children, tall)
               : spec.grows && spec.type != Spec::Text && spec.type != Spec::Combo;
}

bool isWide(const Spec& spec)
{
    return spec.grows || spec.isContainer();
}

QLabel* plainLabel(const std::string& text, QWidget* parent)
{
    auto* label = new QLabel(qs(text), parent);
    // Captions are shown literally: "<b>" in one appears as typed and is not taken for rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

class LabelView : public View {
public:
    LabelView(Surface& surface, const Control& control, QWidget* parent) : View(surface, control.spec)
    {
        widget = plainLabel(spec.label, parent);
        text()->setWordWrap(spec.lines > 0);
        if (spec.chars)
            widget->setMinimumWidth(widthOf(spec.chars));
    }

private:
    QLabel* text() const { return static_cast<QLabel*>(widget); }
    void showCaption(const QString& caption) override { text()->setText(caption); }
};

class ButtonView : public View {
public:
    ButtonView(Surface& surface, const Control& control, QWidget* parent) : View(surface, control.spec)
    {
        if (spec.type == Spec::Browse) {
            widget = new QToolButton(parent);
            button()->setIcon(picture("browse"));
        } else {
            auto* push = new QPushButton(qs(spec.label), parent);
            widget = push;
            // In a dialog Qt makes push buttons auto-default, so Enter would press the one with
            // the focus. Switched off, Enter is left to the button marked as default.
            push->setAutoDefault(false);
            push->setDefault(spec.isDefault);
            push->setMinimumWidth(std::max(push->sizeHint().width() + 12, widthOf(spec.chars)));
        }
        QObject::connect(button(), &QAbstractButton::clicked, widget, [this] { clicked(); });
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget); }

    void showCaption(const QString& caption) override
    {
        button()->setText(caption);
        // The button widens for a longer caption but never narrows again, so changing captions do
        // not shift its neighbours back and forth.
        widget->setMinimumWidth(std::max(widget->minimumWidth(), widget->sizeHint().width() + 12));
    }

    // A value that is refused must not lock the user into the window.
    void clicked()
    {
        const auto dropTyping = [this] { surface.load(Redraw::Whole); };
        // commitAll comes first, so that the action works with what has just been typed. When it
        // fails, an ordinary button does nothing; a cancel button reloads the whole surface, which
        // drops the typing, and then runs its action.
        if (surface.commitAll() || (spec.isCancel && surface.perform(dropTyping)))
            surface.perform(spec.action);
    }
};

// Puts a widget made elsewhere under this parent. Its action is not tied to a click: it runs at
// every load, so that the widget can refresh itself.
class OwnView : public View {
public:
    OwnView(Surface& surface, const Control& control, QWidget* parent) : View(surface, control.spec)
    {
        widget = spec.own;
        widget->setParent(parent);
    }

private:
    void load(Redraw) override
    {
        if (spec.action)
            spec.action();
    }
};

/// The first box of the page that the keyboard can reach.
void focusFirstOn(QWidget* page)
{
    // The focus chain is a ring through the whole window, hence the stop on coming back to the
    // page and the test that a widget lies inside it.
    for (QWidget* next = page->nextInFocusChain(); next && next != page; next = next->nextInFocusChain())
        if (page->isAncestorOf(next) && next->isVisibleTo(page) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
}

/// A page frame inside a page of `outer` is turned by Ctrl+Tab and Ctrl+Shift+Tab from anywhere on
/// that page, and its pages are numbered after those of `outer`, so that Alt with a page's number
/// reaches it from any page of the window.
void keysOfInnerPages(QTabWidget* outer, QTabWidget* inner)
{
    QWidget* holder = inner;
    // Climbs from the inner frame to the page of outer that contains it: indexOf gives -1 for
    // everything that is not itself a page.
    while (holder->parentWidget() && outer->indexOf(holder) < 0)
        holder = holder->parentWidget();
    const auto turnTo = [=](int index) {
        outer->setCurrentWidget(holder);
        inner->setCurrentIndex(index);
        // A turn can be refused: TabsView::turned goes back to the old page when a box cannot be
        // committed. The focus moves only if the wanted page is really showing.
        if (inner->currentIndex() == index)
            focusFirstOn(inner->widget(index));
    };
    const auto by = [=](int steps) {
        // Adding the count keeps the remainder from going negative: with 3 pages, one step back
        // from page 0 gives (0 - 1 + 3) % 3 = 2, and one step on from page 2 gives 0.
        return [=] { turnTo((inner->currentIndex() + steps + inner->count()) % inner->count()); };
    };
    // Qt can report Shift+Tab as the key Backtab, so the step back is registered under both names.
    for (const auto& [keys, steps] :
         {std::pair{"Ctrl+Tab", 1}, {"Ctrl+Shift+Tab", -1}, {"Ctrl+Backtab", -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), holder, by(steps));
        // The keys work only while the focus is inside this page, so frames on different pages can
        // use the same ones.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    }
    for (int index = 0; index < inner->count(); ++index) {
        // With 4 outer pages the inner ones get Alt+5, Alt+6 and so on. The outer frame must have
        // all its pages by now, or the numbers would collide.
        const QString keys = QString("Alt+%1").arg(outer->count() + 1 + index);
        new QShortcut(QKeySequence(keys), outer, [=] { turnTo(index); });
        const QString tip = inner->tabToolTip(index);
        inner->setTabToolTip(index, tip.isEmpty() ? keys : tip + " (" + keys + ")");
    }
}

class TabsView : public View {
public:
    TabsView(Surface& surface, const Control& control, QWidget* parent) : View(surface, control.spec)
    {
        widget = new QTabWidget(parent);
        tabs()->setUsesScrollButtons(false);
        QObject::connect(tabs(), &QTabWidget::currentChanged, widget, [this](int index) { turned(index); });
    }

private:
    QTabWidget* tabs() const { return static_cast<QTabWidget*>(widget); }

    void load(Redraw) override
    {
        // A box that loses the focus to the next page is stored before the turn is reported.
        const bool isTurning = tabs()->currentIndex() != shown;
        if (spec.source.get && !isTurning)
            tabs()->setCurrentIndex(spec.source.get().toInt());
    }

    void turned(int index)
    {
        // A turn during loading comes from the program and not from the user: it is accepted as it
        // is, with no commit, store or action.
        if (surface.isLoading())
            shown = index;
        if (index == shown)
            return;
        if (!surface.commitAll())
            return tabs()->setCurrentIndex(shown);
        shown = index;
        if (spec.source.set)
            surface.store(spec, index);
        // If storing has led to yet another turn, the action of this page no longer applies.
        if (shown == index)
            surface.perform(spec.children[index].spec->onChange);
    }

    // The page last settled on. It differs from currentIndex() while a turn is still being
    // decided, and load uses that to keep out of the way.
    int shown = 0;
};

} // namespace

void Surface::build(Controls controls)
{
    // Widgets already signal while they are being made: adding the first page raises
    // currentChanged. The flag keeps that from being taken for the user's doing.
    loading = true;
    stack(controls, top, true);
    loading = false;
}

std::unique_ptr<View> Surface::makeView(const Control& control, QWidget* parent)
{
    switch (control.spec->type) {
    case Spec::Text:
    case Spec::Spinner:
    case Spec::Memo: return makeBox(*this, control, parent);
    case Spec::Check:
    case Spec::Combo:
    case Spec::Options:
    case Spec::List:
    case Spec::Checklist: return makeChooser(*this, control, parent);
    case Spec::Grid: return makeGrid(*this, control, parent);
    case Spec::Label: return std::make_unique<LabelView>(*this, control, parent);
    case Spec::Button:
    case Spec::Browse: return std::make_unique<ButtonView>(*this, control, parent);
    case Spec::Widget: return std::make_unique<OwnView>(*this, control, parent);
    case Spec::Tabs: return std::make_unique<TabsView>(*this, control, parent);
    default: break;
    }
    // The remaining kinds have no behaviour of their own and get a bare widget, with a titled
    // frame for a group.
    auto view = std::make_unique<View>(*this, control.spec);
    view->widget = control.spec->type == Spec::Group ? new QGroupBox(qs(control.spec->label), parent)
                                                     : new QWidget(parent);
    return view;
}

View& Surface::add(const Control& control, QWidget* parent)
{
    Spec& spec = *control.spec;
    bind(spec);
    // The reference is to the view itself and not to its slot in the vector, so it stays valid
    // while the children added below make the vector grow.
    View& view = *views.emplace_back(makeView(control, parent));
    if (!spec.name.empty())
        view.widget->setObjectName(qs(spec.name));
    view.widget->setAccessibleName(qs(spec.label));
    view.widget->setToolTip(qs(spec.tip));
    if (spec.bold)
        view.widget->setStyleSheet("font-weight: bold;");
    if (hasLabel(spec)) {
        // The label is only made here; the function that called add puts it into its layout. As
        // the buddy, the widget gets the focus from a mnemonic in the label.
        view.label = plainLabel(spec.label, parent);
        view.label->setBuddy(view.widget);
    }

    // Density is inherited: everything inside a dense container is dense, and the old value is put
    // back for the controls that follow it.
    const bool wasDense = std::exchange(dense, dense || spec.dense);
    if (spec.type == Spec::Row) {
        line(spec.children, view.widget);
        // A row that begins with a stretch is taken for a button bar and is set off from what
        // stands above it.
        const bool isButtonBar = !spec.children.empty() && spec.children.front().spec->type == Spec::Stretch;
        view.widget->layout()->setContentsMargins(0, isButtonBar ? betweenLines : 0, 0, 0);
    } else if (spec.type == Spec::Matrix) {
        cells(spec.children, view.widget);
    } else if (spec.type == Spec::Tabs) {
        auto* tabs = static_cast<QTabWidget*>(view.widget);
        for (const Control& page : spec.children)
            tabs->setTabToolTip(tabs->addTab(add(page, tabs).widget, qs(page.spec->label)),
                                qs(page.spec->tip));
        // Runs after all pages are in, because the inner pages are numbered from the count of the
        // outer ones.
        for (QTabWidget* inner : tabs->findChildren<QTabWidget*>())
            keysOfInnerPages(tabs, inner);
    } else if (spec.isContainer()) {
        stack(spec.children, view.widget);
        const int margin = spec.type == Spec::Stack || spec.type == Spec::Stretch ? 0 : 7;
        view.widget->layout()->setContentsMargins(margin, margin, margin, margin);
    }
    dense = wasDense;
    return view;
}

// Lays the items out one below another in two columns: labels in column 0, widgets in column 1,
// which takes the spare width. An item without a label spans both.
void Surface::stack(const Controls& items, QWidget* parent, bool isWindow)
{
    auto* layout = new QGridLayout(parent);
    layout->setHorizontalSpacing(betweenColumns);
    layout->setVerticalSpacing(isWindow ? 2 * betweenLines : dense ? betweenDenseLines : betweenLines);
    layout->setColumnStretch(1, 1);

    int at = 0;
    bool fillsHeight = false;
    for (const Control& item : items) {
        const Spec& spec = *item.spec;
        const std::size_t first = views.size();
        View& view = add(item, parent);
        QLabel* label = view.label;
        if (spec.type == Spec::Row && !spec.children.empty() && !isTall(spec))
            label = views[first + 1]->label;

        if (label && (spec.type == Spec::List || spec.type == Spec::Checklist)) {
            layout->addWidget(label, at++, 0, 1, 2);
            label = nullptr;
        }
        if (label)
            layout->addWidget(label, at, 0, isTall(spec) ? Qt::AlignTop : Qt::Alignment());
        if (label && spec.type == Spec::Row)
            view.label = label;
        const bool fills = isWide(spec) || spec.type == Spec::Label || spec.type == Spec::Widget;
        // Without an alignment the widget fills its cells; with AlignLeft it keeps its own width.
        layout->addWidget(view.widget, at, label ? 1 : 0, 1, label ? 1 : 2,
                          fills ? Qt::Alignment() : Qt::AlignLeft);
        if (isTall(spec) || spec.type == Spec::Stretch || spec.type == Spec::Tabs) {
            layout->setRowStretch(at, 1);
            fillsHeight = true;
        }
        ++at;
    }
    if (!fillsHeight && !items.empty())
        layout->setRowStretch(at, 1);
}

void Surface::line(const Controls& items, QWidget* parent)
{
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins({});
    layout->setSpacing(betweenColumns);
    for (const Control& item : items) {
        View& view = add(item, parent);
        if (view.label)
            layout->addWidget(view.label, 0, isTall(view.spec) ? Qt::AlignTop : Qt::Alignment());
        // Beside a list, a column of buttons or boxes keeps its own width.
        const bool yields =
            view.spec.isContainer() && !view.spec.grows && !isTall(view.spec) &&
            std::ranges::any_of(items, [](const Control& other) { return isTall(*other.spec); });
        layout->addWidget(view.widget, isWide(view.spec) && !yields ? 1 : 0);
    }
    // With no wide item, the spare width is collected at the right end and the items stay together
    // on the left.
    if (std::ranges::none_of(items, [](const Control& item) { return isWide(*item.spec); }))
        layout->addStretch();
}

// Lays out a table of controls so that cells line up from line to line. An entry of lines only
// groups its children: it gets no widget and no view of its own.
void Surface::cells(const Controls& lines, QWidget* parent)
{
    auto* layout = new QGridLayout(parent);
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(betweenColumns / 2);
    layout->setVerticalSpacing(dense ? betweenDenseLines : betweenLines);
    // Every cell has two tracks, the first for its label.
    for (int at = 0; at < std::ssize(lines); ++at) {
        int track = 0;
        for (const Control& item : lines[at].spec->children) {
            View& view = add(item, parent);
            if (view.label)
                layout->addWidget(view.label, at, track);
            layout->addWidget(view.widget, at, track + (view.label ? 1 : 0), 1, view.label ? 1 : 2,
                              isWide(view.spec) ? Qt::Alignment() : Qt::AlignLeft);
            // A third track after each cell is a gap, so cells begin 3 apart: the first uses 0 and
            // 1 with gap 2, the second 3 and 4 with gap 5. A widget without a label spans both
            // tracks of its cell.
            layout->setColumnMinimumWidth(track + 2, betweenColumns / 2);
            track += 3;
        }
    }
    // Only the last column stretches, so the cells keep their widths and stay at the left.
    layout->setColumnStretch(layout->columnCount() - 1, 1);
}

} // namespace brv

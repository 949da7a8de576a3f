/*
 * Runs the real program and the test in one thread, on two ucontext stacks that take turns.
 * Actions go through act, which queues a zero timer and gives the program the turn; the
 * aboutToBlock handler gives it back once the program's event loop has been idle for a few rounds.
 * Lookups such as find, shown and rowsOf then read the widgets straight from the test's stack
 * while the program stands still. launch has to come before any action, and the destructor calls
 * quit while the program's stack still exists.
 */
#include "support/desk.h"

#include "app/ui/program.h"
#include "frame/ui/shell/toolkit.h"
#include "frame/ui/tavro_form.h"
#include "platform/desktop.h"
#include "platform/ui/preview.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QtTest/qtestkeyboard.h>

#include <ucontext.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace brv::test {
namespace {

/// A stack with the registers of whoever runs on it. The address sanitizer must be told of every change.
struct Context {
    ucontext_t registers;
    // Under the sanitizer noteLeft fills these in whenever this stack has been left; launch sets
    // them by hand for the program's stack, which has not run yet.
    const void* bottom = nullptr;
    std::size_t size = 0;

    void announce() const
    {
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_start_switch_fiber(nullptr, bottom, size);
#endif
    }

    void noteLeft()
    {
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_finish_switch_fiber(nullptr, &bottom, &size);
#endif
    }

    // The code after swapcontext runs when something switches back to these registers. By then the
    // stack just left is that of other, so its bounds are the ones to note.
    void yieldTo(Context& other)
    {
        other.announce();
        swapcontext(&registers, &other.registers);
        other.noteLeft();
    }
};

// Qt marks a shortcut letter with "&", so "&1.  General" and "1. General" compare equal.
std::string plain(QString caption)
{
    return caption.remove('&').simplified().toStdString();
}

bool isCalled(const QString& caption, const std::string& name)
{
    return plain(caption) == plain(qs(name));
}

QMainWindow* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(window))
            return main;
    throw Error("The program is not running");
}

/// Null when an entry on the way is disabled.
QAction* menuEntry(const std::string& path)
{
    QWidget* menu = mainWindow()->menuBar();
    // The added slash lets the last entry match like the others and keeps "1. Gen" from matching
    // "1. General". "Actualizare/1. Personal/" shrinks to "1. Personal/" and then to nothing,
    // which marks the end. Matching prefixes instead of splitting allows a slash inside a caption.
    for (std::string rest = path + "/";;) {
        // As when the menu opens: some fill or update their entries only then.
        if (auto* popup = qobject_cast<QMenu*>(menu))
            Q_EMIT popup->aboutToShow();
        const auto actions = menu->actions();
        const auto entry = std::ranges::find_if(
            actions, [&](QAction* one) { return rest.starts_with(plain(one->text()) + "/"); });
        if (entry == actions.end())
            throw Error("No menu entry " + path);
        rest.erase(0, plain((*entry)->text()).size() + 1);
        if (!(*entry)->isEnabled() || rest.empty())
            return (*entry)->isEnabled() ? *entry : nullptr;
        menu = (*entry)->menu();
    }
}

void typeLetters(const std::string& text)
{
    // The focus is asked for again at every letter, because a letter may move it. Letters typed
    // while nothing has the focus are dropped.
    for (const QChar letter : qs(text))
        if (QWidget* target = QApplication::focusWidget()) {
            // Qt's code of a Latin letter key is the capital's, while the event's text keeps the
            // case: "a" goes out as key 0x41 with text "a".
            QKeyEvent press(QEvent::KeyPress, letter.toUpper().unicode(), Qt::NoModifier, letter);
            QApplication::sendEvent(target, &press);
        }
}

template <typename Widget>
Widget* as(QWidget* widget)
{
    if (auto* typed = qobject_cast<Widget*>(widget))
        return typed;
    throw Error(cat(widget->objectName().toStdString(), " is a ", widget->metaObject()->className()));
}

} // namespace

// A QObject, so that the connection and the timers that name it as their context end with it.
struct Person::Program : QObject {
    // 16 MiB. A modal dialog runs its event loop inside the call that opened it, so nested dialogs
    // pile up on this one stack.
    static constexpr std::size_t stackSize = 16 << 20;
    // What an action posts may post more in its turn.
    static constexpr int settlingRounds = 3;
    // The entry function gets no argument from makecontext, so it finds its object here; launch
    // sets it before the first switch.
    static inline Program* current = nullptr;

    static void main()
    {
        // The first entry does not come out of a swapcontext call, so what yieldTo does after one
        // is done here by hand.
        current->test.noteLeft();
        runProgram(current->installation);
        current->isRunning = false;
        // Returning from here continues at uc_link, which is the test inside takeTurn. No yieldTo
        // is involved, so the sanitizer is told here.
        current->test.announce();
    }

    Program()
    {
        // The signal comes when an event loop has nothing left to do and would sleep. Loops that
        // spin on the test's stack find hasTurn false and are left alone.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!hasTurn)
                return;
            // Rounds are not counted while an action is still queued. After that, rounds 1 to 3
            // wake the loop once more and the fourth hands over to the test.
            if (!pending && ++idleRounds > settlingRounds)
                own.yieldTo(test);
            // Also reached when the test gives the next turn: without the wake-up the loop would
            // go to sleep before looking at what was posted meanwhile.
            QAbstractEventDispatcher::instance()->wakeUp();
        });
        interceptDocuments([this](const Path& file) {
            opened.push_back(file);
            return true;
        });
    }

    // The installed function captures this, so it is replaced before the object goes.
    ~Program() override { interceptDocuments({}); }

    void takeTurn()
    {
        // Each turn gets its full settling rounds. hasTurn must be set before the switch, or the
        // handler would ignore the idle loop and the turn would not come back.
        idleRounds = 0;
        hasTurn = true;
        test.yieldTo(own);
        hasTurn = false;
    }

    Path installation;
    std::unique_ptr<char[]> stack{new char[stackSize]};
    // Where the test stopped, and where the program stopped.
    Context test, own;
    bool isRunning = false, hasTurn = false, pending = false;
    int idleRounds = 0;
    std::vector<Path> opened;
};

Person::Person() : program(std::make_unique<Program>()) {}

// A throw here would end the whole test run, and hide which test left the program open.
Person::~Person()
{
    try {
        quit();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "The program could not be ended: " << failure.what();
    } catch (...) {
        ADD_FAILURE() << "The program could not be ended";
    }
}

void Person::launch(const Path& installation)
{
    Program::current = program.get();
    program->installation = installation;
    program->isRunning = true;
    program->own.bottom = program->stack.get();
    program->own.size = Program::stackSize;
    ucontext_t& registers = program->own.registers;
    // makecontext changes an existing context, so this one has to be filled in first.
    getcontext(&registers);
    registers.uc_stack = {program->stack.get(), 0, Program::stackSize};
    // Where execution goes on when Program::main returns.
    registers.uc_link = &program->test.registers;
    makecontext(&registers, Program::main, 0);
    program->takeTurn();
}

bool Person::isRunning() const
{
    return program->isRunning;
}

void Person::quit()
{
    // One step per pass, since each may bring up another dialog: the question about saving is
    // answered with "Nu", another modal window is hidden, and otherwise the program is told to
    // leave. After 50 passes the test fails instead of hanging.
    for (int attempt = 0; isRunning() && attempt < 50; ++attempt) {
        QWidget* modal = QApplication::activeModalWidget();
        if (front() == "form_mesaj" && contains(shown("lblMesaj"), "Salvati modificarile"))
            answer("Nu");
        else if (modal)
            act([=] { modal->hide(); });
        else
            act([] {
                for (Form* form : capp.windows())
                    form->refaform();
                capp.iesire();
            });
    }
    EXPECT_FALSE(isRunning());
}

void Person::act(std::function<void()> action)
{
    if (!isRunning())
        throw Error("The program is not running");
    program->pending = true;
    // The test's stack runs no event loop here, so the timer fires in the program's loop and the
    // action runs on the program's stack, where it may wait in a dialog.
    QTimer::singleShot(0, program.get(), [this, action = std::move(action)] {
        // Cleared before the action, not after it: an action that opens a modal dialog does not
        // return until the dialog closes, and the dialog's own loop must be able to end the turn.
        program->pending = false;
        guarded(action);
    });
    program->takeTurn();
    // Without a window manager nothing hands the keyboard back when a dialog goes.
    QWidget* window = !isRunning() ? nullptr : frontWidget() ? frontWidget()->window() : frontWindow();
    // Activation is an event too, so the program needs a second turn before the focus is right for
    // the next key.
    if (window && window->isVisible() && QApplication::activeWindow() != window) {
        window->activateWindow();
        program->takeTurn();
    }
}

// A modal window comes first because it blocks the others, then a visible preview, then the active
// form. Null when none of them is there.
QWidget* Person::frontWidget()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "frmPreview" && window->isVisible())
            return window;
    return isRunning() && capp.activeForm() ? capp.activeForm()->root() : nullptr;
}

std::string Person::front()
{
    return frontWidget() ? frontWidget()->objectName().toStdString() : "";
}

QWidget* Person::find(const std::string& control)
{
    QWidget* window = frontWidget() ? frontWidget() : mainWindow();
    QWidget* hidden = nullptr;
    auto widgets = window->findChildren<QWidget*>();
    // A form's buttons may stand in a toolbar of the enclosing window, outside the form's own
    // widgets.
    for (const QWidget* toolbar : window->window()->findChildren<QToolBar*>())
        widgets += toolbar->findChildren<QWidget*>();
    // All object names are tried before any caption. Within a pass the first visible match wins,
    // else the first hidden one; so a hidden field with that name beats a visible button with that
    // caption.
    for (const bool byName : {true, false}) {
        for (QWidget* widget : widgets) {
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            if (byName ? widget->objectName() != qs(control)
                       : !isCalled(button ? button->text() : widget->accessibleName(), control))
                continue;
            if (widget->isVisible())
                return widget;
            hidden = hidden ? hidden : widget;
        }
        if (hidden)
            return hidden;
    }
    // The text of a message in front goes into the error, as it often tells why the control is not
    // there.
    const auto* message = window->findChild<QLabel*>("lblMesaj");
    throw Error(
        cat("No control \"", control, "\" in ", front(), " ", message ? message->text().toStdString() : ""));
}

QWidget* Person::reach(const std::string& control)
{
    QWidget* widget = find(control);
    std::vector<QWidget*> pages;
    // Collects the pages that are not turned to, outermost first, because an inner page can show
    // only after the one around it.
    for (QWidget* child = widget; child->parentWidget(); child = child->parentWidget())
        if (qobject_cast<QStackedWidget*>(child->parentWidget()) && child->isHidden())
            pages.insert(pages.begin(), child);
    // A tab widget keeps its pages in a stacked widget of its own, hence two steps up from page to
    // tab widget.
    for (QWidget* page : pages)
        act([=] { as<QTabWidget>(page->parentWidget()->parentWidget())->setCurrentWidget(page); });
    // Checked only when no page had to be turned.
    if (pages.empty() && (!widget->isVisible() || !widget->isEnabled()))
        throw Error(cat("\"", control, "\" is hidden or disabled"));
    return widget;
}

void Person::choose(const std::string& menuPath)
{
    // A modal window blocks the menu, so the menu is not even walked then.
    QAction* entry = QApplication::activeModalWidget() ? nullptr : menuEntry(menuPath);
    if (!entry)
        throw Error(cat(menuPath, " cannot be chosen; in front is ", front()));
    act([=] { entry->trigger(); });
}

bool Person::canChoose(const std::string& menuPath)
{
    // False means a disabled entry on the way; a path that matches no entry throws.
    return menuEntry(menuPath) != nullptr;
}

void Person::key(const std::string& keys)
{
    const QKeyCombination pressed = QKeySequence(qs(keys))[0];
    act([=] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frontWindow();
        // Sent to the native window rather than the widget, so that shortcuts are tried as for a
        // real key. Only the first combination of a sequence is pressed.
        QTest::keyClick(target->window()->windowHandle(), pressed.key(), pressed.keyboardModifiers());
    });
}

void Person::typeOn(const std::string& text)
{
    act([=] { typeLetters(text); });
}

void Person::type(const std::string& control, const std::string& text)
{
    QWidget* box = reach(control);
    act([=] { box->setFocus(Qt::TabFocusReason); });
    key("Ctrl+A");
    // Typing nothing would leave the selected old text in place, so an empty text needs Del.
    text.empty() ? key("Del") : typeOn(text);
    key("Tab");
}

void Person::press(const std::string& control)
{
    QWidget* widget = reach(control);
    // The control is a page, and reach has already turned to it.
    if (qobject_cast<QStackedWidget*>(widget->parentWidget()))
        return;
    auto* button = as<QAbstractButton>(widget);
    act([=] { button->click(); });
}

void Person::tick(const std::string& control, bool ticked)
{
    // A click toggles, so it is made only when the state differs.
    if (as<QAbstractButton>(reach(control))->isChecked() != ticked)
        press(control);
}

void Person::pick(const std::string& control, const std::string& entry)
{
    QWidget* widget = reach(control);
    const Texts all = entries(control);
    // An exact match goes first: "Ion" picks "Ion" even when "Ionescu" stands above it.
    auto found = std::ranges::find(all, entry);
    if (found == all.end())
        found = std::ranges::find_if(all, [&](const std::string& text) { return contains(text, entry); });
    if (found == all.end())
        throw Error(cat("No \"", entry, "\" in ", control, ": ", join(all, ", ")));
    act([widget, index = int(found - all.begin())] {
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->setCurrentIndex(index);
            // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted
            // by hand.
            Q_EMIT combo->activated(index);
        } else if (QListWidgetItem* item = as<QListWidget>(widget)->item(index);
                   item->data(Qt::CheckStateRole).isValid()) {
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        } else {
            item->listWidget()->setCurrentItem(item);
        }
    });
}

void Person::doubleClick(const std::string& control)
{
    QWidget* widget = reach(control);
    act([=] {
        // A view reports its current cell, so the row has to be selected beforehand.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            return Q_EMIT view->doubleClicked(view->currentIndex());
        QMouseEvent click(QEvent::MouseButtonDblClick, {4, 4}, {4, 4}, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &click);
    });
}

void Person::selectRow(const std::string& grid, int row)
{
    auto* view = as<QAbstractItemView>(reach(grid));
    act([=] { view->setCurrentIndex(view->model()->index(row, 0)); });
}

void Person::typeCell(const std::string& grid, int row, int column, const std::string& text)
{
    auto* view = as<QAbstractItemView>(reach(grid));
    act([=] {
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, column));
    });
    // A cell with a check box is toggled with Space, whatever the text says.
    if (view->currentIndex().data(Qt::CheckStateRole).isValid())
        return key("Space");
    // F2 opens the cell's editor, which takes the focus and so receives the letters; Return closes
    // it.
    key("F2");
    text.empty() ? key("Del") : typeOn(text);
    key("Return");
}

std::string Person::shown(const std::string& control)
{
    QWidget* widget = find(control);
    // Buttons have a "text" property as well, so they must be dealt with before the properties
    // below.
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->isCheckable() ? cat(int(button->isChecked())) : plain(button->text());
    if (const auto* list = qobject_cast<QListWidget*>(widget))
        return list->selectedItems().isEmpty() ? "" : list->selectedItems().front()->text().toStdString();
    for (const char* property : {"currentText", "plainText", "text"})
        if (widget->property(property).isValid())
            return widget->property(property).toString().toStdString();
    throw Error(control + " shows no text");
}

Texts Person::entries(const std::string& control)
{
    return rowsOf(control);
}

Texts Person::rowsOf(const std::string& grid)
{
    QWidget* widget = find(grid);
    const auto* combo = qobject_cast<QComboBox*>(widget);
    const QAbstractItemModel* model = combo ? combo->model() : as<QAbstractItemView>(widget)->model();
    const bool isTable = qobject_cast<QTableView*>(widget);
    Texts rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        Texts cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QVariant tick = model->index(row, column).data(Qt::CheckStateRole);
            // Qt's check states are 0, 1 for partly and 2, so halving gives "1" for a full tick
            // and "0" otherwise. A ticked cell beside "Ion" reads "1|Ion".
            cells.push_back(isTable && tick.isValid()
                                ? cat(tick.toInt() / 2)
                                : model->index(row, column).data().toString().toStdString());
        }
        rows.push_back(join(cells, "|"));
    }
    return rows;
}

bool Person::isEnabled(const std::string& control)
{
    return find(control)->isEnabled();
}

bool Person::isVisible(const std::string& control)
{
    // A page that is not turned to does not count as hidden, so a control on another tab is
    // visible here unless it or something else around it is hidden.
    for (QWidget* widget = find(control); !widget->isWindow(); widget = widget->parentWidget())
        if (widget->isHidden() && !qobject_cast<QStackedWidget*>(widget->parentWidget()))
            return false;
    return true;
}

std::string Person::focused()
{
    const QWidget* widget = QApplication::focusWidget();
    return !widget ? ""
                   : plain(widget->objectName().isEmpty() ? widget->accessibleName() : widget->objectName());
}

std::string Person::answer(const std::string& button)
{
    if (front() != "form_mesaj")
        throw Error("No message; in front is " + front());
    // Read before the button is pressed, since the message goes away with it.
    const std::string text = shown("lblMesaj");
    press(button);
    return text;
}

std::string Person::note()
{
    const auto* label = mainWindow()->findChild<QLabel*>("note");
    return label ? label->text().toStdString() : "";
}

std::string Person::complaint()
{
    // It stands in the frame of the window, which may scroll the window's own widget.
    QWidget* frame = frontWidget();
    while (frame && frame->parentWidget() && !frame->isWindow() &&
           !frame->parentWidget()->inherits("QMdiSubWindow"))
        frame = frame->parentWidget();
    const auto* label = frame ? frame->findChild<QLabel*>("complaint") : nullptr;
    return label && label->isVisible() ? label->text().toStdString() : "";
}

std::string Person::printout()
{
    if (front() != "frmPreview")
        throw Error(
            cat("No preview; in front is ", front(), front() == "form_mesaj" ? shown("lblMesaj") : ""));
    // The last word of the preview's title names the PDF that textOf may leave in the picture
    // folder. The pages are read before the preview is closed.
    const std::string text =
        textOf(previewed(*frontWidget()), split(frontWidget()->windowTitle().toStdString(), ' ').back());
    press("Iesire");
    return text;
}

const std::vector<Path>& Person::opened() const
{
    return program->opened;
}

void Person::screenshot(const std::string& name, bool ofMainWindow)
{
    QWidget* window = ofMainWindow || !frontWidget() ? mainWindow() : frontWidget();
    // A window of its own is measured against the screen, one inside the program against the
    // widget that holds it.
    const QSize room = window->isWindow() ? QSize(1366, 730) : window->parentWidget()->size();
    const QSize needed = window->minimumSizeHint();
    EXPECT_TRUE(needed.width() <= room.width() && needed.height() <= room.height())
        << name << " needs " << needed.width() << "x" << needed.height() << " of " << room.width() << "x"
        << room.height();
    const QWidget* form = window;
    while (!window->isWindow() && !window->inherits("QMdiSubWindow"))
        window = window->parentWidget();
    // A laptop's screen of 1366x768 keeps 40 pixels for the taskbar and 19 for the program's title
    // bar; a window inside the program needs the program's menu and bars and a frame of its own.
    if (const auto* inside = qobject_cast<const QMdiSubWindow*>(window); inside && inside->widget()) {
        const int bars = mainWindow()->height() - inside->mdiArea()->viewport()->height();
        const int frame = inside->height() - inside->widget()->height();
        const int height = bars + frame + form->minimumSizeHint().height();
        // The limit is 709. Bars of 90, a frame of 30 and a form that needs 580 make 700, which
        // fits.
        EXPECT_LE(height, 768 - 40 - 19) << name << " needs a screen " << height << " pixels high";
    }
    if (const auto folder = pictureFolder())
        window->grab().save(qs((*folder / (name + ".png")).string()));
}

void Desk::start()
{
    // Stored before the launch, so that the program finds it when it starts. On failure
    // ASSERT_TRUE returns and nothing is launched.
    ASSERT_TRUE(office.salvvar("logon", 0));
    launch(installation.path);
    press("OK");
    act([this] {
        // Copies just the Switches part of office, on the program's stack and between two of its
        // events.
        static_cast<Switches&>(capp) = office;
        capp.refa();
    });
}

} // namespace brv::test

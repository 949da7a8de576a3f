#include "frame/ui/shell/menus.h"

#include "frame/ui/shell/toolkit.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>

#include <algorithm>

namespace brv {
namespace {

constexpr int gap = 6;

const char* const levelStyle =
    "QFrame { background: rgb(230, 245, 245); border: 3px double #8fb0bd; }"
    "QPushButton { border: none; text-align: left; padding: 2px 4px; color: rgb(0, 128, 180); }"
    "QPushButton:hover { text-decoration: underline; }"
    "QPushButton:checked { color: rgb(128, 0, 180); }"
    "QPushButton:disabled { color: #9aa5ad; }";

class tlabel : public QPushButton {
public:
    tlabel(const Meniu& entry, QWidget* parent)
        : QPushButton(qs(entry.nume).remove('&'), parent), entry(entry)
    {
        setCheckable(true);
        setAutoExclusive(true);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        if (entry.nivel == 1)
            setStyleSheet("font-size: 18pt;");
    }

    const Meniu& entry;
};

} // namespace

ScreenMenu::ScreenMenu(std::vector<Meniu> all, QWidget* background)
    : QObject(background), entries(std::move(all))
{
    for (QFrame*& window : meniuri) {
        window = new QFrame(background);
        window->setStyleSheet(levelStyle);
        const bool isTop = &window == meniuri.data();
        (new QBoxLayout(isTop ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, window))
            ->setSpacing(isTop ? 10 : 0);
        window->hide();
    }
    fill(1, 0);
}

void ScreenMenu::fill(int level, int parent)
{
    QFrame* window = meniuri[level - 1];
    for (const Meniu& entry : entries) {
        if (entry.nivel != level || (level > 1 && entry.parinte != parent) || entry.nume == "-")
            continue;
        auto* label = new tlabel(entry, window);
        connect(
            label, &QPushButton::clicked, this, [this, &entry] { docom(entry); }, Qt::QueuedConnection);
        window->layout()->addWidget(label);
        label->show();
    }
    window->resize(window->sizeHint());
    if (level > 1)
        window->move(level == 2 ? 0 : meniuri[level - 2]->geometry().right() + gap,
                     meniuri[0]->height() + gap);
}

bool ScreenMenu::docom(const Meniu& entry)
{
    for (int level = entry.nivel; level < std::ssize(meniuri); ++level)
        qDeleteAll(meniuri[level]->findChildren<QPushButton*>());
    const bool isEnabled = canChoose(entry);
    const bool opensLevel =
        entry.nivel < std::ssize(meniuri) && std::ranges::count(entries, entry.cod, &Meniu::parinte) > 0;
    if (isEnabled && opensLevel)
        fill(entry.nivel + 1, entry.cod);
    hidemen(true);
    if (isEnabled && !opensLevel)
        choose(commandOf(entry));
    return isEnabled;
}

void ScreenMenu::hidemen(bool show)
{
    for (QFrame* window : meniuri)
        window->setVisible(show && window->findChild<QPushButton*>());
    refamen();
}

void ScreenMenu::refamen()
{
    for (QFrame* window : meniuri)
        for (QPushButton* label : window->findChildren<QPushButton*>())
            label->setEnabled(canChoose(static_cast<tlabel*>(label)->entry));
}

} // namespace brv

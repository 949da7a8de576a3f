#include "frame/ui/shell/toolkit.h"
#include "frame/ui/views/surface.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>

namespace brv {
namespace {

class CheckView : public View {
public:
    CheckView(Surface& surface, const Control& control, QWidget* parent) : View(surface, control.spec)
    {
        widget = box = new QCheckBox(qs(spec.label), parent);
        box->setEnabled(isEditable());
        QObject::connect(box, &QCheckBox::clicked, box, [this](bool ticked) {
            if (!this->surface.commitAll() || !this->surface.store(spec, ticked))
                this->surface.perform({});
        });
    }

private:
    void load(Redraw) override { box->setChecked(spec.source.get().flag()); }
    void showCaption(const QString& text) override { box->setText(text); }

    QCheckBox* box;
};

/// Shows choices, and which of them the source holds.
class ChoiceView : public View {
protected:
    using View::View;

    virtual void fill() = 0;
    virtual void mark(int index) = 0;

    void load(Redraw extent) override
    {
        if (!isFilled || !spec.queried || (extent == Redraw::Whole && surface.isStale(spec.name))) {
            Choices fresh = spec.choices();
            if (!isFilled || fresh != choices) {
                choices = std::move(fresh);
                fill();
            }
            isFilled = true;
        }
        const auto held =
            spec.source.get ? std::ranges::find(choices, spec.source.get(), &Choice::code) : choices.end();
        mark(held == choices.end() ? -1 : static_cast<int>(held - choices.begin()));
    }

    void chosen(int index)
    {
        if (surface.isLoading() || index < 0)
            return;
        const Value code = choices[index].code;
        if (!isEditable() || !surface.commitAll() || !surface.store(spec, code))
            surface.perform({});
    }

    int longest() const
    {
        int width = 0;
        for (const Choice& choice : choices)
            width = std::max(width, widget->fontMetrics().horizontalAdvance(qs(choice.text)));
        return width;
    }

    Choices choices;

private:
    bool isFilled = false;
};

class ComboView : public ChoiceView {
public:
    ComboView(Surface& surface, const Control& control, QWidget* parent) : ChoiceView(surface, control.spec)
    {
        widget = box = new QComboBox(parent);
        box->setEnabled(isEditable());
        box->setFocusPolicy(Qt::StrongFocus);
        box->setMaxVisibleItems(20);
        box->setStyleSheet("QComboBox { combobox-popup: 0; }");
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        QObject::connect(box, &QComboBox::activated, box, [this](int index) { chosen(index); });
        // Scrolling over a page must not change a contract.
        watchEvents(box,
                    [](QEvent& event) { return event.type() == QEvent::Wheel && (event.ignore(), true); });
    }

private:
    void fill() override
    {
        constexpr int arrow = 34;
        box->clear();
        for (const Choice& choice : choices)
            box->addItem(qs(choice.text));
        box->view()->setMinimumWidth(longest() + arrow);
        const int natural = choices.empty() ? widthOf(16) : std::min(longest() + arrow, widthOf(34));
        box->setMinimumWidth(spec.chars ? widthOf(spec.chars) : std::max(natural, box->minimumWidth()));
    }

    void mark(int index) override { box->setCurrentIndex(index); }

    QComboBox* box;
};

class OptionsView : public ChoiceView {
public:
    OptionsView(Surface& surface, const Control& control, QWidget* parent) : ChoiceView(surface, control.spec)
    {
        widget = new QWidget(parent);
        auto* layout =
            new QBoxLayout(spec.horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, widget);
        layout->setContentsMargins({});
        for (const Choice& choice : spec.choices()) {
            auto* option = new QRadioButton(qs(choice.text), widget);
            QObject::connect(option, &QRadioButton::clicked, option,
                             [this, index = int(options.size())] { chosen(index); });
            option->setEnabled(!spec.valid || spec.valid(choice.code));
            layout->addWidget(option);
            options.push_back(option);
        }
    }

private:
    void fill() override
    {
        for (std::size_t i = 0; i < options.size(); ++i)
            options[i]->setText(qs(choices[i].text));
    }

    void focus(int) override { options.front()->setFocus(); }

    void mark(int index) override
    {
        for (int i = 0; i < std::ssize(options); ++i) {
            options[i]->setAutoExclusive(false);
            options[i]->setChecked(i == index);
            options[i]->setAutoExclusive(true);
        }
    }

    std::vector<QRadioButton*> options;
};

class ListView : public ChoiceView {
public:
    ListView(Surface& surface, const Control& control, QWidget* parent) : ChoiceView(surface, control.spec)
    {
        widget = box = new QListWidget(parent);
        box->setUniformItemSizes(true);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        box->setMinimumSize(widthOf(spec.chars ? spec.chars : 36),
                            lineHeight() * (spec.lines ? spec.lines : 10) + 4);
        if (spec.ticked)
            QObject::connect(box, &QListWidget::itemChanged, box, [this] { ticked(); });
        else
            QObject::connect(box, &QListWidget::itemSelectionChanged, box, [this] {
                chosen(box->selectedItems().isEmpty() ? -1 : box->row(box->selectedItems().front()));
            });
        QObject::connect(box, &QListWidget::itemDoubleClicked, box,
                         [this] { this->surface.perform(spec.onDoubleClick); });
    }

private:
    int lineHeight() const { return box->fontMetrics().height() + 5; }

    void fill() override
    {
        box->clear();
        for (const Choice& choice : choices)
            (new QListWidgetItem(qs(choice.text), box))->setSizeHint({0, lineHeight()});
    }

    void mark(int index) override
    {
        if (!spec.ticked)
            return index < 0 ? box->clearSelection() : box->setCurrentRow(index);
        for (int i = 0; i < box->count(); ++i)
            box->item(i)->setCheckState(std::ranges::count(*spec.ticked, choices[i].code) ? Qt::Checked
                                                                                          : Qt::Unchecked);
    }

    void ticked()
    {
        if (surface.isLoading())
            return;
        spec.ticked->clear();
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->checkState() == Qt::Checked)
                spec.ticked->push_back(choices[i].code);
        surface.perform(spec.onChange);
    }

    QListWidget* box;
};

} // namespace

std::unique_ptr<View> makeChooser(Surface& surface, const Control& control, QWidget* parent)
{
    switch (control.spec->type) {
    case ControlSpec::Check: return std::make_unique<CheckView>(surface, control, parent);
    case ControlSpec::Combo: return std::make_unique<ComboView>(surface, control, parent);
    case ControlSpec::Options: return std::make_unique<OptionsView>(surface, control, parent);
    default: return std::make_unique<ListView>(surface, control, parent);
    }
}

} // namespace brv

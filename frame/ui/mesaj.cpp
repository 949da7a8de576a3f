#include "frame/ui/mesaj.h"

#include "frame/ui/capp.h"
#include "frame/ui/shell/notices.h"
#include "frame/ui/shell/toolkit.h"
#include "frame/ui/wert.h"
#include "platform/desktop.h"
#include "platform/ui/preview.h"
#include "platform/value.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace brv {
namespace {

struct ButtonSet {
    std::vector<std::pair<const char*, Answer>> buttons;
    Answer onEscape;
};

const ButtonSet buttonSets[] = {
    {{{"&OK", Answer::Ok}}, Answer::None},
    {{{"&OK", Answer::Ok}, {"&Abandon", Answer::Cancel}}, Answer::Cancel},
    {{{"&Renunta", Answer::Abort}, {"&Incearca iar", Answer::Retry}, {"I&gnora", Answer::Ignore}},
     Answer::Ignore},
    {{{"&Da", Answer::Yes}, {"&Nu", Answer::No}, {"&Abandon", Answer::Cancel}}, Answer::Cancel},
    {{{"&Da", Answer::Yes}, {"&Nu", Answer::No}}, Answer::No},
    {{{"&Incearca iar", Answer::Retry}, {"&Abandon", Answer::Cancel}}, Answer::Cancel},
};

class form_mesaj : public QDialog {
public:
    form_mesaj(const std::string& text, const ButtonSet& set, const char* icon, int defaultButton)
        : QDialog(frontWindow(),
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
          valoare(set.onEscape)
    {
        setObjectName("form_mesaj");
        auto* message = new QHBoxLayout;
        message->setSpacing(14);
        if (icon) {
            auto* imgTip = new QLabel;
            imgTip->setPixmap(picture(icon).pixmap(36));
            message->addWidget(imgTip, 0, Qt::AlignTop);
        }
        // A lone carriage return breaks a line too; the label would run the two lines together.
        auto* lblMesaj = new QLabel(qs(text).replace("\r\n", "\n").replace('\r', '\n'));
        lblMesaj->setObjectName("lblMesaj");
        lblMesaj->setTextFormat(Qt::PlainText);
        lblMesaj->setWordWrap(true);
        const int widest = lblMesaj->fontMetrics().size(0, lblMesaj->text()).width() + 4;
        lblMesaj->setFixedWidth(std::min(widest, screen()->availableSize().width() * 7 / 10 - 90));
        message->addWidget(lblMesaj);
        message->addStretch();

        auto* bar = new QHBoxLayout;
        auto* column = new QVBoxLayout(this);
        column->setSizeConstraint(QLayout::SetFixedSize);
        column->setContentsMargins(20, 18, 20, 14);
        column->setSpacing(16);
        column->addLayout(message);
        column->addLayout(bar);

        bar->setSpacing(8);
        bar->addStretch();
        for (int i = 0; i < std::ssize(set.buttons); ++i) {
            auto* button = new QPushButton(set.buttons[i].first, this);
            connect(button, &QPushButton::clicked, this, [this, answer = set.buttons[i].second] {
                valoare = answer;
                hide();
            });
            bar->addWidget(button);
            if (i == 0 || i == defaultButton) {
                button->setDefault(true);
                button->setFocus();
            }
        }
        bar->addStretch();
    }

    Answer valoare;

private:
    void reject() override
    {
        if (valoare != Answer::None)
            hide();
    }

    // The close box answers as Esc does: "Nu" to a question, nothing where only OK can answer.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        reject();
    }
};

QDialog* previewWindow(const Document& document, const std::string& name)
{
    endProgress();
    return makePreview(document, name, capp.dirdisc, frontWindow(),
                       [](const std::string& text) { user().error(text); });
}

class ScreenDialogue : public Dialogue {
    Answer mesaj(const std::string& text, int flags, const std::string& title) override
    {
        return brv::mesaj(text, flags, title);
    }
    void note(const std::string& text) override { showNote(text); }
    void progress(int done, int total) override { showProgress(done, total); }
    void browse(const Browse& rows) override { wert(rows); }
    bool open(const Path& file) override { return openDocument(file); }

    void preview(const Document& document, const std::string& name) override
    {
        std::unique_ptr<QDialog>(previewWindow(document, name))->exec();
    }

    Path chooseFile(const std::string& title, const std::string& filter, const Path& start) override
    {
        return QFileDialog::getOpenFileName(frontWindow(), qs(title), qs(start.string()), qs(filter))
            .toStdU16String();
    }
};

// The user reads what failed and what he can do; where it failed is for whoever looks into it, and
// goes to the activity log.
Answer reportUnexpected(const std::string& cause, const char* method, int line)
{
    QApplication::beep();
    if (!capp.folder.empty())
        capp.scrieLog("[eroare]", {cause, cat("metoda=", method), cat("linia=", line)});
    return mesaj(cat(cause,
                     "\n\nOperatia nu s-a efectuat si nu a modificat datele salvate. Puteti incerca din nou; "
                     "daca eroarea se repeta, notati ce ati facut si trimiteti celui care va asista jurnalul "
                     "din directorul log al programului."),
                 msg::stop + msg::retryCancel, "S-a generat o eroare");
}

} // namespace

Dialogue& user()
{
    static ScreenDialogue screen;
    return screen;
}

Answer mesaj(const std::string& text, int flags, const std::string& title)
{
    const auto take = [&](int part) { return flags >= part && (flags -= part, true); };
    int defaultButton = take(msg::thirdIsDefault) ? 2 : 0;
    defaultButton = take(msg::secondIsDefault) ? 1 : defaultButton;
    const char* icon = nullptr;
    for (const auto& [part, name] : {std::pair(msg::information, "info"),
                                     {msg::warning, "exclam"},
                                     {msg::question, "question"},
                                     {msg::stop, "stop"}})
        icon = take(part) ? name : icon;
    if (flags < 0 || flags >= std::ssize(buttonSets))
        return Answer::None;

    endProgress();
    form_mesaj dialog(text, buttonSets[flags], icon, defaultButton);
    dialog.setWindowTitle(qs(title.empty() ? "Brevana" : title));
    dialog.exec();
    return dialog.valoare;
}

bool guarded(const std::function<void()>& action)
{
    for (Answer answer = Answer::Retry; answer == Answer::Retry;) {
        try {
            action();
            endProgress();
            return true;
        } catch (const Refusal& refusal) {
            answer = mesaj(refusal.what(), refusal.severity);
        } catch (const Error& error) {
            answer = reportUnexpected(error.what(), error.method, error.line);
        } catch (const std::exception& error) {
            answer = reportUnexpected(cat("Eroare neprevazuta: ", error.what()), "?", 0);
        }
    }
    return false;
}

void previewAside(const Document& document, const std::string& name)
{
    QDialog* window = previewWindow(document, name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

Path chooseFolder(const std::string& title, const Path& start)
{
    return QFileDialog::getExistingDirectory(frontWindow(), qs(title), qs(start.string())).toStdU16String();
}

} // namespace brv

/*
 * Shows a document page by page in a dialog that can zoom, print and save it as a PDF.
 * makePreview() builds the window around a scrolling view with its own copy of the document and
 * returns it without showing it. The button actions hold copies of what they need, so they work
 * long after that function has returned. Failures to print or write are handed as text to the
 * caller's function. All previews share one printer object.
 */
#include "platform/ui/preview.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace brv {
namespace {

// Paints only the pages in sight, so that a thousand open as fast as one.
class PageView : public QAbstractScrollArea {
public:
    PageView(Document document, QLabel* position) : document(std::move(document)), position(position)
    {
        verticalScrollBar()->setSingleStep(40);
        horizontalScrollBar()->setSingleStep(40);
    }

    const Document& pages() const { return document; }

    // The position is remembered in pages before the scale changes, because pitch() depends on it.
    // A scroll of 1250 at a pitch of 500 is 2.5 pages, which at a pitch of 625 becomes 1562. The
    // new range must be set before the value, or the old range would cut it off.
    void zoom(double factor)
    {
        const double top = verticalScrollBar()->value() / double(pitch());
        scale = std::clamp(scale * factor, 0.4, 5.0);
        arrange();
        verticalScrollBar()->setValue(int(top * pitch()));
    }

private:
    static constexpr int gap = 16;

    QSize sheet() const
    {
        return QSizeF(document.pageWidth() * scale, document.pageHeight() * scale).toSize();
    }
    // The distance from the top of one page to the top of the next, in whole pixels, shared by
    // scrolling and painting so that they agree.
    int pitch() const { return sheet().height() + gap; }

    void arrange()
    {
        // If everything fits, the upper bound falls below zero and Qt leaves zero as the only
        // position.
        verticalScrollBar()->setRange(0, pitch() * document.pageCount() + gap - viewport()->height());
        verticalScrollBar()->setPageStep(pitch());
        horizontalScrollBar()->setRange(0, sheet().width() + 2 * gap - viewport()->width());
        viewport()->update();
    }

    void resizeEvent(QResizeEvent*) override { arrange(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(120, 130, 140));
        painter.setRenderHint(QPainter::Antialiasing);
        const int top = verticalScrollBar()->value();
        // A sheet narrower than the view is centred; a wider one starts after the gap and moves
        // with the scroll bar.
        const int x =
            std::max(gap, (viewport()->width() - sheet().width()) / 2) - horizontalScrollBar()->value();
        // Pages before top / pitch() lie wholly above the view. With top 1250 and a pitch of 500
        // the first is page 2, drawn from y = -234.
        for (int page = top / pitch();
             page < document.pageCount() && page * pitch() < top + viewport()->height(); ++page) {
            // Moves and scalings add up in the painter, so each page starts afresh. The white
            // sheet is filled before scaling because its size is already in pixels.
            painter.resetTransform();
            painter.translate(x, gap + page * pitch() - top);
            painter.fillRect(QRect({}, sheet()), Qt::white);
            painter.scale(scale, scale);
            document.paint(painter, page);
        }
        // The page at the middle of the view counts as current. The limit keeps the space below
        // the last page from counting as one more.
        const int current = std::min((top + viewport()->height() / 2) / pitch() + 1, document.pageCount());
        position->setText(QString("Pagina %1 din %2").arg(current).arg(document.pageCount()));
    }

    Document document;
    QLabel* position;
    double scale = 96.0 / 72;
};

/// False only when printing was tried and failed.
bool offerPrinting(const Document& document, QWidget* parent)
{
    QPrintDialog prompt(&printer(), parent);
    prompt.setMinMax(1, document.pageCount());
    prompt.setPrintRange(QAbstractPrintDialog::AllPages);
    // The printer is shared, so this clears a page range left by an earlier print.
    prompt.setFromTo(0, 0);
    if (prompt.exec() != QDialog::Accepted)
        return true;
    // A last page of 0 means that no range was chosen. In a document of 12 pages, a range of 3 to
    // 20 ends at 12 and is passed on, counted from zero, as 2 to 11.
    const int last =
        printer().toPage() > 0 ? std::min(printer().toPage(), document.pageCount()) : document.pageCount();
    return document.print(printer(), std::clamp(printer().fromPage(), 1, last) - 1, last - 1);
}

} // namespace

QPrinter& printer()
{
    // Made at first use and never deleted, so no destructor runs after the application object is
    // gone.
    static QPrinter* const one = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        // Positions are measured from the edge of the paper and not from the printable area.
        made->setFullPage(true);
        return made;
    }();
    return *one;
}

QDialog* makePreview(const Document& document, const std::string& name, const Path& saveFolder,
                     QWidget* parent, const std::function<void(const std::string&)>& failed)
{
    auto* window = new QDialog(parent);
    window->setObjectName("frmPreview");
    window->setWindowTitle(QString::fromStdString("Previzualizare - " + name));
    auto* position = new QLabel;
    auto* view = new PageView(document, position);

    auto* bar = new QHBoxLayout;
    const auto button = [&](const char* caption, auto action) {
        auto* made = new QPushButton(caption);
        // Otherwise Enter in the dialog could press a button, such as the one for printing.
        made->setAutoDefault(false);
        // The same room around the caption as the buttons of every other window.
        made->setMinimumWidth(made->sizeHint().width() + 12);
        // With the window as context, the connection ends when the window is destroyed.
        QObject::connect(made, &QPushButton::clicked, window, action);
        bar->addWidget(made);
    };
    button("&Tipareste...", [=] {
        if (!offerPrinting(document, window))
            failed("Tiparirea nu a reusit!");
    });
    button("Salveaza &PDF...", [=] {
        // Not the working folder of the process, which is wherever the program was started from.
        const Path proposed =
            saveFolder / safeName((document.savedName.empty() ? name : document.savedName) + ".pdf");
        const QString file = QFileDialog::getSaveFileName(
            window, "Salveaza PDF", QString::fromStdU16String(proposed.u16string()), "PDF (*.pdf)");
        try {
            // The name is empty when the user cancels.
            if (!file.isEmpty())
                document.writePdf(file.toStdU16String());
        } catch (const WriteFailure& failure) {
            failed(failure.what());
        }
    });
    bar->addSpacing(16);
    // The two factors are inverse, 0.8 * 1.25 = 1, so within the limits one step back undoes one
    // step forward.
    button("M&icsoreaza", [=] { view->zoom(0.8); });
    button("&Mareste", [=] { view->zoom(1.25); });
    bar->addSpacing(16);
    bar->addWidget(position, 1);
    button("I&esire", [=] { window->accept(); });

    auto* column = new QVBoxLayout(window);
    column->addLayout(bar);
    column->addWidget(view, 1);
    window->resize(window->screen()->availableSize() - QSize(80, 80));
    // Lets the arrow and page keys scroll at once.
    view->setFocus();
    return window;
}

const Document& previewed(const QWidget& preview)
{
    // Valid only for a window from makePreview(), whose one scroll area is the page view; the cast
    // is not checked. The reference lives as long as that window.
    return static_cast<const PageView*>(preview.findChild<QAbstractScrollArea*>())->pages();
}

} // namespace brv

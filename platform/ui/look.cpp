/*
 * Gives the whole application one style, palette, font and set of Romanian words. applyLook()
 * needs an existing QApplication and should run before windows are built, since a widget may keep
 * the texts it fetched while being constructed. The translator holds its words in a table in the
 * code and is asked by Qt whenever a text is to be translated.
 */
#include "platform/ui/look.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QTranslator>

namespace brv {
namespace {

// The toolkit comes without a Romanian translation.
class RomanianWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    // No translation file is loaded, so the base class would report this translator as empty
    // although it has words to give.
    bool isEmpty() const override { return false; }

    // The context, the remark and the count are ignored, so an English word gets the same Romanian
    // word wherever it is translated.
    QString translate(const char*, const char* english, const char*, int) const override
    {
        // Built once, at the first call. Keys are written without the ampersand that marks a
        // shortcut, and placeholders such as %1 must stand in the translation too, because the
        // caller fills them in afterwards.
        static const QHash<QString, QString> words = {
            {"Cancel", "Abandon"},
            {"Close", "Inchide"},
            {"Yes", "Da"},
            {"No", "Nu"},
            {"Open", "Deschide"},
            {"Save", "Salveaza"},
            {"Choose", "Alege"},
            {"Undo", "Anuleaza"},
            {"Redo", "Refa"},
            {"Cut", "Taie"},
            {"Copy", "Copiaza"},
            {"Paste", "Insereaza"},
            {"Delete", "Sterge"},
            {"Select All", "Selecteaza tot"},
            {"Step up", "Creste"},
            {"Step down", "Scade"},
            {"Restore", "Restabileste"},
            {"Move", "Muta"},
            {"Size", "Marime"},
            {"Minimize", "Minimizeaza"},
            {"Maximize", "Maximizeaza"},
            {"Stay on Top", "Mereu deasupra"},
            {"Look in:", "Cauta in:"},
            {"File name:", "Nume fisier:"},
            {"Files of type:", "Tip fisier:"},
            {"Directory:", "Director:"},
            {"Directories", "Directoare"},
            {"All Files (*)", "Toate fisierele (*)"},
            {"Name", "Nume"},
            {"Name:", "Nume:"},
            {"Type", "Tip"},
            {"Type:", "Tip:"},
            {"Date Modified", "Modificat"},
            {"Computer", "Calculator"},
            {"Back", "Inapoi"},
            {"Forward", "Inainte"},
            {"Parent Directory", "Directorul parinte"},
            {"New Folder", "Director nou"},
            {"Create New Folder", "Director nou"},
            {"Rename", "Redenumeste"},
            {"%1 already exists.\nDo you want to replace it?", "%1 exista deja.\nIl inlocuiti ?"},
            {"Print", "Tipareste"},
            {"Printer", "Imprimanta"},
            {"Properties", "Proprietati"},
            {"Location:", "Loc:"},
            {"Output file:", "Fisier:"},
            {"Options >>", "Optiuni >>"},
            {"Options <<", "Optiuni <<"},
            {"Options", "Optiuni"},
            {"Copies", "Copii"},
            {"Copies:", "Copii:"},
            {"Print range", "Pagini"},
            {"Print all", "Toate"},
            {"Pages from", "De la"},
            {"to", "la"},
            {"Pages", "Pagini"},
            {"Collate", "Asambleaza"},
            {"Reverse", "Invers"},
            {"Print to File (PDF)", "Fisier PDF"},
            {"Write PDF file", "Scrie un fisier PDF"},
            {"Local file", "Fisier local"},
            {"Page Setup", "Setare pagina"},
            {"Paper", "Hartie"},
            {"Page size:", "Format:"},
            {"Orientation", "Orientare"},
            {"Portrait", "Verticala"},
            {"Landscape", "Orizontala"},
            {"Margins", "Margini"},
            {"Width:", "Latime:"},
            {"Height:", "Inaltime:"},
        };
        // "&Open" is looked up as "Open", and the answer carries no shortcut mark. A text that is
        // not in the table gives a null string, which Qt takes as untranslated and shows in
        // English.
        return words.value(QString(english).remove('&'));
    }
};

QPalette calmPalette()
{
    // Qt derives the remaining colours from these two, for buttons and for windows, so the single
    // roles are set afterwards.
    QPalette palette(QColor(250, 251, 252), QColor(242, 244, 247));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(246, 248, 250));
    palette.setColor(QPalette::Highlight, QColor(30, 104, 160));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group the colour goes to all states, disabled included, so the paler colour
        // for disabled widgets has to be set after it. The same order holds for Base above and its
        // disabled shade below.
        palette.setColor(role, QColor(28, 36, 44));
        palette.setColor(QPalette::Disabled, role, QColor(134, 142, 150));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 242, 244));
    return palette;
}

} // namespace

void applyLook()
{
    // Fusion draws its widgets from the palette on every platform, whereas a native style may
    // ignore parts of it.
    QApplication::setStyle("Fusion");
    QApplication::setPalette(calmPalette());
    // The second family is used where the first is not installed.
    QFont font({"Liberation Sans", "Segoe UI"});
    // A size in pixels does not change with the dots per inch of the screen, as one in points
    // would.
    font.setPixelSize(13);
    QApplication::setFont(font);
    qApp->setStyleSheet("QGroupBox { font-weight: bold; }");
    // Installing does not pass ownership, so the application is made the parent and deletes the
    // translator.
    QApplication::installTranslator(new RomanianWords(qApp));
}

} // namespace brv

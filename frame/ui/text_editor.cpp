/*
 * Shows a text file in a modal editor and writes it back on closing if the user agrees. The text
 * is decoded from Windows-1250 on opening and encoded again on saving.
 */
#include "frame/ui/text_editor.h"

#include "frame/ui/form.h"
#include "platform/formats/windows1250.h"
#include "platform/text.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

namespace brv {
namespace {

class TextEditor : public form_modal {
public:
    explicit TextEditor(const Path& file) : form_modal("frmText", file.filename().string()), file(file)
    {
        constexpr int columns = 92, lines = 22;
        page->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        page->setLineWrapMode(QPlainTextEdit::NoWrap);
        page->setTabChangesFocus(true);
        // In a fixed-width font the advance of one digit, times 92, is room for 92 characters.
        page->setMinimumSize(page->fontMetrics().horizontalAdvance('0') * columns,
                             page->fontMetrics().height() * lines);
        // A file that cannot be read opens as an empty page. Setting the text leaves the document
        // unmodified, so only the user's edits lead to the question.
        page->setPlainText(QString::fromStdString(fromWindows1250(readFile(file).value_or(""))));
        layOut({widget(page).named("text").grows(), buttons({exitButton()})});
    }

    bool queryUnload() override
    {
        if (!page->document()->isModified())
            return true;
        const Answer answer = mesaj("Salvati modificarile ?", msg::question + msg::yesNoCancel);
        // The editor separates lines by "\n" alone, so "a\nb" is written as "a\r\nb".
        if (answer == Answer::Yes)
            writeFile(file, toWindows1250(replaceAll(page->toPlainText().toStdString(), "\n", "\r\n")));
        return answer != Answer::Cancel;
    }

private:
    const Path file;
    QPlainTextEdit* page = new QPlainTextEdit(root());
};

} // namespace

void editTextFile(const Path& file)
{
    TextEditor(file).run();
}

} // namespace brv

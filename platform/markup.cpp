#include "platform/markup.h"

#include "platform/text.h"

#include <QString>

namespace brv {
namespace {

constexpr std::u16string_view pacar = u"ŞşŢţĂăÎîÂâÖöÜüÁáÉéÍíÓóÚúŐőŰűËë";

char16_t withCommaBelow(char16_t letter)
{
    constexpr std::u16string_view cedilla = u"ŞşŢţ", comma = u"ȘșȚț";
    const auto at = cedilla.find(letter);
    return at == cedilla.npos ? letter : comma[at];
}

bool isUnprintable(QChar character)
{
    // Decoding leaves the replacement character for a stray byte; the two after it are no text.
    return character.category() == QChar::Other_Control || character >= QChar::ReplacementCharacter;
}

} // namespace

std::string escapeMarkup(std::string_view text, Letters letters)
{
    QString safe;
    for (const QChar character : QString::fromUtf8(text.data(), std::ssize(text))) {
        const char16_t code = character.unicode();
        if (code == '&')
            safe += u"&amp;";
        else if (code == '"')
            safe += u"&quot;";
        else if (code == '\'')
            safe += u"&apos;";
        else if (code == '<')
            safe += u"&lt;";
        else if (isUnprintable(character))
            safe += ' ';
        else if (code < 0x80 || pacar.find(code) == pacar.npos)
            safe += character;
        else if (letters == Letters::Utf8)
            safe += withCommaBelow(code);
        else
            safe += QString("&#%1;").arg(int(code));
    }
    return safe.toStdString();
}

std::string transxml(std::string_view text, Letters letters)
{
    return trim(escapeMarkup(text, letters));
}

} // namespace brv

/*
 * Converts between UTF-8 and Windows-1250 with a single table for both directions: the place in
 * `upperHalf` plus 0x80 is the byte. ASCII passes unchanged.
 */
#include "platform/formats/windows1250.h"

#include <QList>
#include <QString>

namespace brv {
namespace {

constexpr char32_t firstAccented = 0x80;
constexpr std::u16string_view upperHalf = u"€\uFFFD‚\uFFFD„…†‡\uFFFD‰Š‹ŚŤŽŹ\uFFFD‘’“”•–—\uFFFD™š›śťžź"
                                          u"\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľż"
                                          u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
                                          u"ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";
static_assert(upperHalf.size() == 128);

// The code page has only the cedilla forms, so the comma forms would end as '?'. Reading back
// gives the cedilla letter.
char32_t withCedilla(char32_t character)
{
    switch (character) {
    case U'Ș': return U'Ş';
    case U'ș': return U'ş';
    case U'Ț': return U'Ţ';
    case U'ț': return U'ţ';
    default: return character;
    }
}

char byteOf(char32_t character)
{
    if (character < firstAccented)
        return char(character);
    // Must precede the search: U+FFFD marks the table's unassigned bytes and would be found there,
    // and U+10160 cut to 16 bits would pass for "Š".
    if (character >= QChar::ReplacementCharacter)
        return '?';
    const auto place = upperHalf.find(char16_t(withCedilla(character)));
    return place == upperHalf.npos ? '?' : char(firstAccented + place);
}

} // namespace

std::string toWindows1250(std::string_view text)
{
    std::string bytes;
    for (const char32_t character : QString::fromUtf8(text.data(), std::ssize(text)).toUcs4())
        bytes += byteOf(character);
    return bytes;
}

std::string fromWindows1250(std::string_view bytes)
{
    QString text;
    for (const unsigned char byte : bytes)
        text += QChar(byte < firstAccented ? char16_t(byte) : upperHalf[byte - firstAccented]);
    return text.toStdString();
}

} // namespace brv

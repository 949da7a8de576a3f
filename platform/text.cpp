/*
 * Text helpers that count, cut, search and compare UTF-8 held in byte strings. Counting and
 * cutting look only at the bit patterns of the bytes, while changes of case go through QString.
 * Most of them take the encoding on trust; validUtf8() is the one that checks it. Ordering reads
 * both texts character by character and compares ranks built around the Romanian alphabet.
 */
#include "platform/text.h"

#include <QString>

#include <algorithm>

namespace brv {
namespace {

bool continuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Removes one character from the front of the view and returns its code point. The view must not
// be empty. At least one byte is consumed, so loops over malformed text still end.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // Keeps the payload bits of the lead byte: five, four or three. For "ă", bytes C4 83, this
    // gives 4, and the loop makes 4 << 6 | 3 = 0x103.
    char32_t character = lead & (lead < 0xE0 ? 0x1F : lead < 0xF0 ? 0x0F : 0x07);
    for (; !text.empty() && continuesCharacter(text.front()); text.remove_prefix(1))
        character = character << 6 | (text.front() & 0x3F);
    return character;
}

// The Romanian letters follow their plain letter; foreign accents count as the plain letter.
unsigned alphabetRank(char32_t character)
{
    // Leaves three free ranks after each letter: A is 260, Ă 261, Â 262 and B 264.
    constexpr unsigned step = 4;
    if (character < 0x80)
        return (character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character) * step;
    const char32_t capital = QChar::toUpper(character);
    switch (capital) {
    case U'Ă': return 'A' * step + 1;
    case U'Â': return 'A' * step + 2;
    case U'Î': return 'I' * step + 1;
    // The comma and cedilla forms share a rank, so both spellings sort together.
    case U'Ș':
    case U'Ş': return 'S' * step + 1;
    case U'Ț':
    case U'Ţ': return 'T' * step + 1;
    default: break;
    }
    // The decomposition of É begins with E, so its first part gives the rank of the plain letter.
    const QString parts = QChar::decomposition(capital);
    return (parts.isEmpty() ? capital : char32_t(parts.front().unicode())) * step;
}

QString wide(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

} // namespace

std::string trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // A text made only of blanks must leave here, because substr() throws for a start at npos.
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string upper(std::string_view text)
{
    return wide(text).toUpper().toStdString();
}

std::string lower(std::string_view text)
{
    return wide(text).toLower().toStdString();
}

int length(std::string_view text)
{
    // Each character has one byte that is not a continuation: "ață" has five bytes, two of them
    // continuations, hence 3.
    return static_cast<int>(text.size() - std::ranges::count_if(text, continuesCharacter));
}

std::string left(std::string_view text, int count)
{
    std::string_view rest = text;
    // A count of zero or less gives an empty text, and a count beyond the end gives the whole
    // text.
    for (; count > 0 && !rest.empty(); --count)
        takeCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string padLeft(std::string_view text, int width, char fill)
{
    // The difference is kept from going negative, since it would turn into a huge unsigned length.
    return std::string(std::max(width - length(text), 0), fill).append(text);
}

std::string padRight(std::string_view text, int width, char fill)
{
    return std::string(text).append(std::max(width - length(text), 0), fill);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty search text would match at the front forever, so it leaves the text unchanged.
    // Inserted text is not searched again, so replacing "a" with "aa" ends.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // The rest is added even when empty: "a;;b" gives three pieces and an empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string result;
    for (const std::string& piece : pieces)
        result.append(&piece == pieces.data() ? "" : separator).append(piece);
    return result;
}

bool contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

std::size_t validUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // C0 and C1 could only start overlong forms, and F5 upwards would lie past the last code
        // point.
        const int extra = lead < 0x80                   ? 0
                          : lead >= 0xc2 && lead < 0xe0 ? 1
                          : lead >= 0xe0 && lead < 0xf0 ? 2
                          : lead >= 0xf0 && lead < 0xf5 ? 3
                                                        : -1;
        // A character cut off by the end of the text is refused as a whole, so the result falls on
        // a character boundary.
        if (extra < 0 || text.size() - at <= static_cast<std::size_t>(extra))
            return at;
        std::uint32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
        for (int next = 1; next <= extra; ++next) {
            const auto piece = static_cast<unsigned char>(text[at + next]);
            if ((piece & 0xc0) != 0x80)
                return at;
            code = code << 6 | (piece & 0x3f);
        }
        // Overlong forms, surrogates and what lies past the last code point.
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[extra] || (code >= 0xd800 && code < 0xe000) || code > 0x10ffff)
            return at;
        at += extra + 1;
    }
    return at;
}

bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int collate(std::string_view a, std::string_view b)
{
    while (!a.empty() && !b.empty()) {
        const char32_t first = takeCharacter(a);
        const char32_t second = takeCharacter(b);
        // Different characters of equal rank do not decide, so "Ana" and "ana" compare as 0.
        if (first != second && alphabetRank(first) != alphabetRank(second))
            return alphabetRank(first) < alphabetRank(second) ? -1 : 1;
    }
    // When one text is the start of the other, the shorter comes first: "an" against "ana" gives
    // -1.
    return int(b.empty()) - int(a.empty());
}

std::string zeroFata(const Number& number, int width)
{
    const std::string digits = number.text(0);
    // With a width of 5, 42 becomes 00042 and 123456 becomes five asterisks.
    return length(digits) > width ? std::string(width, '*') : padLeft(digits, width, '0');
}

int linii(std::string_view text)
{
    // An empty text counts as one line.
    return static_cast<int>(std::ranges::count(text, '\r')) + 1;
}

} // namespace brv

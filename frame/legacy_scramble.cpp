#include "frame/legacy_scramble.h"

#include "platform/ini_file.h"
#include "platform/number.h"

#include <algorithm>
#include <bit>

namespace brv {
namespace {

int firstStep(const LegacyScramble& scramble, int byte, int position, int direction)
{
    switch (position % 3) {
    case 1: return byte ^ std::abs(scramble.key - position);
    case 2: return scramble.complement - byte + position;
    default: return byte + direction * position;
    }
}

int rotation(const LegacyScramble& scramble, int position)
{
    return position % 2 == 1 ? scramble.oddRotation : scramble.evenRotation;
}

} // namespace

std::optional<LegacyScramble> LegacyScramble::from(const IniFile& ini)
{
    bool complete = true;
    const auto constant = [&](const char* key) {
        const auto text = ini.get("setup", key);
        complete = complete && text;
        return min(abs(Number::leading(text.value_or(""))), 0xFFFF).toInt();
    };
    const LegacyScramble scramble{constant("legacy_key"),       constant("legacy_complement"),
                                  constant("legacy_odd"),       constant("legacy_even"),
                                  char(constant("legacy_end")), char(constant("legacy_fill"))};
    return complete ? std::optional(scramble) : std::nullopt;
}

std::string LegacyScramble::umplere(const std::string& text, int width) const
{
    if (std::ssize(text) >= width)
        return text;
    return text + endMarker + std::string(width - text.size() - 1, filler);
}

std::optional<std::string> LegacyScramble::citeste(std::string text, int width) const
{
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty())
        return text;
    int position = 0;
    for (char& c : text) {
        const int byte = firstStep(*this, static_cast<unsigned char>(c), ++position, +1);
        if (byte < 0 || byte > 0xFF)
            return std::nullopt;
        c = char(std::rotl(static_cast<unsigned char>(byte), rotation(*this, position)));
    }
    text.resize(std::max<std::size_t>(text.size(), width), ' ');
    return text;
}

std::string LegacyScramble::scrie(std::string stored) const
{
    int position = 0;
    for (char& c : stored) {
        ++position;
        c = char(firstStep(*this, std::rotr(static_cast<unsigned char>(c), rotation(*this, position)),
                           position, -1));
    }
    return stored;
}

std::string LegacyScramble::extrage(const std::string& stored, int start, int count) const
{
    const std::string plain = scrie(stored);
    const std::string piece = plain.substr(std::min<std::size_t>(start - 1, plain.size()), count);
    return {piece.begin(), std::ranges::find_if(piece, [](unsigned char c) { return c < ' '; })};
}

} // namespace brv

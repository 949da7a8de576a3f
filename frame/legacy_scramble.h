#pragma once

#include <optional>
#include <string>

namespace brv {

class IniFile;

/// The reversible form in which users were once stored. It is only ever read, and only by an
/// installation whose settings hold its constants. Texts are bytes here.
struct LegacyScramble {
    int key = 0;
    int complement = 0;
    int oddRotation = 0;
    int evenRotation = 0;
    char endMarker = 0;
    char filler = 0;

    /// Nothing unless every `legacy_...` key of [setup] is there.
    static std::optional<LegacyScramble> from(const IniFile& ini);

    std::string umplere(const std::string& text, int width) const;
    /// Scrambles. Nothing for a text that no stored row can hold.
    std::optional<std::string> citeste(std::string text, int width) const;
    /// Unscrambles.
    std::string scrie(std::string stored) const;
    /// `count` characters from the position `start`, counted from 1, up to their end marker.
    std::string extrage(const std::string& stored, int start, int count) const;
};

} // namespace brv

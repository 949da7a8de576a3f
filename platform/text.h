#pragma once

#include "platform/number.h"

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout. Widths and positions count characters, not bytes.
namespace brv {

std::string trim(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
int length(std::string_view text);
std::string left(std::string_view text, int count);
/// Padding never cuts.
std::string padLeft(std::string_view text, int width, char fill = ' ');
std::string padRight(std::string_view text, int width, char fill = ' ');
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
bool contains(std::string_view text, std::string_view piece);
bool isDigits(std::string_view text);
/// The length of the longest start that is well-formed UTF-8: the whole text when it is all so.
std::size_t validUtf8(std::string_view text);

/// Orders as the Romanian alphabet does, capitals and small letters alike: below, at or above zero.
int collate(std::string_view a, std::string_view b);

/// The rounded number, filled with zeros on the left; asterisks when it does not fit.
std::string zeroFata(const Number& number, int width);
/// The number of lines of a text whose lines end in carriage returns.
int linii(std::string_view text);

} // namespace brv

#pragma once

#include <string>

namespace brv {

/// The lists dialog, opened on a kind from 1 to 26.
void raport(const std::string& kind);
/// "Card Bancar"
void cardb();
/// "Note Contabile"
void ncmain();
void cons_2019();
/// "Impartire Costuri"
void costuri();

} // namespace brv

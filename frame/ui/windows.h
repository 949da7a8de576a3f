#pragma once

namespace brv {

void about();
void upgrade();
void updatej();
/// The list of companies; with `adding` it starts by asking for the name of a new one.
void setsoc(bool adding);
void firma();
void contab();
void filiale();
void setfirma();
void lunaprel();
/// True when somebody has logged on. Leaving it ends the program, unless a window refuses to close.
bool logon(bool atStartUp);
void users();
void documentatie();
void initializare();
/// The folders of the declarations, and the validator.
void dirdisc();
void formnume();

} // namespace brv

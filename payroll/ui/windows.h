#pragma once

#include "payroll/calculation/run.h"

namespace brv {

/// `calcSal` and, when it agrees, the dialog "Calcul salarii".
void calcul(const DeclarationStep& calcD112);
void invers();
void setari();

// The working month
void avans();
void sal_plus();
void coefrealiz();

// The archive
void validare();
void st_luna();
void viz_arh();
void modarhiva();
void complet();
void recupstat();

} // namespace brv

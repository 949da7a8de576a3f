#pragma once

#include "personnel/upward_calls.h"

namespace brv {

// Medical leave

/// One contract's certificates of the working month. It can be left only when they are all complete.
CertificateTotals omcm(const CertificatesOf& holder);
void frm_istoric(int coda, const std::string& caption);
void rapcm();
void rectifcm();

// The daily timesheet

void pz();
void altetic();
// Production
void actprod();
void actfaze();
void actform();
void comenz();
void prodzi();
void actpont();
void actponts();
void actom();
void listpro();
void listprod();

/// The other incomes of the D205.
void alteven();

} // namespace brv

#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// In construction, agriculture and IT, marks as paying no tax exactly those who have the exemption.
void bifa_impozit(const Office& office, Dialogue& user);

} // namespace brv

#pragma once

namespace brv {

void actlocm();
void district();
void roluri();

} // namespace brv

#pragma once

namespace brv {

void actlocm();
void district();
void roluri();
void general();
void reangaj();
void rel_intr();

} // namespace brv

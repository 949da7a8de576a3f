#pragma once

namespace brv {

void actlocm();

} // namespace brv

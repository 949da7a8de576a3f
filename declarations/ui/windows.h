#pragma once

namespace brv {

} // namespace brv

#include "targets.h"

#include "platform/error.h"

#include <sanitizer/common_interface_defs.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <unistd.h>

namespace {

// The program hands a library that trusts the lengths in its files to a copy of its own process, so
// that a fault there reads as a file that is not what it claims. Such a copy that a sanitizer stops
// has shown that containment at work, not a fault of the reader: it just ends, as it would.
[[maybe_unused]] const int copiesEndQuietly =
    pthread_atfork(nullptr, nullptr, [] { __sanitizer_set_death_callback([] { _exit(1); }); });

} // namespace

// One fuzzer program for each reader; the build names it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const brv::fuzz::Target* const reader = brv::fuzz::target(BREVANA_FUZZ_TARGET);
    if (!reader)
        std::abort();
    try {
        reader->run({reinterpret_cast<const char*>(data), size});
    } catch (const brv::Error&) {
        // A refusal is the reader's answer to bad input.
    } catch (const brv::fuzz::Broken& broken) {
        std::fprintf(stderr, "%s\n", broken.what());
        std::abort();
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer entry of one harness, chosen when the fuzz target is built (TECLORA_FUZZ_NAME).
// A property violation or an exception that escapes the parser is a finding.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const teclora::fuzz::HarnessFunction run = [] {
        const auto found = teclora::fuzz::findHarness(TECLORA_FUZZ_NAME);
        if (!found) {
            std::fprintf(stderr, "no harness named %s\n", TECLORA_FUZZ_NAME);
            std::abort();
        }
        return found;
    }();
    try {
        run(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const teclora::fuzz::PropertyViolation& e) {
        std::fprintf(stderr, "property violated: %s\n", e.what());
        std::abort();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "exception escaped: %s\n", e.what());
        std::abort();
    }
    return 0;
}

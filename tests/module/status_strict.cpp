// The status constants and name functions in a C++ unit built with the
// strictest warnings: plain integer constants, no casts, no conversions.
#include <cstdint>

#include "typedimage/status.h"

namespace {

constexpr ti_status kCodes[] = {STATUS_BAD_ARGUMENT, STATUS_UNBOUND};

}  // namespace

int main() {
    std::int32_t failures = 0;
    for (const ti_status status : kCodes) {
        const ti_status copy = status;
        if (copy >= 0 || ti_statusName(copy)[0] == '\0' || ti_statusText(copy)[0] == '\0') {
            ++failures;
        }
    }
    const long wide = STATUS_UNBOUND;
    const std::int64_t wider = STATUS_BAD_ARGUMENT;
    return failures + (wide < 0 ? 0 : 1) + (wider < 0 ? 0 : 1);
}

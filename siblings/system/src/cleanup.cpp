// The clean-up list: registered objects destroyed last first, the first
// failure of a destroy kept in the caller's status.
#include "csys/internal.h"

extern "C" int32_t csys_cleanupExecute_(csys_cleanupEntry* entries, int32_t* count, int32_t* status,
                                        int32_t mode) {
    (void)mode;
    int32_t injected = 0;
    bool fail = false;
    CSYS_FAULT_POINT("csys_cleanupExecute_", {
        fail = true;
        injected = faultStatus_;
    });
    if (count == nullptr || status == nullptr) {
        return CSYS_STATUS_BAD_ARGUMENT;
    }
    for (int32_t i = *count - 1; i >= 0; --i) {
        csys_cleanupEntry& e = entries[i];
        if (e.destroy != nullptr) {
            const int32_t s = e.destroy(e.object);
            if (s < 0 && *status >= 0) {
                *status = s;
            }
        }
    }
    *count = 0;
    if (fail) {
        *status = injected;
    }
    return *status;
}

/*
** System stand-in: entry points for the other stand-ins only. These are the
** internal paths behind the exported operations: they are neither counted nor
** failed by the test support, so that counts and faults describe exactly the
** calls that the module itself makes. The module never uses them.
*/
#ifndef CSYS_INTERNAL_H
#define CSYS_INTERNAL_H

#include "csys/csys.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Fault point of one exported stand-in operation, found by its name. */
typedef struct csys_faultPoint csys_faultPoint;
CSYS_API csys_faultPoint* csysx_faultPoint(const char* operation);

CSYS_API int32_t csysx_alloc(size_t size, void** p);
CSYS_API int32_t csysx_free(void** p);
CSYS_API int32_t csysx_ptrhConstructOwning(cstd_ptrhConst* handle, void* object, void (*deleter)(void*));
CSYS_API int32_t csysx_ptrhAssign(cstd_ptrhConst* target, const cstd_ptrhConst* source);
CSYS_API int32_t csysx_ptrhCopy(cstd_ptrhConst* handle, const cstd_ptrhConst* source);
CSYS_API int32_t csysx_ptrhDestruct(cstd_ptrhConst* handle);

#ifdef __cplusplus
}

#include <atomic>

namespace csysx {
/* Off until the process first calls a csys_test_ function, then on for
** good. While off, fault points and the live counts write nothing shared. */
CSYS_API extern std::atomic<bool> testSupportOn;

/* Counts a call of the operation `name`, whose fault point *point caches
** (null until first looked up); returns 1 and stores the armed status when
** this call is the one to fail. Called only while test support is on. */
CSYS_API int faultHit(std::atomic<csys_faultPoint*>* point, const char* name, int32_t* status);
}  // namespace csysx

/* Opens every exported stand-in operation. While test support is off it only
** reads csysx::testSupportOn; once on, it counts the call and, when a fault
** is armed for it, runs the statement `onFault` with `faultStatus_` holding
** the armed status. */
#define CSYS_FAULT_POINT(name, onFault)                                                  \
    do {                                                                                 \
        if (__builtin_expect(csysx::testSupportOn.load(std::memory_order_relaxed), 0)) { \
            static std::atomic<csys_faultPoint*> faultPoint_{nullptr};                   \
            int32_t faultStatus_ = 0;                                                    \
            if (csysx::faultHit(&faultPoint_, name, &faultStatus_)) {                    \
                onFault;                                                                 \
            }                                                                            \
        }                                                                                \
    } while (0)
#endif

#endif

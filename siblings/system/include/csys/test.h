/*
** System library stand-in: test support honoured by all four sibling
** stand-ins, for tests that count calls and drive faults. Each exported
** stand-in operation has a fault point, found by the operation's exported
** name, that counts its calls and fails the armed one.
**
** Test support is off until the process first calls any csys_test_ function:
** until then a stand-in operation writes nothing for it (no count, no
** fault, no live-block or live-shared tally), so that threads working on
** their own objects share no memory. That first call, whichever function
** it is, switches counting and failing on for the rest of the process.
** Calls made before it are not counted (csys_test_callCount and
** csys_test_totalCalls see 0 for them), and blocks or shared objects made
** before it never enter csys_test_liveBlocks or csys_test_liveShared,
** neither when made nor when freed.
*/
#ifndef CSYS_TEST_H
#define CSYS_TEST_H

#include "csys/csys.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The nth call from now (1 = the next) of the stand-in operation with that
** exported name fails with status and does nothing else. nth < 1 disarms
** the operation's fault. */
CSYS_API void csys_test_failCall(const char* operation, int32_t nth, int32_t status);
/* Calls of that operation since the last reset. */
CSYS_API int64_t csys_test_callCount(const char* operation);
/* Clears all counts and armed faults. */
CSYS_API void csys_test_reset(void);
/* Blocks handed out by the three allocators while test support was on and
** not yet freed. */
CSYS_API int64_t csys_test_liveBlocks(void);
/* Shared-handle control blocks made while test support was on and still
** alive. */
CSYS_API int64_t csys_test_liveShared(void);
/* Calls of all stand-in operations together since the last reset. */
CSYS_API int64_t csys_test_totalCalls(void);
/* The nth call from now (1 = the next) of any stand-in operation, whatever
** its name, fails with status and does nothing else; nth < 1 disarms. This
** fault is armed besides the per-operation ones; reset disarms it too. */
CSYS_API void csys_test_failNthCall(int64_t nth, int32_t status);
/* on != 0: from now on, record the operation of every counted call (the
** record starts empty); 0: stop recording and forget the record. Reset
** stops it too. */
CSYS_API void csys_test_traceCalls(int32_t on);
/* Exported name of the nth recorded call (1 = the first), or null when
** fewer were recorded. */
CSYS_API const char* csys_test_tracedCall(int64_t n);

#ifdef __cplusplus
}
#endif

#endif

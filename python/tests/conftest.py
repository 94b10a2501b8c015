"""Shared fixtures of the typedimage tests: the Hypothesis profile, and the
system stand-in's test support (live counts and fault injection) through
ctypes, at the path the build gives in TI_CSYS_LIBRARY, switched on before
the first test."""

import ctypes
import gc
import os

import pytest
from hypothesis import settings

# Property tests: enough examples to meet the edges, no per-example time
# limit (the sanitize build is slow).
# Under valgrind's memcheck (TI_HYPOTHESIS_PROFILE=memcheck) fewer examples
# keep the run bounded: the edges come first in Hypothesis's order anyway.
settings.register_profile("ti", max_examples=60, deadline=None)
settings.register_profile("memcheck", max_examples=8, deadline=None)
settings.load_profile(os.environ.get("TI_HYPOTHESIS_PROFILE", "ti"))


def _load_support():
    lib = ctypes.CDLL(os.environ["TI_CSYS_LIBRARY"])
    lib.csys_test_liveBlocks.restype = ctypes.c_int64
    lib.csys_test_liveShared.restype = ctypes.c_int64
    lib.csys_test_failCall.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.c_int32]
    lib.csys_test_failNthCall.argtypes = [ctypes.c_int64, ctypes.c_int32]
    lib.csys_test_reset()  # the first csys_test_ call: counting starts here
    return lib


SUPPORT = _load_support()


class Live:
    """The stand-ins' live blocks and shared objects, as a pair."""

    @staticmethod
    def counts():
        gc.collect()
        return SUPPORT.csys_test_liveBlocks(), SUPPORT.csys_test_liveShared()


@pytest.fixture
def live():
    return Live


@pytest.fixture
def fail_call():
    """fail_call(name, status): the next call of that stand-in operation fails."""

    def arm(name, status, nth=1):
        SUPPORT.csys_test_failCall(name.encode(), nth, status)

    yield arm
    SUPPORT.csys_test_reset()

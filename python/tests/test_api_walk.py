"""The walk of the public API (api_walk.py) in child processes, plain and
under Python's development mode: every call of every class and callable of
the stub returns or raises a Python exception, never ends the process."""

import os
import subprocess
import sys

import pytest

WALK = os.path.join(os.path.dirname(__file__), "api_walk.py")
CALLS = os.environ.get("TI_WALK_CALLS", "12")


@pytest.mark.parametrize("mode,seed", [([], "1"), ([], "2"), (["-X", "dev"], "3")],
                         ids=["plain-1", "plain-2", "dev-mode"])
def test_every_call_returns_or_raises(mode, seed):
    env = dict(os.environ, TI_WALK_SEED=seed)
    run = subprocess.run([sys.executable, *mode, "-W", "ignore", WALK, CALLS], env=env,
                         capture_output=True, text=True, timeout=900)
    assert run.returncode == 0, run.stdout[-2000:] + run.stderr[-4000:]
    assert "unreached: []" in run.stdout

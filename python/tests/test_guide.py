"""The Python session of the guide (docs/guide.md, "From Python") runs as
written."""

import doctest
import os
import re

GUIDE = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "guide.md")


def test_the_guide_session_runs():
    text = open(GUIDE).read()
    section = text[re.search(r"^## (\d+\. )?From Python$", text, re.M).start() :]
    blocks = re.findall(r"```python\n(.*?)```", section, re.S)
    assert blocks, "no session in the guide's Python section"
    parser = doctest.DocTestParser()
    test = parser.get_doctest("".join(blocks), {}, "guide", GUIDE, 0)
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS | doctest.NORMALIZE_WHITESPACE)
    runner.run(test)
    assert runner.failures == 0 and runner.tries > 5

"""typedimage: the typed-image module from Python.

Image views over NumPy arrays without copies (View), window records
(WindowRecord), transform handles (Xform), typed vectors of views, window
records and view vectors as sequences, plain (ViewVector8, ViewVector8Const,
... WindowVector32Const, ViewVector8ConstVector) and shareable (the same
names with Shareable after them), the legacy records Image (uint8),
SImage (int16), LImage (int32), USImage (uint16), ULImage (uint32), FImage
(float32) and the binary BImage, and the bridges between views and legacy
records (to_legacy, window_from_legacy). A failing status raises Error
(BadArgumentError is also a ValueError, NoMemoryError a MemoryError).
"""

try:
    import numpy as _numpy  # noqa: F401  (the extension needs it loaded)
except ImportError as _error:
    raise ImportError(
        "typedimage needs NumPy, which this Python cannot import: install it "
        "(Debian: apt install python3-numpy; elsewhere: python3 -m pip install numpy)"
    ) from _error

from ._core import (
    STATUS_BAD_ARGUMENT,
    STATUS_UNBOUND,
    BadArgumentError,
    BImage,
    Error,
    FImage,
    Image,
    LImage,
    NoMemoryError,
    SImage,
    ULImage,
    USImage,
    View,
    ViewVector8,
    ViewVector8Shareable,
    ViewVector8Const,
    ViewVector8ConstShareable,
    ViewVector8ConstVector,
    ViewVector8ConstVectorShareable,
    ViewVector16,
    ViewVector16Shareable,
    ViewVector16Const,
    ViewVector16ConstShareable,
    ViewVector32,
    ViewVector32Shareable,
    ViewVector32Const,
    ViewVector32ConstShareable,
    WindowRecord,
    WindowVector8,
    WindowVector8Shareable,
    WindowVector8Const,
    WindowVector8ConstShareable,
    WindowVector16,
    WindowVector16Shareable,
    WindowVector16Const,
    WindowVector16ConstShareable,
    WindowVector32,
    WindowVector32Shareable,
    WindowVector32Const,
    WindowVector32ConstShareable,
    Xform,
    create_like,
    status_name,
    status_text,
    to_legacy,
    window_from_legacy,
)
from ._version import __version__

__all__ = [
    "STATUS_BAD_ARGUMENT",
    "STATUS_UNBOUND",
    "BadArgumentError",
    "BImage",
    "Error",
    "FImage",
    "Image",
    "LImage",
    "NoMemoryError",
    "SImage",
    "ULImage",
    "USImage",
    "View",
    "ViewVector8",
    "ViewVector8Shareable",
    "ViewVector8Const",
    "ViewVector8ConstShareable",
    "ViewVector8ConstVector",
    "ViewVector8ConstVectorShareable",
    "ViewVector16",
    "ViewVector16Shareable",
    "ViewVector16Const",
    "ViewVector16ConstShareable",
    "ViewVector32",
    "ViewVector32Shareable",
    "ViewVector32Const",
    "ViewVector32ConstShareable",
    "WindowRecord",
    "WindowVector8",
    "WindowVector8Shareable",
    "WindowVector8Const",
    "WindowVector8ConstShareable",
    "WindowVector16",
    "WindowVector16Shareable",
    "WindowVector16Const",
    "WindowVector16ConstShareable",
    "WindowVector32",
    "WindowVector32Shareable",
    "WindowVector32Const",
    "WindowVector32ConstShareable",
    "Xform",
    "create_like",
    "status_name",
    "status_text",
    "to_legacy",
    "window_from_legacy",
]

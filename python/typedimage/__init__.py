"""typedimage: the typed-image module from Python.

Image views over NumPy arrays without copies (View), window records
(WindowRecord), transform handles (Xform), typed vectors of views as
sequences (ViewVector8, ViewVector8Const, ... ViewVector32Const), the legacy records Image (uint8),
SImage (int16), LImage (int32), USImage (uint16), ULImage (uint32), FImage
(float32) and the binary BImage, and the bridges between views and legacy
records (to_legacy, window_from_legacy). A failing status raises Error
(BadArgumentError is also a ValueError, NoMemoryError a MemoryError).
"""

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
    ViewVector8Const,
    ViewVector16,
    ViewVector16Const,
    ViewVector32,
    ViewVector32Const,
    WindowRecord,
    Xform,
    create_like,
    status_name,
    status_text,
    to_legacy,
    window_from_legacy,
)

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
    "ViewVector8Const",
    "ViewVector16",
    "ViewVector16Const",
    "ViewVector32",
    "ViewVector32Const",
    "WindowRecord",
    "Xform",
    "create_like",
    "status_name",
    "status_text",
    "to_legacy",
    "window_from_legacy",
]

"""Type stubs of typedimage (filled below)."""

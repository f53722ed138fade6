// Whether a text file that a request names is written in Big5, as the converter reads it.
#pragma once

/// Whether the file reads as UTF-8 text rather than Big5 (judged on its first MiB, by
/// platform::IsUtf8NotBig5). False for a file that is no regular file or cannot be read: its
/// reader reports that.
bool IsUtf8TextFile(const char* path);

// Reading and writing a form by file type.
#pragma once

#include "shell/DocFileType.h"

class QRNFileData;

/// The text posted for a file type that the dispatch does not handle.
inline constexpr char kBadFileTypeText[] = "不正確的文卷或交換檔形態";

/// Type 100 loads the form file. Any other type reads nothing: false, with kBadFileTypeText
/// posted.
[[nodiscard]] bool ImportQrnFile(QRNFileData& form, int type, const char* path);

/// Type 100 saves the form without embedded fonts; 101 writes its frame-list file, giving
/// `name` (the empty text when null) as the form's path. Any other type writes nothing:
/// false, with kBadFileTypeText posted.
[[nodiscard]] bool ExportQrnFile(QRNFileData& form, int type, const char* path, const char* name);

// The frame-list file that tells an outside caller which fields of a form or document to
// fill: "FILENAME=" with the file-name part of the source, "DOCNAME=" with its internal name,
// "FRAMES=" with the number of names, then "FRAME<n>=" for each name, numbered from 1.
#pragma once

class StringList;

/// Replaces the file at `listPath` only when written whole (base/ReplaceFileContents.h);
/// false with the error posted otherwise.
[[nodiscard]] bool WriteFrameListFile(const char* listPath, const char* sourcePath,
                                      const char* internalName, StringList& names);

// The conversion of a form kept in the old table-form data file (first int32 0x10210101)
// into a form file of version 776 that the form loader reads.
#pragma once

#include "base/ViewRect.h"

class OldTableForm;

/// Converts the old file at `oldPath` into a form file at `newPath`: reads it, rebuilds its
/// tables and writes them; true when the new file was written. A partly written file is left
/// in place for the caller to delete.
[[nodiscard]] bool ConvertTableFormFile(const char* oldPath, const char* newPath);

/// Writes the rebuilt form as a new form file at `newPath`; pictures and graph files are
/// taken from beside `oldPath`. Stops at the first failure; the result is that of closing.
[[nodiscard]] bool WriteConvertedForm(const OldTableForm& form, const char* newPath,
                                      const char* oldPath);

/// Least x and y of the first points and greatest x and y of the second points of every
/// ruling; 10000, 10000, 0, 0 for a page without rulings.
ViewRect ComputeFormBounds(const OldTableForm& form);

/// The style byte of an old line type (0-31): dash kinds moved up by 3, the dotted types
/// 15 and 16 to 2 and 3, 17-19 the arrow heads.
int MapOldLineStyle(int oldType);

// The conversion of a form kept in the old table-form data file (first int32 0x10210101)
// into a form file that the form loader reads.
#pragma once

/// Converts the old file at `oldPath` into a form file at `newPath`; true when the new file
/// was written. For now no old table form is converted: ERR_BAD_FORMAT is posted with the
/// old path and the answer is false, so the load of such a form fails cleanly.
[[nodiscard]] bool ConvertTableFormFile(const char* oldPath, const char* newPath);

// Whether two paths name one file, so that writing the one would destroy the other.
#pragma once

/// True for the same file on disk (links and case variants included), and, when either file
/// is still to be made, for two paths that resolve to the same place.
bool IsSameFile(const char* a, const char* b);

// The test a file name made of outside text must pass before it is joined to a directory.
#pragma once

#include <string_view>

/// True for a name that stays inside the directory it is joined to: not empty, not "." or
/// "..", no separator, drive colon or other character a file name may not hold, and no
/// control byte (a line end of the text it was made of).
bool IsPlainFileName(std::string_view name);

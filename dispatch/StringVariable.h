// String variables: markers 〔字串變數N〕 (or between the vertical brackets ︹ and ︺) in a
// field's text that each print of a run replaces by the N-th of its next set of values.
#pragma once

#include <cstdint>

class BaseTextStream;

/// A variable number has at most this many digits; a longer one is text.
inline constexpr int kStringVariableDigits = 4;

/// The first string variable whose "字串變數" starts after index `from` (a variable whose
/// bracket is at 0 is found from 0): `first` its opening bracket, `last` its closing one
/// (either form closes either), `number` the digits between (none or 0 mean 1). A marker
/// with anything but up to four ASCII digits before its closing bracket is no variable and
/// the search goes on. False when none is left.
bool FindStringVariable(BaseTextStream& stream, std::int32_t from, std::int32_t& first,
                        std::int32_t& last, int& number);

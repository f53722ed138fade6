// What the converter tells a person who calls it wrongly: how it is called, its request keys
// and the file-type numbers.
#pragma once

#include <string>

/// The usage (Big5, several lines, each ending in a line end).
std::string ConverterUsage();

/// Which of the request's two type keys a list of numbers is for.
enum class FormatKey { kIn, kOut };

/// The file-type numbers that the key takes, as "0、1、2、…".
std::string ConverterTypeNumbers(FormatKey key);

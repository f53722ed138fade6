// The check of national identity numbers (one capital letter and nine digits).
#pragma once

/// True for a well-formed number whose last digit checks. Otherwise posts the text of the
/// first failing test (length, letter, digits, check digit) as the pending error; false.
[[nodiscard]] bool CheckIdNumber(const char* text);

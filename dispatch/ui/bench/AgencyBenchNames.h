// The agency names of the exchange settings benchmark, shared by its two sides: made once,
// with the database built from them and the window application started.
#pragma once

#include <string>
#include <vector>

/// The 32,767 names in Big5, in the order of the database's source text.
const std::vector<std::string>& AgencyBenchNames();

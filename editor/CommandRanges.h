// The lookups of an enabler table: rows of command ranges (members `first` and `last`),
// ascending and without overlaps, searched by the command.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace command_ranges {

/// The row whose range holds `command`; null when none does.
template <class Row, std::size_t N>
const Row* Find(const Row (&rows)[N], int command) {
  const Row* end = rows + N;
  const Row* row =
      std::lower_bound(rows, end, command, [](const Row& r, int id) { return r.last < id; });
  return row != end && row->first <= command ? row : nullptr;
}

/// Every command the rows hold, ascending.
template <class Row, std::size_t N>
std::vector<int> List(const Row (&rows)[N]) {
  std::vector<int> commands;
  for (const Row& row : rows) {
    for (int id = row.first; id <= row.last; ++id) commands.push_back(id);
  }
  return commands;
}

}  // namespace command_ranges

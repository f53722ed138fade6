// A change run: consecutive change records of one field that read as one stretch of text
// (same kind, neighbouring positions), as the history viewer lists them and undoes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BakWordList;

struct BakChangeRun {
  /// A run's text stays within this many bytes.
  static constexpr std::size_t kMaxText = 70;

  std::int16_t kind = 0;
  /// The characters in reading order.
  std::string text;
  /// The lowest position of the records.
  std::int32_t position = 0;
  /// The index of the run's first record and the number of its records.
  std::int32_t first = 0;
  std::int32_t count = 0;
};

/// The records in order, grouped while the next record has the same kind, lies at most one
/// position from the previous record and keeps the text within kMaxText bytes. A record
/// below the previous one (deleted backwards) puts its character in front.
std::vector<BakChangeRun> GroupChangeRuns(BakWordList& words);

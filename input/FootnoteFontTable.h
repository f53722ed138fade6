// One font table of the drawing layer as the footnote-font look-up reads it. The drawing
// layer fills one for its Chinese font table and one for its all-fonts table and hands them
// to SetFootnoteFontTables (InputAidSettings.h).
#pragma once

#include <functional>
#include <string>

struct FootnoteFontTable {
  std::function<int()> count;                    ///< number of entries
  std::function<std::string(int index)> name;    ///< Big5 face name of an entry
  std::function<int()> defaultIndex;             ///< the table's own default font
};

// The symbol set shown on the symbol bar: which of the twenty sets is current, and its row of
// twenty symbols for the buttons 2372 to 2391.
#pragma once

#include <string>

class SymbolSet {
 public:
  /// Symbols in a row, one per button.
  static constexpr int kSymbols = 20;
  /// The row's width in bytes.
  static constexpr std::size_t kRowBytes = 40;

  /// Set 0 with its built-in row, until a Select.
  SymbolSet();

  /// Makes `index` current (below 0 reads as 19, above 19 as 0) with its row: [ZVQEL]
  /// SymbolText<index> without its first character (a marker), else the built-in text. An
  /// empty row moves on by `step` (+1 or -1, wrapping) until a set has symbols or the start
  /// is reached again. The row is cut to twenty symbols and forty bytes and filled up with
  /// full-width blanks.
  void Select(int index, int step);

  int Index() const { return index; }
  /// The forty-byte row.
  const std::string& Row() const { return row; }
  /// Symbol `n` (0 to 19) as its own text; empty outside that range.
  std::string Symbol(int n) const;

 private:
  std::string RowOf(int set) const;
  void SetRow(const std::string& text);

  int index = 0;
  std::string row;
  // Where each symbol starts in the row, and where the row ends, so that a single-byte
  // symbol never takes half of the double-byte one after it.
  std::size_t starts[kSymbols + 1] = {};
};

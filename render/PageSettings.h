// The page settings of a print job or of one of its pages, passed as one group to every
// printing back-end: the printer of the printer table and its paper and bin, or a built-in
// paper of its own size. Sizes in 0.1 mm; orientations 0 portrait, 1 landscape.
#pragma once

struct PageSettings {
  /// The printer's index in the printer table; -1 the default printer.
  int printer = -1;
  /// The printer's paper chosen, or -1 for none (the built-in paper and the size below).
  int paper = -1;
  /// The orientation chosen; -1 the paper's own.
  int orientation = -1;
  /// The printer's bin chosen, or -1.
  int bin = -1;
  /// The built-in paper (PaperTable.h), or -1.
  int builtinPaper = 0;
  int width = 2100;
  int height = 2970;
  /// The paper's own orientation.
  int paperOrientation = 0;

  friend bool operator==(const PageSettings&, const PageSettings&) = default;
};

// One print request to the document view, from the outside caller's request file or from the
// print-option dialog: the run's copies and sheets, and the document's print settings it
// changes.
#pragma once

struct PrintRunState;

struct PrintOptions {
  /// A first page number or style value that keeps the document's current one.
  static constexpr int kKeep = -1;

  int copies = 1;  ///< below 1 prints one copy
  int fromSheet = 1;
  int toSheet = -1;  ///< -1 up to the last sheet
  int firstPageNumber = kKeep;
  int pageNumberStyle = kKeep;
  int fileNameMarkStyle = kKeep;
  int secondFileMarkStyle = kKeep;
  int copyClassStamp = kKeep;
  bool drawPaper = true;
  bool background = false;  ///< the run prints in the background
  friend bool operator==(const PrintOptions&, const PrintOptions&) = default;

  /// Sets the run's copies (at least one), sheet range and background request; the document's
  /// print settings are the caller's.
  void ApplyTo(PrintRunState& run) const;
};

// A word-processor document as txbridge builds it: paragraphs with their indents, each
// holding runs of Big5 text in one face and size.
#pragma once

#include <string>
#include <vector>

struct TextRun {
  std::string text;  ///< Big5
  std::string face;  ///< Big5 face name
  int size = 12;     ///< points
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextParagraph {
  int leftIndent = 0;       ///< points
  int firstLineIndent = 0;  ///< points, from the left indent
  std::vector<TextRun> runs;
  friend bool operator==(const TextParagraph&, const TextParagraph&) = default;
};

struct TextDocument {
  std::vector<TextParagraph> paragraphs{1};

  /// Whether any paragraph holds a run of text (paragraph ends alone hold none).
  bool HoldsText() const {
    for (const TextParagraph& paragraph : paragraphs)
      if (!paragraph.runs.empty()) return true;
    return false;
  }
};

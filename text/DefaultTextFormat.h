// The editors' defaults for new content (zavon.odv): lines, font, margins, spacing, layout
// and printing.
#pragma once

#include <cstdint>

class BaseFileIO;

class DefaultTextFormat {
 public:
  /// The version the writer stores; version 256 has no print flags.
  static constexpr int kVersion = 257;
  static constexpr int kVersionWithoutPrintFlags = 256;

  /// The defaults (Reset).
  DefaultTextFormat();
  void Reset();

  /// Replaces the file: the new content is written beside it and renamed over it, so a
  /// failed save keeps the old defaults.
  [[nodiscard]] bool Save(const char* path);
  /// Reads the file; on any failure every field is reset to the defaults and the result is
  /// false.
  [[nodiscard]] bool Load(const char* path);
  /// The same on an open stream from its position (not closed).
  [[nodiscard]] bool Read(BaseFileIO& stream);
  [[nodiscard]] bool Write(BaseFileIO& stream) const;

  // Table borders, inner table rulings and figure lines: width in 0.1 mm, style, colour.
  std::int32_t tableBorderWidth, tableBorderStyle, tableBorderColor;
  std::int32_t tableLineWidth, tableLineStyle, tableLineColor;
  std::int32_t graphLineWidth, graphLineStyle, graphLineColor;
  std::int32_t chineseFont, englishFont;
  std::int32_t size;  ///< 0.1 mm
  std::int32_t textColor;
  std::int32_t marginLeft, marginTop, marginRight, marginBottom;  ///< 0.1 mm
  std::int32_t charSpacing, lineSpacing, paragraphSpacing;        ///< 0.1 mm
  std::int32_t lineStartIndent, lineEndIndent, paragraphIndent;   ///< Chinese characters
  std::int32_t direction;                                         ///< as FrameText's
  std::int32_t placement;                                         ///< as FrameText's
  std::int32_t lineAlignment;                                     ///< as a frame word's
  std::int32_t englishBreak;                                      ///< as FrameText's
  std::int32_t smallAlignment;                                    ///< as a frame word's
  bool shrinkWhenFull, avoidLineStartPunctuation, avoidWidows, alignDigits;
  std::int32_t pageNumberStyle;
  std::int32_t fileNameMark;  ///< 0 none, 1 the file name, 2 the dispatch number as a barcode
  std::int32_t copyMark;
  bool printAttachments, printSeamSeal;

 private:
  [[nodiscard]] bool ReadRecord(BaseFileIO& stream, bool printFlags);
  void KeepInRange();
};

// Conversions of existing text (numbers, punctuation, footnote codes) inside the caret's text
// or over the whole content, and the special strings put in at the caret: the commands of a
// view over page content, which own no state of their own.
#pragma once

#include <cstdint>

class ContentEditView;

class ContentConversions {
 public:
  explicit ContentConversions(ContentEditView& owner) : view(owner) {}
  ContentConversions(const ContentConversions&) = delete;
  ContentConversions& operator=(const ContentConversions&) = delete;

  void CmConvertNumbers();        ///< 1571
  void CmCorrectBrackets();       ///< 1572
  void CmConvertFootnoteCodes();  ///< 1573
  void CmSymbolPalette();         ///< 1556
  void CmSpecialCode();           ///< 1588
  void CmNumberInput();           ///< 1589
  void CmInsertDate();            ///< 1586
  void CmInsertTime();            ///< 1587
  /// The punctuation of from..to takes the forms of the caret text's writing direction;
  /// the tail when something changed.
  void ConvertPunctuationRange(std::int32_t from, std::int32_t to);

 private:
  /// Runs a conversion of the caret's text (block or whole text) or of the whole content;
  /// `inText` gets first..last and returns the first changed index or -1, `inContent`
  /// returns whether anything changed.
  template <typename InText, typename InContent>
  void RunConversion(unsigned command, InText inText, InContent inContent);
  /// ConvertPunctuationRange without the tail: the first changed index or -1.
  std::int32_t PunctuationToDirection(std::int32_t from, std::int32_t to);
  /// A text from a picker into the caret's text.
  void InsertPickedText(const char* text);

  ContentEditView& view;
};

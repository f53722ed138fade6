// Tagged text lines turned into a document: "<font ...>" tags set the face and size of the
// runs after them, "<P ...>" tags the indents of the paragraph, "</P>" ends a paragraph;
// "</p>" and "</font>" are passed over. Any other '<' or '>' is text.
#pragma once

#include <string>

#include "tools/txbridge/TextDocument.h"

class TextLineWriter {
 public:
  /// Adds the runs and paragraph ends of one Big5 line (no line end) to the document. Text
  /// outside the tags, a line without tags too, is written in the font in force.
  void WriteTextLine(const std::string& line);

  const TextDocument& Document() const { return document; }
  /// The characters written so far (a double-byte character counts one, a paragraph end one).
  double Position() const { return position; }
  int FontSize() const { return fontSize; }
  const std::string& FontFace() const { return fontFace; }

 private:
  void ApplyTag(const std::string& tag);
  void FontTag(const std::string& tag);
  void ParagraphTag(const std::string& tag);
  void EndParagraph();
  void WriteRun(const std::string& text);

  TextDocument document;
  int fontSize = 12;
  std::string fontFace = "標楷體";
  int paragraphValues[4] = {};
  double position = 0.0;
};

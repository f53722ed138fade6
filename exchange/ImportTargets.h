// Where the texts read from an exchange file go: the field of the document that goes by one
// of the text's names. A document whose papers name its fields keeps to them; one without
// papers receives each field under the exchange format's own name. A text whose field the
// papers lack is noted, and the read is refused at its end naming those fields, so that
// nothing read vanishes without a word.
#pragma once

#include <string>
#include <vector>

#include "exchange/ExchangeFieldNames.h"

class QELFileData;

class ImportTargets {
 public:
  /// Makes the fields of the document's papers, so that each text meets the field its
  /// paper gives it.
  explicit ImportTargets(QELFileData& document);

  /// The name of the document's field among the names; the last name when the document has
  /// no papers (the field is made when written); null when its papers lack the field.
  const char* Target(const FieldNames& names);
  /// The text into the emptied field; a text of blanks needs no field. True without writing
  /// when the papers lack the field, the text noted; false when the write fails.
  [[nodiscard]] bool Replace(const FieldNames& names, const std::string& text);
  /// The text appended to the field, as Replace otherwise.
  [[nodiscard]] bool Append(const FieldNames& names, const std::string& text);
  /// Notes a text that found no field, by the name the papers would give it.
  void NoteMissing(const FieldNames& names);
  /// True when every text found its field; otherwise the refusal naming the fields the
  /// papers lack is posted and the answer is false.
  [[nodiscard]] bool Finish();

 private:
  enum class Write { kReplace, kAppend };
  [[nodiscard]] bool Put(const FieldNames& names, const std::string& text, Write write);

  QELFileData& document;
  bool papers = false;
  std::vector<std::string> missing;
};

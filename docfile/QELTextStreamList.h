// The document program's field list: its fields are QELTextStreams, and it fits the end of
// the text onto the document's last-page paper.
#pragma once

#include <string>

#include "docfile/FieldsWritten.h"
#include "docfile/TextStreamList.h"

class QELTextStreamList : public TextStreamList {
 public:
  using TextStreamList::TextStreamList;

  [[nodiscard]] LinkTextStream* NewStream(const char* name, QRNPaperList* list) override;
  /// Whether the last page's text fits onto the last-page paper; when it does not, the
  /// fields are laid out again on the ordinary papers.
  bool FitLastPage(FontData* fonts);
  /// Lays the last page out again; the page count when below 2, else 0.
  int RelayoutLastPage(FontData* fonts);

  // --- Notes text (QELTextStreamListNotes.cpp) ---
  // Notes text: a line "NAME:" followed by two spaces and the value's first line, or by the
  // line end, the value going on up to the next line that begins with a letter, "_" or "$";
  // the Notes field map says which document fields the values compose.
  /// Reads Notes text into the fields. A mapped value replaces its field's text, or is
  /// appended to it when it is a later reference of the composition; an unmapped value goes
  /// to the scratch field. Error 11 when the text holds no field line; false when a read or
  /// an insertion fails.
  [[nodiscard]] bool ImportNotesText(BaseFileIO& stream);
  /// ImportNotesText, then the scratch field is emptied.
  [[nodiscard]] bool ImportNotesFile(BaseFileIO& stream);
  /// Writes each mapped field that is not imported and has words as Notes text, a value per
  /// reference of its composition, each followed by the separator line; a field that the
  /// map names by another of its names (受文機關 for 受文者) goes under that name. `written`,
  /// when given, receives the fields written.
  [[nodiscard]] bool ExportNotesText(BaseFileIO& file, FieldsWritten* written = nullptr);
  // --- end of Notes text ---

 private:
  /// The Notes composition of the field's name, or of another of its names
  /// (ExchangeFieldNamesOf) that no other field holding text bears; null when none is mapped.
  const std::string* NotesCompositionOf(LinkTextStream& field);
  /// The first word of page n of each bound field (embedded ones aside) becomes stale; with
  /// withWordsOnly only in the fields holding words on that page.
  void InvalidateLastPage(int n, bool withWordsOnly);
};

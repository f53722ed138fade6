// The fields of a document by name, bound to the document's paper list: their layout, the
// drawing of a page's part of each, the binary field list and the text forms (sections headed
// by a full-width at-sign and the field name, and the one-section plain text).
#pragma once

#include <cstdint>

#include "base/LinkList.h"

class BaseFileIO;
class FontData;
class GDI;
class LinkTextStream;
class QRNPaper;
class QRNPaperList;
struct FieldsWritten;

class TextStreamList : public LinkList {
 public:
  /// The mark that heads a text section, and its single-byte form the reader also accepts.
  static constexpr const char* kSectionMark = "＠";
  static constexpr const char* kAttachmentLine = "＠附件檔案";

  explicit TextStreamList(QRNPaperList* paperList);
  ~TextStreamList() override;

  /// Deletes the fields, takes the other list's paper list and copies its fields; on
  /// failure the list is left empty (error 1).
  [[nodiscard]] virtual bool CopyFrom(TextStreamList& other);
  /// A new field of this list's class; null (error 1) when it cannot be made.
  [[nodiscard]] virtual LinkTextStream* NewStream(const char* name, QRNPaperList* list);

  void SetPaperList(QRNPaperList* list);
  QRNPaperList* GetPaperList() const { return paperList; }
  /// The field whose name is the text (byte equality), or null.
  LinkTextStream* Find(const char* name);
  /// Find, else a new field at the end whose default character size is 0, so that its first
  /// binding restyles its words; null (error 1) when it cannot be made.
  LinkTextStream* Get(const char* name);
  /// Every field framed on the paper, made when missing, bound to its first cell unless
  /// formatted; false when a field cannot be made.
  [[nodiscard]] bool BindFields(QRNPaper* paper);
  void ClearBound();
  void SetFormatted();

  // --- layout and drawing -----------------------------------------------------------------
  /// 0 while a field (embedded ones aside) is not laid out, else the last page of the longest.
  int GetPageCount();
  void RelayoutAll(FontData* fonts);
  void LayoutAll(FontData* fonts);
  /// Each field's part of the page: text on screens; elsewhere cell by cell, as a barcode
  /// in the cells of a field named after a barcode kind.
  void DrawPage(GDI& gdi, int page, int dx, int dy);
  /// The barcode kind (0-7) a field name stands for, -1 for a text field.
  static int BarcodeTypeOfName(const char* name);

  // --- binary field list (TextStreamListRecord.cpp) ----------------------------------------
  /// The count, the records of the fields neither imported nor empty, the running sum.
  [[nodiscard]] bool Write(BaseFileIO& stream);
  /// The same over the key fields: bound, embedded or naming the document's kind.
  [[nodiscard]] bool WriteKeyFields(BaseFileIO& stream);
  /// Appends the fields of a field list. A count the stream cannot hold, a record cut short
  /// or (from text version 257 on) a wrong sum fail; the fields read so far stay.
  [[nodiscard]] bool Read(BaseFileIO& stream, int chineseFontCount,
                          const std::uint32_t* chineseFontMap, int englishFontCount,
                          const std::uint32_t* englishFontMap, int textVersion, int imageVersion,
                          int graphVersion, int oleVersion, bool pasteFlag);

  // --- text forms (TextStreamListSections.cpp) ---------------------------------------------
  [[nodiscard]] bool WriteTextFields(BaseFileIO& file, bool includeEmpty, bool keyOnly);
  [[nodiscard]] bool WriteTaggedFields(BaseFileIO& file, bool includeEmpty, bool tagOption);
  /// `written`, when given, receives the fields written (WriteBodyText, WritePlainFields).
  [[nodiscard]] bool WriteBodyText(BaseFileIO& file, FieldsWritten* written = nullptr);
  [[nodiscard]] bool WritePlainFields(BaseFileIO& file, bool keyOnly,
                                      FieldsWritten* written = nullptr);
  [[nodiscard]] bool ReadTaggedFields(BaseFileIO& stream) { return ReadFields(stream, false); }
  [[nodiscard]] bool ReadPlainFields(BaseFileIO& stream) { return ReadFields(stream, true); }

  // --- whole-field texts and conversions ---------------------------------------------------
  /// The field's text, zero-terminated; empty when there is no such field.
  void GetFieldText(const char* name, char* buffer, std::int32_t size, bool crlf);
  /// Exactly `length` bytes: the text cut on a character boundary, then the fill byte.
  void GetFieldTextPadded(const char* name, char* buffer, std::int32_t length, char fill);
  /// Appends the text to the field (made when missing) in its default format.
  [[nodiscard]] bool SetFieldText(const char* name, const char* text);
  std::int32_t SumCodes();
  std::int32_t CountCharacters();
  void ReleaseBitmaps(bool writeFirst);
  void ClearSelections();
  /// Each true when a field changed.
  bool ConvertAll(int kind);
  bool ConvertPunctuationAll();
  bool ConvertSpecialCodesAll(int from, int to);

 protected:
  /// The field at a list position.
  LinkTextStream* FieldAt(std::int32_t index);

 private:
  [[nodiscard]] bool WriteSelected(BaseFileIO& stream, bool keyOnly);
  [[nodiscard]] bool ReadFields(BaseFileIO& stream, bool plain);

  QRNPaperList* paperList = nullptr;
};

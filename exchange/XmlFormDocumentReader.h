// Reading the XML exchange files whose content is a form (the joint-issue sheet, the review
// sheet, the two file catalogues and the recipient roster) into a document: no headings,
// contact splitting or number conversions; instead the rows of a table, whose cells a field
// fills one after another, separated by column-separator words.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/XmlDocumentReader.h"

class XmlFormDocumentReader : public XmlDocumentReader {
 public:
  /// `roster`: the recipient roster, whose names go one a line with their codes bracketed.
  XmlFormDocumentReader(QELFileData& document, LinkList* dtd, bool roster);

  /// Whether a file of this root is read as a form; `roster` receives whether it is the
  /// recipient roster.
  static bool IsFormRoot(const std::string& root, bool& roster);

 protected:
  [[nodiscard]] bool EmptyElement(const std::string& name, const std::string& value) override;
  [[nodiscard]] bool Text(std::string text) override;
  void ElementOpened() override;
  bool ReadsCodes() const override { return roster; }
  void MakeKey(std::string& key, std::string& heading, std::string& element) override;

 private:
  enum class Form { kJoint, kReview, kCatalogue, kFileIndex, kRoster };

  [[nodiscard]] bool Separator(LinkTextStream& field);
  [[nodiscard]] bool SeparatorTo(const char* fieldName, const char* before);
  /// The parts of a document number: "字第" before the year or serial when the 字 element
  /// before them placed text; `numbered` receives whether it did.
  bool IsNumberPart(const std::string& key) const;
  /// At the first year or serial after a 字 element: whether that element placed text.
  void NoteWord(LinkTextStream& field, const std::string& key);
  [[nodiscard]] bool IssueWords(LinkTextStream& field, const std::string& key, bool& numbered);
  [[nodiscard]] bool AfterText(LinkTextStream& field, const std::string& key, bool numbered);
  [[nodiscard]] bool FileIndexColumns(LinkTextStream& field, const std::string& key);
  [[nodiscard]] bool StatusElement(const std::string& name, bool& handled);

  bool roster;
  Form form = Form::kJoint;
  bool separatorMode = false;
  bool categoryFromRoot = false;  // 公文類別 still holds the root's name
  std::string wordField;          // the field of the last 字 element of a number
  std::int32_t wordLength = 0;    // its length when the 字 element opened
  bool wordChecked = true;        // whether the number's word was looked at yet
  bool hasWord = false;           // the 字 element placed text: "字第" and "號" go around
};

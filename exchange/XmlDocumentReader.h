// The state of reading one XML exchange file into a document: the stack of open elements,
// the keys formed from it, and the marks that decide the headings, separators and indents
// placed around each element's text. The letter kinds are read by this class; the kinds
// whose content is a form by XmlFormDocumentReader, which shares the element handling.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/XmlReader.h"

class LinkList;
class LinkTextStream;
class QELFileData;

class XmlDocumentReader {
 public:
  XmlDocumentReader(QELFileData& document, LinkList* dtd, bool splitContactText);
  virtual ~XmlDocumentReader() = default;
  XmlDocumentReader(const XmlDocumentReader&) = delete;
  XmlDocumentReader& operator=(const XmlDocumentReader&) = delete;

  /// Applies the events in order; false at the first fault (the texts placed so far stay).
  /// `finished` receives whether the root element was closed.
  [[nodiscard]] bool Read(const std::vector<platform::XmlEvent>& events, bool& finished);

 protected:
  /// Whether the text holds the part at a character boundary.
  static bool Contains(std::string_view text, std::string_view part);
  static bool EndsWith(std::string_view text, std::string_view part);

  // One event each; false stops the reading with the result false.
  [[nodiscard]] bool StartTag(const platform::XmlEvent& event, bool empty);
  [[nodiscard]] virtual bool EmptyElement(const std::string& name, const std::string& value);
  [[nodiscard]] bool EndTag(const std::string& name, bool& finished);
  void WhiteSpace(const std::string& text);
  [[nodiscard]] virtual bool Text(std::string text);
  /// After a start tag: its element's name is on top of the stack.
  virtual void ElementOpened() {}
  /// The field an empty element's key maps to, made when absent; null when unmapped. False
  /// when memory ran out.
  [[nodiscard]] bool EmptyElementField(const std::string& name, LinkTextStream*& field);
  /// Whether the texts of 機關代碼 and 單位代碼 are read.
  virtual bool ReadsCodes() const { return false; }
  /// Whether the text directly inside the element of that name is read.
  bool ReadsTextOf(const std::string& name) const;

  /// Takes the leading white space off an element's text (counted into the indent); false
  /// when there is nothing to place.
  bool TakeText(std::string& text);
  /// `element`: the element whose name ends the key (what a "?" map value stands for).
  virtual void MakeKey(std::string& key, std::string& heading, std::string& element);
  /// The field the key maps to, made when absent; null when the text is passed over (no
  /// mapping, or an element the DTD does not declare). False when memory ran out.
  [[nodiscard]] bool MappedField(const std::string& key, const std::string& heading,
                                 const std::string& element, LinkTextStream*& field);

  // The steps of an element's text.
  [[nodiscard]] bool SplitContact(const std::string& text);
  [[nodiscard]] bool Heading(LinkTextStream& field, const std::string& key,
                             const std::string& heading);
  [[nodiscard]] bool Separators(LinkTextStream& field, const std::string& key);
  [[nodiscard]] bool NamesAndBrackets(LinkTextStream& field, const std::string& key,
                                      std::int32_t& at, std::string& after);
  [[nodiscard]] bool InsertionPoint(LinkTextStream& field, const std::string& key, std::int32_t& at,
                                    std::string& after);
  [[nodiscard]] bool AfterText(LinkTextStream& field, const std::string& key);
  [[nodiscard]] bool Insert(LinkTextStream& field, const std::string& text, std::int32_t& at);
  [[nodiscard]] bool Append(LinkTextStream& field, const std::string& text);
  /// Whether the field ends with a column separator (a frame break).
  static bool EndsCell(LinkTextStream& field);
  /// The label of a 速別 start tag, when one is pending, placed before the text.
  [[nodiscard]] bool UrgencyLabel(LinkTextStream& field, const std::string& key);

  const std::string& Root() const { return stack[0]; }
  const std::string& Top() const { return stack.back(); }

  QELFileData& document;
  LinkList* dtd;
  bool splitContactText;
  std::vector<std::string> stack;
  bool textAllowed = false;  // the text that comes next is the open element's own, and read
  bool skipElement = false;  // an element skipped with all its content
  int skipDepth = 0;
  std::string pendingLabel;  // the label of a 條列 or 速別 start tag
  int itemIndent = 0;
  int lineIndent = 0;  // blanks and tabs since the last line feed between tags
  bool indentPending = false;
  std::string previousFirstLevel;
  int titleCounter = -1;  // 職稱 end tags since a 敬陳 start tag
  bool afterIssueNumber = false;
  bool afterSignature = false;
  bool statistics = false;
  bool numberFlag = true;  // the next 年度 or 流水號 of a 字號 key starts with "字第"
  int issueWords = 0;      // "字第" inserted so far
  LinkTextStream* lastField = nullptr;
};

// The state of reading one XML exchange file of a letter kind into a document: the stack of
// open elements, the keys formed from it, and the marks that decide the headings,
// separators and indents placed around each element's text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/XmlReader.h"

class LinkList;
class LinkTextStream;
class QELFileData;

class XmlDocumentReader {
 public:
  XmlDocumentReader(QELFileData& document, LinkList* dtd, bool splitContactText);

  /// Applies the events in order; false at the first fault (the texts placed so far stay).
  /// `finished` receives whether the root element was closed.
  [[nodiscard]] bool Read(const std::vector<platform::XmlEvent>& events, bool& finished);

 private:
  // One event each; false stops the reading with the result false.
  [[nodiscard]] bool StartTag(const platform::XmlEvent& event, bool empty);
  [[nodiscard]] bool EmptyElement(const std::string& name, const std::string& value);
  [[nodiscard]] bool EndTag(const std::string& name, bool& finished);
  void WhiteSpace(const std::string& text);
  [[nodiscard]] bool Text(std::string text);

  // The steps of an element's text.
  void MakeKey(std::string& key, std::string& heading);
  [[nodiscard]] bool SplitContact(const std::string& text);
  [[nodiscard]] bool Heading(LinkTextStream& field, const std::string& key,
                             const std::string& heading);
  [[nodiscard]] bool Separators(LinkTextStream& field, const std::string& key);
  [[nodiscard]] bool InsertionPoint(LinkTextStream& field, const std::string& key, std::int32_t& at,
                                    std::string& after);
  [[nodiscard]] bool AfterText(LinkTextStream& field, const std::string& key);
  [[nodiscard]] bool Insert(LinkTextStream& field, const std::string& text, std::int32_t& at);
  [[nodiscard]] bool Append(LinkTextStream& field, const std::string& text);

  const std::string& Root() const { return stack[0]; }
  const std::string& Top() const { return stack.back(); }

  QELFileData& document;
  LinkList* dtd;
  bool splitContactText;
  std::vector<std::string> stack;
  bool textAllowed = false;  // the last event was a start tag whose text is read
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
  bool jointDocument = false;
  bool statistics = false;
  bool numberFlag = true;  // the next 年度 or 流水號 of a 字號 key starts with "字第"
  int issueWords = 0;      // "字第" inserted so far
  LinkTextStream* lastField = nullptr;
};

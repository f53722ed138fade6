/*
 * Turns a list of XML events into text in the fields of a document. Read passes tags and text on
 * to StartTag, EndTag and Text, and the stack of open element names gives MakeKey the key under
 * which the field map names the target field. Text then puts headings, labels, separators and
 * brackets around the piece, and AfterText converts numerals where the key calls for it. Members
 * such as pendingLabel, indentPending and numberFlag carry facts from one event to a later one, so
 * the events must come in file order; Read does not reset them.
 */
#include "exchange/XmlDocumentReader.h"

#include <string_view>

#include "base/Big5View.h"
#include "base/Error.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdReader.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFieldSource.h"
#include "text/BaseWord.h"
#include "text/CharacterConversion.h"

namespace {

// Element names and labels keep this many bytes; the name in an empty element's key less.
constexpr std::size_t kNameMax = 79;
constexpr std::size_t kEmptyKeyNameMax = 19;
constexpr const char* kLineEnd = "\r\n";

bool StartsWith(std::string_view text, std::string_view part) { return text.starts_with(part); }

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Cut(const std::string& text, std::size_t maxBytes) {
  return Big5Cut(text.c_str(), maxBytes);
}

// The value of the attribute that matters: the first one.
std::string FirstValue(const platform::XmlEvent& event) {
  return event.attributes.empty() ? std::string() : Cut(event.attributes.front().value, kNameMax);
}

constexpr const char* kStatisticsTables[] = {"一般公文統計", "立法委員質詢", "人民申請案件",
                                             "訴願案件統計", "人民陳情案件", "專案管制案件"};

}  // namespace

// Whole characters only: a Big5 trail byte may equal the first byte of the part.
bool XmlDocumentReader::Contains(std::string_view text, std::string_view part) {
  const Big5View view(text);
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    // A match inside a character is passed over and the search resumes one byte later, so a real
    // occurrence further on is still found.
    if (view.IsBoundary(at)) return true;
  }
  return false;
}

bool XmlDocumentReader::EndsWith(std::string_view text, std::string_view part) {
  return text.size() >= part.size() && text.ends_with(part) &&
         Big5View(text).IsBoundary(text.size() - part.size());
}

XmlDocumentReader::XmlDocumentReader(QELFileData& document, LinkList* dtd, bool splitContactText)
    : document(document), dtd(dtd), splitContactText(splitContactText) {}

// True only once the root's end tag has been reached: events that run out earlier give false, as
// does the first one that fails. Fields filled up to then keep their text.
bool XmlDocumentReader::Read(const std::vector<platform::XmlEvent>& events, bool& finished) {
  finished = false;
  for (const platform::XmlEvent& event : events) {
    if (finished) break;  // nothing after the root counts
    using Kind = platform::XmlEventKind;
    // The start tag that began the skip set the depth to 1; a nested start tag makes it 2, its end
    // tag 1 again, and the element's own end tag 0. The skipped element was not pushed, so its end
    // tag must not reach EndTag, and Top() is still the element around it.
    if (skipElement) {
      if (event.kind == Kind::kStartTag) ++skipDepth;
      if (event.kind == Kind::kEndTag && --skipDepth == 0) {
        skipElement = false;
        textAllowed = ReadsTextOf(Top());
      }
      continue;
    }
    bool ok = true;
    switch (event.kind) {
      case Kind::kStartTag:
      case Kind::kEmptyElement:
        ok = StartTag(event, event.kind == Kind::kEmptyElement);
        break;
      case Kind::kEndTag:
        ok = EndTag(Cut(event.name, kNameMax), finished);
        // Text after a child element belongs to the element around it.
        textAllowed = ok && !finished && ReadsTextOf(Top());
        break;
      case Kind::kText:
        ok = Text(event.text);
        break;
      case Kind::kUnparsedEntity:
        break;
    }
    if (!ok) return false;
  }
  return finished;
}

bool XmlDocumentReader::StartTag(const platform::XmlEvent& event, bool empty) {
  textAllowed = false;
  std::string name = Cut(event.name, kNameMax);
  if (stack.empty()) {
    statistics = StartsWith(name, "公文時效統計");
  }
  if (empty) {
    if (stack.empty()) return true;
    // No end tag event follows to restore the flag, so the element around this one decides here
    // whether the text after it is read.
    textAllowed = ReadsTextOf(Top());
    return EmptyElement(name, FirstValue(event));
  }
  if (!event.attributes.empty() && !stack.empty()) {
    if (StartsWith(name, "附件檔名")) {
      skipElement = true;
      skipDepth = 1;
      return true;
    }
    if (StartsWith(name, "條列") || StartsWith(name, "速別")) {
      const bool item = StartsWith(name, "條列");
      name = item ? "條列" : "速別";
      pendingLabel = FirstValue(event);
      // A Big5 character takes two bytes, so the four-byte label 一、 gives an indent of 2.
      itemIndent = item ? static_cast<int>(pendingLabel.size() / 2) : 0;
    } else {
      // The attribute's value stands in for the tag name: a 段落 whose first attribute is 說明： is
      // pushed, and later looked up, as 說明：.
      if (!StartsWith(name, "交換表") && !StartsWith(name, "附件")) name = FirstValue(event);
      pendingLabel.clear();
      itemIndent = 0;
    }
  }
  // Titles are counted from 0 within 敬陳, so Separators adds no line end before the first one; at
  // -1 EndTag does not count them.
  if (name == "敬陳") titleCounter = 0;
  stack.push_back(name);
  ElementOpened();
  textAllowed = ReadsTextOf(name);
  return true;
}

bool XmlDocumentReader::ReadsTextOf(const std::string& name) const {
  return ReadsCodes() || (name != "機關代碼" && name != "單位代碼");
}

// True with a null field means the element is not mapped and can be passed over; false means it is
// mapped but the document has no such field.
bool XmlDocumentReader::EmptyElementField(const std::string& name, LinkTextStream*& field) {
  field = nullptr;
  std::string value;
  const std::string element = Cut(name, kEmptyKeyNameMax);
  if (!LookupXmlField((Root() + element).c_str(), value)) return true;
  field = document.GetField(XmlFieldName(value, element).c_str());
  return field != nullptr;
}

bool XmlDocumentReader::EmptyElement(const std::string& name, const std::string& value) {
  LinkTextStream* field = nullptr;
  if (!EmptyElementField(name, field)) return false;
  if (field == nullptr) return true;
  // The value replaces what the field held, whereas Text adds to it.
  field->Clear();
  return Append(*field, value);
}

bool XmlDocumentReader::EndTag(const std::string& name, bool& finished) {
  if (stack.empty()) return false;
  // A label still pending here met no text that would have written it. It goes into the field now
  // and is cleared, or it would turn up before the text of a later element.
  if (name == "速別" && !pendingLabel.empty()) {
    std::string fieldName;
    if (LookupXmlField((Root() + "速別").c_str(), fieldName)) {
      LinkTextStream* field = document.GetField(XmlFieldName(fieldName, "速別").c_str());
      if (field == nullptr || !Append(*field, pendingLabel)) return false;
    }
    pendingLabel.clear();
  }
  if (name == "發文字號") afterIssueNumber = true;
  if (name == "署名") {
    afterSignature = true;
    indentPending = false;
  }
  if (name == "職稱" && titleCounter != -1) ++titleCounter;
  // 段落 is exempt because StartTag may have pushed its attribute value in place of the tag name.
  if (name != Top() && name != "段落") {
    stack.clear();
    return false;
  }
  // A 段落 pushed under its own name ends its line here, in the field last mapped. One pushed under
  // a heading does not match Top() and gets no line end at this point.
  if (name == "段落" && Top() == "段落" && lastField != nullptr && !EndsCell(*lastField) &&
      !Append(*lastField, kLineEnd)) {
    return false;
  }
  stack.pop_back();
  finished = stack.empty();
  return true;
}

// The count runs on across calls until a line feed: a line feed and four spaces give 4. A tab
// counts as one.
void XmlDocumentReader::WhiteSpace(const std::string& text) {
  for (const char c : text) {
    if (c == '\n') lineIndent = 0;
    if (c == ' ' || c == '\t') ++lineIndent;
  }
}

// True when there is text to write. Text directly in the root is dropped, and this depth check is
// what lets MakeKey and Heading read stack[1].
bool XmlDocumentReader::TakeText(std::string& text) {
  std::size_t begin = 0;
  while (begin < text.size() && IsWhiteSpace(text[begin])) ++begin;
  if (begin == text.size() || !textAllowed) {
    // The white space between tags gives the indent of the next element.
    if (begin == text.size()) WhiteSpace(text);
    return false;
  }
  WhiteSpace(text.substr(0, begin));
  text.erase(0, begin);
  return stack.size() >= 2;
}

// True with a null field drops the text: the key is unmapped, or the heading neither ends in ： nor
// is declared in the DTD. A mapped field that the document lacks gives false, which ends the read.
bool XmlDocumentReader::MappedField(const std::string& key, const std::string& heading,
                                    const std::string& element, LinkTextStream*& field) {
  field = nullptr;
  std::string value;
  if (!LookupXmlField(key.c_str(), value)) return true;
  if (!EndsWith(heading, "：") && FindXmlForm(dtd, heading.c_str()) == nullptr) return true;
  field = document.GetField(XmlFieldName(value, element).c_str());
  if (field == nullptr) return false;
  lastField = field;
  return true;
}

bool XmlDocumentReader::Text(std::string text) {
  if (!TakeText(text)) return true;
  std::string key, heading, element;
  MakeKey(key, heading, element);
  if (splitContactText && Contains(key, "聯絡方式")) return SplitContact(text);
  LinkTextStream* field = nullptr;
  if (!MappedField(key, heading, element, field)) return false;
  if (field == nullptr) return true;
  if (std::string_view(field->GetName()) == "本文" || !pendingLabel.empty()) {
    if (!Heading(*field, key, heading)) return false;
  }
  // Separators must come before InsertionPoint, which appends opening marks and then takes the
  // position for the text from the field's end.
  if (!Separators(*field, key)) return false;
  if (Contains(key, "案別") || Contains(key, "來函字")) {
    // Drops everything through the dash, so "1 -2" leaves "2". Big5 trail bytes start at 0x40,
    // above both the space and the dash, so this search needs no boundary check.
    const std::size_t dash = text.find(" -");
    if (dash != std::string::npos) text.erase(0, dash + 2);
  }
  std::int32_t at = field->GetCount();
  std::string after;
  if (!InsertionPoint(*field, key, at, after)) return false;
  if (indentPending) {
    // Two blanks make one character, rounded up. Four blanks and the label 一、 give 2 and 2 + 2 =
    // 4; three blanks give the same.
    const int half = (lineIndent + 1) / 2;
    if (lineIndent == 0 && itemIndent == 0) {
      field->SetParagraphIndents(at, 0, 3, 0);
    } else {
      field->SetParagraphIndents(at, half, half + itemIndent, 0);
    }
    indentPending = false;
  }
  // The first Insert moves the position past the text, which puts the closing bracket behind it.
  if (!Insert(*field, text, at) || !Insert(*field, after, at)) return false;
  return AfterText(*field, key);
}

// The key is the root's name followed by the first-level name, with the third-level name added or
// substituted for some elements. Deeper names do not enter it; later steps look at them through
// Top().
void XmlDocumentReader::MakeKey(std::string& key, std::string& heading, std::string& element) {
  const std::string& first = stack[1];
  const std::string* third = stack.size() > 2 ? &stack[2] : nullptr;
  key = Root() + first;
  heading = element = first;
  if (statistics && third != nullptr) {
    for (const char* table : kStatisticsTables) {
      // The writer's group names go on after these (立法委員質詢案件統計).
      if (StartsWith(first, table)) {
        // In a statistics table the third level names the field, and the table's own name is left
        // out of the key.
        key = Root() + *third;
        heading = element = *third;
        return;
      }
    }
  }
  if (third == nullptr) return;
  if (StartsWith(first, "密等及解密條件")) {
    key += *third;
    // The heading stays the outer name, so MappedField asks the DTD about that one while the field
    // name is made from the inner element.
    element = *third;
  } else if (first == "聯絡人及電話" || first == "全銜" || first == "會議期次") {
    key += *third;
    heading = element = *third;
  }
}

// The element's text is one piece "name：value"; anything else is dropped.
bool XmlDocumentReader::SplitContact(const std::string& text) {
  std::size_t colon = text.find("：");
  while (colon != std::string::npos && !Big5View(text).IsBoundary(colon)) {
    colon = text.find("：", colon + 1);
  }
  if (colon == std::string::npos || colon == 0) return true;
  const std::string name = Cut(text.substr(0, colon), kNameMax);
  LinkTextStream* field = document.GetField(name.c_str());
  if (field == nullptr) return false;
  if (field->GetCount() > 0 && !Append(*field, kLineEnd)) return false;
  // The colon is two bytes long: 電話：123 puts 123 into the field 電話. The field is found by that
  // name directly, without the field map.
  return Append(*field, text.substr(colon + 2));
}

bool XmlDocumentReader::Heading(LinkTextStream& field, const std::string& key,
                                const std::string& heading) {
  const std::string& first = stack[1];
  // A further text of the same first-level element starts a new line without repeating the
  // heading.
  if (first == previousFirstLevel) {
    if (!Append(field, kLineEnd)) return false;
    indentPending = true;
  } else {
    previousFirstLevel = first;
    // An order's sections have no headings; their items keep their labels.
    if (!StartsWith(Root(), "令")) {
      if (Contains(key, "主旨")) {
        if (!Append(field, "主旨：")) return false;
        // Returns before the common end, so a 主旨 leaves indentPending and the pending label as
        // they were.
        field.SetParagraphIndents(field.GetCount() - 1, 0, 3, 0);
        return true;
      }
      const bool remarks = Contains(key, "備註") && StartsWith(heading, "備");
      // The heading starts a line of its own, but not an empty first line.
      const std::string before = field.GetCount() > 0 ? kLineEnd : "";
      if (!remarks && !Append(field, before + heading)) return false;
      if (!remarks && !pendingLabel.empty() && !Append(field, kLineEnd)) return false;
      // The indent is the heading's width in characters: 說明： has six bytes and gives 3. Text sets
      // the indents for what follows, as indentPending asks.
      field.SetParagraphIndents(field.GetCount() - 1, 0, static_cast<int>(heading.size() / 2), 0);
      indentPending = true;
    }
  }
  const bool ok = Append(field, pendingLabel);
  // Cleared so that the next text does not repeat the label.
  pendingLabel.clear();
  return ok;
}

bool XmlDocumentReader::Separators(LinkTextStream& field, const std::string& key) {
  std::string text;
  if (Contains(key, "發文字號") && afterIssueNumber) {
    text += kLineEnd;
    // One line end per finished number: the flag is used up by the first text of the next one,
    // even if the field is empty and nothing is appended.
    afterIssueNumber = false;
  }
  if (StartsWith(key, "令段落")) text += kLineEnd;
  if (Contains(key, "聯絡方式")) text += kLineEnd;
  if (Contains(key, "署名") && afterSignature) text += kLineEnd;
  if (Contains(key, "敬陳") && titleCounter > 0) text += kLineEnd;
  // Line ends go between texts: none at a field's start, none after a column separator.
  return field.GetCount() == 0 || EndsCell(field) || Append(field, text);
}

bool XmlDocumentReader::UrgencyLabel(LinkTextStream& field, const std::string& key) {
  if (!Contains(key, "速別") || pendingLabel.empty()) return true;
  const bool ok = Append(field, pendingLabel);
  pendingLabel.clear();
  return ok;
}

bool XmlDocumentReader::InsertionPoint(LinkTextStream& field, const std::string& key,
                                       std::int32_t& at, std::string& after) {
  const std::string& inner = Top();
  if (!UrgencyLabel(field, key)) return false;
  // With numberFlag set, a 年度 of 095 and a 流水號 of 0001234 become 字第0950001234號. The year clears
  // the flag so that the serial adds no second 字第; without a year the serial adds it. AfterText
  // appends 號 and sets the flag again for the next number.
  if (Contains(key, "字號") && numberFlag && (inner == "流水號" || inner == "年度")) {
    if (inner == "年度") numberFlag = false;
    if (!Append(field, "字第")) return false;
    if (++issueWords > 1) field.SetParagraphIndents(field.GetCount() - 1, 5, 0, 0);
  }
  return NamesAndBrackets(field, key, at, after);
}

bool XmlDocumentReader::NamesAndBrackets(LinkTextStream& field, const std::string& key,
                                         std::int32_t& at, std::string& after) {
  const std::string& inner = Top();
  // Names share a cell; a column separator has already ended the previous one.
  if ((inner == "姓名" || inner == "單位名" || inner == "全銜") && field.GetCount() > 0 &&
      !EndsCell(field)) {
    if (!Append(field, "、")) return false;
    if (StartsWith(key, "開會通知單出席者") || StartsWith(key, "開會通知單列席者")) {
      field.SetParagraphIndents(field.GetCount() - 1, 0, 4, 0);
    } else if (StartsWith(key, "開會通知單副本")) {
      field.SetParagraphIndents(field.GetCount() - 1, 0, 3, 0);
    }
  }
  // Read after the 、 has been appended, so that the name lands behind it.
  at = field.GetCount();
  if (StartsWith(key, "開會通知單") && StartsWith(inner, "星期")) {
    // For the text 三 the field receives ︵星期三︶; the closing mark waits in `after` until Text has
    // inserted the day.
    if (!Append(field, "︵星期")) return false;
    at = field.GetCount();
    after = "︶";
  }
  if (std::string_view(field.GetName()) == "解密條件" || inner == "含附件") {
    if (!Append(field, "︵")) return false;
    at = field.GetCount();
    // Added to rather than assigned, so a bracket opened above is closed too.
    after += "︶";
  }
  return true;
}

bool XmlDocumentReader::AfterText(LinkTextStream& field, const std::string& key) {
  const std::string& inner = Top();
  if (statistics) {
    if (inner == "年度" && !Append(field, "年")) return false;
    if (inner == "月份" && !Append(field, "月份")) return false;
  } else {
    // The range is the whole field, so text that was there before this piece is converted along
    // with it. Statistics keep their digits and get a unit instead.
    if (Contains(key, "號")) field.ConvertRange(kDigitsToChineseLower, 0, field.GetCount() - 1);
    if (Contains(key, "日期") || Contains(key, "期限")) {
      field.ConvertRange(kNumbersToChineseLower, 0, field.GetCount() - 1);
    }
  }
  if (inner == "流水號" && Contains(key, "字號")) {
    numberFlag = true;
    if (!Append(field, "號")) return false;
  }
  return document.PushEmbeddedField(field.GetName());
}

bool XmlDocumentReader::Insert(LinkTextStream& field, const std::string& text, std::int32_t& at) {
  if (text.empty()) return true;
  const std::int32_t before = field.GetCount();
  if (!field.InsertText(text.c_str(), at, false, 0, 0, 0, BaseWord::kNoShadeColor)) return false;
  // The position moves by the growth in words, which need not equal the number of bytes in the
  // text.
  at += field.GetCount() - before;
  return true;
}

bool XmlDocumentReader::EndsCell(LinkTextStream& field) {
  const BaseWord* last = field.GetWord(field.GetCount() - 1);
  return last != nullptr && last->GetCode() == BaseWord::kFrameBreak;
}

bool XmlDocumentReader::Append(LinkTextStream& field, const std::string& text) {
  std::int32_t at = field.GetCount();
  return Insert(field, text, at);
}

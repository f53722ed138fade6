/*
 * Reads an XML form into the document's fields, one table cell after another. ElementOpened picks
 * the form from the root, then switches separator mode at the second level and notes the state of
 * a number's field when its 字 opens. Text and EmptyElement use that state when they place content
 * in the mapped field and, in separator mode, close the cell with a frame-break word. The flags
 * carry over from one element to the next, so elements must arrive in document order.
 */
#include "exchange/XmlFormDocumentReader.h"

#include <string_view>

#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFieldSource.h"
#include "text/BaseWord.h"

namespace {

constexpr const char* kFieldLineEnd = "\r\n";
// The column separator: a frame break, so that the next text goes into the next cell.
constexpr int kSeparatorSize = 41;

bool IsName(const std::string& element) {
  return element == "全銜" || element == "姓名" || element == "單位名";
}

}  // namespace

XmlFormDocumentReader::XmlFormDocumentReader(QELFileData& document, LinkList* dtd, bool roster)
    : XmlDocumentReader(document, dtd, false), roster(roster) {}

bool XmlFormDocumentReader::IsFormRoot(const std::string& root, bool& isRoster) {
  // The roster our dispatch writes is rooted 交換表單.
  isRoster = root.starts_with("表單") || root == "交換表單";
  if (isRoster) return true;
  for (const char* form : {"會銜公文會辦單", "簽稿會核單", "書本式分類目錄", "檔案目次表"}) {
    if (root.starts_with(form)) return true;
  }
  return false;
}

void XmlFormDocumentReader::ElementOpened() {
  const std::string& name = Top();
  if (stack.size() == 1) {
    if (roster) {
      form = Form::kRoster;
    } else if (name.starts_with("會銜公文會辦單")) {
      form = Form::kJoint;
    } else if (name.starts_with("簽稿會核單")) {
      form = Form::kReview;
    } else if (name.starts_with("書本式分類目錄")) {
      form = Form::kCatalogue;
    } else {
      // Takes every root not matched above, so IsFormRoot must have accepted the root beforehand.
      form = Form::kFileIndex;
    }
    categoryFromRoot = form == Form::kJoint || form == Form::kReview;
    return;
  }
  if (stack.size() == 2) {
    switch (form) {
      case Form::kJoint:
        // Only this form switches the mode off again, at 主辦機關; the others keep it on once their
        // element has appeared.
        if (name == "會辦機關") separatorMode = true;
        if (name == "主辦機關") separatorMode = false;
        break;
      case Form::kReview:
        separatorMode = separatorMode || name == "受會單位";
        break;
      case Form::kCatalogue:
        separatorMode = separatorMode || name == "檔案號碼";
        break;
      case Form::kFileIndex:
        separatorMode = separatorMode || name == "目次";
        break;
      case Form::kRoster:
        break;
    }
  }
  if (name != "字") return;
  // The number's word: "字第" and "號" go around the year and serial only when it had text.
  std::string key, heading, element, value;
  MakeKey(key, heading, element);
  if (!Contains(key, "字號") || !LookupXmlField(key.c_str(), value)) return;
  wordChecked = false;
  wordField = XmlFieldName(value, element);
  const LinkTextStream* field = document.FindField(wordField.c_str());
  // The length before the 字 text arrives; NoteWord compares against it. With no field yet it is 0,
  // so whatever is placed counts as growth.
  wordLength = field == nullptr ? 0 : field->GetCount();
}

// Needs at least two open elements. In the joint form, 會辦機關 holding 全銜 gives the key root + 會辦機關 +
// 全銜, with heading 會辦機關 and element 全銜; in other forms, except under 會議期次, the third level stays
// out of the key.
void XmlFormDocumentReader::MakeKey(std::string& key, std::string& heading, std::string& element) {
  const std::string& first = stack[1];
  key = Root() + first;
  heading = element = first;
  if (stack.size() < 3) return;
  if (first == "會議期次") {
    key += stack[2];
    heading = element = stack[2];
  } else if (form == Form::kJoint) {
    key += stack[2];
    element = stack[2];
  }
}

bool XmlFormDocumentReader::Separator(LinkTextStream& field) {
  int chineseFont = 0, englishFont = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t color = 0, backColor = 0;
  field.GetDefaultFormat(chineseFont, englishFont, size, scale, style, direction, color, backColor);
  BaseWord* word = field.NewWord(BaseWord::kFrameBreak, color, englishFont, kSeparatorSize, 100, 0,
                                 0, 0, nullptr, 0, 0, BaseWord::kNoShadeColor);
  if (word == nullptr) return false;
  // On success the word stays with the field; only a refused one is deleted here.
  if (!field.InsertWordAtEnd(word, document.GetFontData())) {
    delete word;
    return false;
  }
  return true;
}

// A missing field is a failure here, whereas Text and EmptyElement skip an element that has no
// field.
bool XmlFormDocumentReader::SeparatorTo(const char* fieldName, const char* before) {
  LinkTextStream* field = document.GetField(fieldName);
  return field != nullptr && Append(*field, before) && Separator(*field) &&
         document.PushEmbeddedField(fieldName);
}

bool XmlFormDocumentReader::StatusElement(const std::string& name, bool& handled) {
  handled = true;
  if (form == Form::kFileIndex && name == "銷燬") {
    // The tick fills one column, and the other two get empty cells so that their rows stay level
    // with it.
    return SeparatorTo("銷燬狀態", "ˇ") && SeparatorTo("續存", "") && SeparatorTo("續存狀態", "");
  }
  if (form != Form::kFileIndex && (name == "銷燬" || name == "移轉")) {
    return SeparatorTo("移轉或銷毀", name.c_str());
  }
  handled = false;
  return true;
}

bool XmlFormDocumentReader::EmptyElement(const std::string& name, const std::string& value) {
  bool handled = false;
  if (!StatusElement(name, handled)) return false;
  if (handled) return true;
  LinkTextStream* field = nullptr;
  if (!EmptyElementField(name, field)) return false;
  if (field == nullptr) return true;
  // The kind and category set from the root give way to the file's own.
  const std::string_view fieldName = field->GetName();
  // 公文類別 is cleared only for its first value, because the flag drops right after; later values add
  // to it. 公文文別 is replaced each time.
  if (fieldName == "公文文別" || (fieldName == "公文類別" && categoryFromRoot)) field->Clear();
  if (fieldName == "公文類別") categoryFromRoot = false;
  if (!Append(*field, value)) return false;
  if (separatorMode && !Separator(*field)) return false;
  return document.PushEmbeddedField(field->GetName());
}

bool XmlFormDocumentReader::IsNumberPart(const std::string& key) const {
  return Contains(key, "字號") && (Top() == "年度" || Top() == "流水號");
}

// Must run before Text adds the year, whose own words would otherwise count as the 字 text. If the
// field held 12 words when 字 opened and holds 15 now, hasWord becomes true; wordChecked then keeps
// the serial from measuring again.
void XmlFormDocumentReader::NoteWord(LinkTextStream& field, const std::string& key) {
  if (wordChecked || !IsNumberPart(key)) return;
  hasWord = wordField == field.GetName() && field.GetCount() > wordLength;
  wordChecked = true;
}

bool XmlFormDocumentReader::IssueWords(LinkTextStream& field, const std::string& key,
                                       bool& numbered) {
  numbered = false;
  const std::string& inner = Top();
  if (!IsNumberPart(key)) return true;
  numbered = hasWord;
  if (!numberFlag) return true;
  // The year uses up the flag, so the serial after it adds no second "字第". A serial without a year
  // still finds the flag set and adds it itself; AfterText sets the flag again once the serial is
  // placed.
  if (inner == "年度") numberFlag = false;
  return !hasWord || Append(field, "字第");
}

bool XmlFormDocumentReader::Text(std::string text) {
  if (!TakeText(text)) return true;
  std::string key, heading, element;
  MakeKey(key, heading, element);
  LinkTextStream* field = nullptr;
  if (!MappedField(key, heading, element, field)) return false;
  if (field == nullptr) return true;
  NoteWord(*field, key);
  if (!Separators(*field, key)) return false;
  const std::string& inner = Top();
  bool numbered = false;
  if (!UrgencyLabel(*field, key) || !IssueWords(*field, key, numbered)) return false;
  // Taken after the labels and "字第" are in, so that the text goes behind them.
  std::int32_t at = field->GetCount();
  std::string after;
  if (roster && IsName(inner)) {
    // One name a line.
    if (field->GetCount() > 0 && !Append(*field, kFieldLineEnd)) return false;
    // The line break has moved the end, so the position is read again; the bracket below needs the
    // same.
    at = field->GetCount();
  } else if (!NamesAndBrackets(*field, key, at, after)) {
    return false;
  }
  // The roster's codes in brackets after the name.
  const char* close = "";
  if (roster && (inner == "機關代碼" || inner == "單位代碼")) {
    const bool agency = inner == "機關代碼";
    if (!Append(*field, agency ? "[" : "(")) return false;
    at = field->GetCount();
    close = agency ? "]" : ")";
  }
  if (!Insert(*field, text, at) || !Insert(*field, after, at) || !Insert(*field, close, at)) {
    return false;
  }
  return AfterText(*field, key, numbered);
}

bool XmlFormDocumentReader::AfterText(LinkTextStream& field, const std::string& key,
                                      bool numbered) {
  const std::string& inner = Top();
  if (inner == "流水號" && Contains(key, "字號")) {
    numberFlag = true;
    if (numbered && !Append(field, "號")) return false;
  }
  if (separatorMode) {
    // Normally each text closes its own cell. The parts of a number share one cell, so only the
    // last part closes it: 流水號 for a 字號, 目次 for a 檔案號碼.
    bool separate = true;
    if (Contains(key, "字號")) {
      separate = inner == "流水號";
    } else if (Contains(key, "檔案號碼")) {
      separate = inner == "目次";
    }
    if (separate && !Separator(field)) return false;
    if (separate && Contains(key, "檔案號碼")) {
      field.SetParagraphIndents(field.GetCount() - 1, 0, 4, 0);
    }
    if (form == Form::kFileIndex && !FileIndexColumns(field, key)) return false;
  }
  return document.PushEmbeddedField(field.GetName());
}

// The sender and recipient columns share the rows, and so do the two status columns.
bool XmlFormDocumentReader::FileIndexColumns(LinkTextStream& field, const std::string& key) {
  // Whichever of the two fields was filled, the other gets an empty cell, so both columns advance
  // by one row.
  const std::string_view name = field.GetName();
  if (name == "來文者" && !SeparatorTo("受文者", "")) return false;
  if (name == "受文者" && !SeparatorTo("來文者", "")) return false;
  // Covers status elements that carry text; StatusElement deals with an empty 銷燬. Both status
  // columns gain one cell, the tick in one and a blank in the other.
  if (Contains(key, "續存")) {
    return SeparatorTo("續存狀態", "ˇ") && SeparatorTo("銷燬狀態", "");
  }
  if (Contains(key, "銷燬")) {
    return SeparatorTo("續存狀態", "") && SeparatorTo("銷燬狀態", "ˇ");
  }
  return true;
}

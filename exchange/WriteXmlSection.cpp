// The section, item-list, subject and paragraph writers of the XML exchange file.
#include "exchange/WriteXmlSection.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdReader.h"
#include "exchange/XmlElementName.h"
#include "exchange/XmlEntryWalk.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlText.h"
#include "exchange/XmlTextRange.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/CharacterConversion.h"
#include "text/FrameTextWord.h"

namespace {

/// The item number is looked for among this many words of a paragraph.
constexpr std::int32_t kItemNumberReach = 4;
constexpr std::int32_t kItemNumberTextMax = 255;

bool EndsParagraph(int code) {
  return code == BaseWord::kLineEnd || code == BaseWord::kPageBreak ||
         code == BaseWord::kFrameBreak || code == BaseWord::kBlockEnd;
}

int IndentOf(LinkTextStream& field, std::int32_t index) {
  const BaseWord* at = field.GetWord(index);
  const auto* word = at != nullptr ? at->AsFrameTextWord() : nullptr;
  return word != nullptr ? word->GetFirstIndent() : 0;
}

std::string Blanks(int indent) {
  return std::string(static_cast<std::size_t>(std::max(indent, 0)) * 2, ' ');
}

/// The index of the first word at or after `from` that is no paragraph end (nor, with
/// `tabs`, a tab); to + 1 when there is none up to `to`.
std::int32_t SkipParagraphEnds(LinkTextStream& field, std::int32_t from, std::int32_t to,
                               bool tabs) {
  while (from <= to) {
    const int code = field.GetWord(from)->GetCode();
    if (!EndsParagraph(code) && !(tabs && code == BaseWord::kTab)) break;
    ++from;
  }
  return from;
}

/// The paragraph end at or after `from` within the range; to + 1 when the range ends first.
std::int32_t ParagraphEnd(LinkTextStream& field, std::int32_t from, std::int32_t to) {
  while (from <= to && !EndsParagraph(field.GetWord(from)->GetCode())) ++from;
  return from;
}

/// The last word of the item number of the paragraph from..end-1; -1 without one.
std::int32_t ItemNumberEnd(LinkTextStream& field, std::int32_t from, std::int32_t end) {
  static const std::uint16_t kTerminators[] = {Big5Code("、"), Big5Code("﹑"), Big5Code("）"),
                                               Big5Code("﹚"), Big5Code("︶")};
  const std::int32_t last = std::min(from + kItemNumberReach, end) - 1;
  for (const std::uint16_t terminator : kTerminators) {
    for (std::int32_t i = from; i <= last; ++i) {
      if (field.GetWord(i)->GetCode() == terminator) return i;
    }
  }
  return -1;
}

/// The clamped range of a writer; false when nothing is to be written.
bool ClampRange(LinkTextStream* field, std::int32_t& from, std::int32_t& to) {
  if (field == nullptr || to < 0) return false;
  from = std::max(from, 0);
  to = std::min(to, field->GetCount() - 1);
  from = SkipParagraphEnds(*field, from, to, true);
  return from <= to;
}

/// The 條列 structure of one range: the open 條列 elements with their indents, innermost
/// last.
class ItemListWriter {
 public:
  ItemListWriter(QELFileData& document, BaseFileIO& file, LinkTextStream& field)
      : doc(document), out(file), text(field) {}

  bool Write(std::int32_t from, std::int32_t to) {
    bool first = true;
    int previous = 0;
    for (std::int32_t i = from; i <= to;) {
      i = SkipParagraphEnds(text, i, to, false);
      if (i > to) break;
      const int indent = IndentOf(text, i);
      if (!first && indent < previous && !Dedent(indent)) return false;
      const std::int32_t end = ParagraphEnd(text, i, to);
      if (!Paragraph(i, end, to, indent, first)) return false;
      first = false;
      previous = indent;
      i = end + 1;
    }
    while (!open.empty()) {
      if (!Close()) return false;
    }
    return true;
  }

 private:
  /// Closes the innermost open 條列, then every further one deeper than the indent.
  bool Dedent(int indent) {
    if (open.empty()) return true;
    int closed = open.back();
    if (!Close()) return false;
    while (!open.empty() && indent < closed) {
      closed = open.back();
      if (!Close()) return false;
    }
    return true;
  }

  bool Close() {
    const int indent = open.back();
    open.pop_back();
    return out.WriteLine((Blanks(indent) + "</條列>").c_str());
  }

  /// The paragraph from..end-1 (end is its paragraph end, or to + 1).
  bool Paragraph(std::int32_t from, std::int32_t end, std::int32_t to, int indent, bool first) {
    std::string line = Blanks(indent);
    const std::int32_t number = ItemNumberEnd(text, from, end);
    const bool bare = first && number < 0;
    if (number >= 0) {
      line += "<條列 序號=\"" +
              EscapeXmlAttribute(PlainWordText(text, from, number, kItemNumberTextMax)) +
              "\"><文字>";
      from = number + 1;
    } else {
      line += bare ? "<文字>" : "<條列><文字>";
    }
    AppendXmlText(doc, line, &text, from, end - 1);
    if (bare) return out.WriteLine((line + "</文字>").c_str());
    // A paragraph that the range's end cuts off is closed with the others after the walk.
    if (end > to || StaysOpen(end, to, indent)) {
      open.push_back(indent);
      return out.WriteLine((line + "</文字>").c_str());
    }
    return out.WriteLine((line + "</文字></條列>").c_str());
  }

  /// Whether the next paragraph lies within the range, deeper, and the nesting has room.
  bool StaysOpen(std::int32_t end, std::int32_t to, int indent) {
    const std::int32_t next = SkipParagraphEnds(text, end + 1, to, false);
    return next <= to && IndentOf(text, next) > indent &&
           static_cast<int>(open.size()) + 1 < kXmlItemDepthMax;
  }

  QELFileData& doc;
  BaseFileIO& out;
  LinkTextStream& text;
  std::vector<int> open;
};

// --- the range of a section in its field ---

struct SectionRule {
  const char* label;
  std::initializer_list<const char*> ends;  ///< the range ends before the first found
};

/// The heading's first and last word over the whole field; false when it is not there.
bool Heading(QELFileData& document, LinkTextStream& field, const char* label, std::int32_t& first,
             std::int32_t& last) {
  first = 0;
  last = field.GetCount() - 1;
  return FindHeading(document, &field, label, first, last);
}

/// The range of the 主旨 section; false for nothing.
bool SubjectRange(QELFileData& document, LinkTextStream& field, std::int32_t& from,
                  std::int32_t& to) {
  std::int32_t h = 0, c = 0;
  if (Heading(document, field, "主旨", h, c)) {
    from = c + 1;
    to = FindParagraphEnd(document, &field, c + 1);
    return true;
  }
  if (document.GetXmlKind() != 0) return false;
  from = 0;
  to = Heading(document, field, "依據", h, c) ? h - 1 : field.GetCount() - 1;
  return true;
}

/// The words of the section that the path names; false for nothing. Paths without a body
/// label take the leaf ranges of the element writer.
bool SectionRange(QELFileData& document, LinkTextStream& field, const std::string& path,
                  const std::string& section, std::int32_t& from, std::int32_t& to) {
  static const SectionRule kRules[] = {
      {"依據", {"說明", "公告事項", "辦法", "擬辦", "原因", "核示事項"}},
      {"說明", {"公告事項", "辦法", "擬辦", "原因", "核示事項"}},
      {"公告事項", {"辦法", "擬辦", "原因", "核示事項"}},
      {"辦法", {"擬辦", "原因", "核示事項"}},
      {"擬辦", {"原因", "核示事項"}},
      {"原因", {"核示事項"}},
      {"核示事項", {}},
  };
  if (XmlContains(path.c_str(), "主旨")) return SubjectRange(document, field, from, to);
  for (const SectionRule& rule : kRules) {
    if (!XmlContains(path.c_str(), rule.label)) continue;
    std::int32_t h = 0, c = 0;
    if (!Heading(document, field, rule.label, h, c)) return false;
    from = c + 1;
    to = XmlSectionEnd(document, &field, h, rule.ends);
    return true;
  }
  return XmlLeafRange(document, &field, path, section, XmlWriterLevel::kSubElement, from, to);
}

/// The section's field: the mapped one, else 本文 for the body sections; null for none.
LinkTextStream* SectionField(QELFileData& document, const char* key, const std::string& element,
                             const std::string& path) {
  std::string value;
  if (!LookupXmlField(key, value)) return nullptr;
  LinkTextStream* field = FindXmlField(document, XmlFieldName(value, element));
  if (field != nullptr) return field;
  for (const char* label : {"主旨", "說明", "辦法", "核示事項"}) {
    if (XmlContains(path.c_str(), label)) return FindXmlField(document, "本文");
  }
  return nullptr;
}

}  // namespace

bool WriteXmlItemList(QELFileData& document, BaseFileIO& file, LinkTextStream* field,
                      std::int32_t from, std::int32_t to) {
  if (!ClampRange(field, from, to)) return true;
  return ItemListWriter(document, file, *field).Write(from, to);
}

bool WriteXmlParagraphs(QELFileData& document, BaseFileIO& file, LinkTextStream* field,
                        std::int32_t from, std::int32_t to) {
  if (!ClampRange(field, from, to)) return true;
  for (std::int32_t i = from; i <= to;) {
    i = SkipParagraphEnds(*field, i, to, false);
    if (i > to) break;
    const std::int32_t end = ParagraphEnd(*field, i, to);
    std::string line = "<段落><文字>";
    AppendXmlText(document, line, field, i, end - 1);
    if (!file.WriteLine((line + "</文字></段落>").c_str())) return false;
    i = end + 1;
  }
  return true;
}

bool WriteXmlSection(QELFileData& document, BaseFileIO& file, LinkList* /*dtd*/,
                     const char* parentPath, const char* name, const char* key) {
  const XmlElementName element(name);
  const std::string& section = element.name;
  const std::string parent = parentPath != nullptr ? parentPath : "";
  if (element.RepeatsEndOf(parent)) return true;
  const std::string path = parent + section;
  LinkTextStream* field = SectionField(document, key, section, path);
  if (field == nullptr) {
    std::string value;
    if (element.mark != '+' || !LookupXmlField(key, value)) return true;
    WarningBox(("找不到[" + XmlFieldName(value, section) + "]欄位資料").c_str());
    return false;
  }
  std::int32_t from = 0, to = -1;
  if (!SectionRange(document, *field, path, section, from, to)) {
    // A section's field of its own (a paper's 辦法 cell) may hold the section without its
    // heading, which the paper prints: all of it is the section. In the body, a section
    // without its heading is none.
    if (std::string_view(field->GetName()) == "本文") return true;
    from = 0;
    to = field->GetCount() - 1;
  }
  // The section is written from the document's own words; only a session or case number,
  // written with digits, needs a scratch copy to convert, as the document must not change.
  std::unique_ptr<LinkTextStream> converted;
  if (XmlContains(path.c_str(), "會議期次") || XmlContains(path.c_str(), "案號")) {
    converted = CopyFieldWords(*field);
    if (converted == nullptr) return false;
    converted->ConvertRange(kNumeralsToDigits, 0, converted->GetCount() - 1);
  }
  LinkTextStream* text = converted != nullptr ? converted.get() : field;
  if (!ClampRange(text, from, to)) return true;
  CarryXmlField(field);
  const bool meetingNote = std::string(key).rfind("開會通知單備註", 0) == 0;
  const std::string opening =
      meetingNote ? "<備註><段落>" : "<段落 段名=\"" + EscapeXmlAttribute(section) + "\">";
  return WriteXmlBytes(file, opening) && WriteXmlItemList(document, file, text, from, to) &&
         file.WriteLine(meetingNote ? "</段落></備註>" : "</段落>");
}

bool WriteXmlSubject(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                     const char* /*parentPath*/, const char* name, const char* key) {
  const std::string element = XmlElementName(name).name;
  if (FindXmlForm(dtd, element.c_str()) == nullptr) return false;
  LinkTextStream* field = FindMappedField(document, key, element);
  if (field == nullptr) return true;
  bool written = true;
  bool firstLine = true;
  ForEachXmlEntry(*field, false, [&](std::int32_t first, std::int32_t last, bool) {
    std::string line = firstLine ? "<主旨><文字>" : "<段落><文字>";
    AppendXmlText(document, line, field, first, last);
    line += firstLine ? "</文字></主旨>" : "</文字></段落>";
    written = written && file.WriteLine(line.c_str());
    firstLine = false;
  });
  return written;
}

/*
 * Decides which words of a field go into a leaf element, working from the leaf's path, its name
 * and the writer's level. XmlLeafRange tries the rules in a fixed order: body sections, document
 * number, date, headed texts, meeting times, and at last the whole field. A helper that can
 * decline a path reports that through `matched`, apart from its result, so that a leaf which is to
 * stay empty isn't passed on to a later rule. Nothing is copied here; the answer is a pair of
 * inclusive indices, left unchanged when the result is false.
 */
#include "exchange/XmlTextRange.h"

#include <string_view>
#include <vector>

#include "docfile/QELFileData.h"
#include "exchange/XmlText.h"
#include "text/BaseTextStream.h"

namespace {

constexpr std::int32_t kNothing = -1;

struct Heading {
  bool found = false;
  std::int32_t first = 0;  // h
  std::int32_t colon = 0;  // c
};

// Searches the whole field, so a section's place doesn't depend on earlier leaves. When found, the
// text starts at `colon` + 1. The field must not be null, which XmlLeafRange checks first.
Heading FindWholeHeading(QELFileData& document, BaseTextStream* field, const char* label) {
  Heading heading;
  std::int32_t from = 0;
  std::int32_t to = field->GetCount() - 1;
  if (FindHeading(document, field, label, from, to)) heading = {true, from, to};
  return heading;
}

// The first occurrence of the text from the start; -1 when there is none.
std::int32_t FindFirst(BaseTextStream* field, const char* text, std::int32_t& last) {
  // `last` becomes the last word of the match, so callers continue at `last` + 1. It means
  // something only when the result isn't kNothing.
  std::int32_t first = 0;
  if (!field->Find(text, first, last, false, true, 0, field->GetCount() - 1)) return kNothing;
  return first;
}

void SetRange(std::int32_t& from, std::int32_t& to, std::int32_t a, std::int32_t b) {
  from = a;
  to = b;
}

// The body sections, each with the labels that end it.
struct SectionRule {
  const char* label;
  // The list only refers to its strings' array, which lives as long as the rule it was written in;
  // a copied rule must not outlive the original.
  std::initializer_list<const char*> next;
};

// `matched` tells that the path names a body section; the result tells whether that section has a
// range. Matched with false means an empty leaf, and the caller must then stop looking.
bool BodySectionRange(QELFileData& document, BaseTextStream* field, const std::string& path,
                      XmlWriterLevel level, bool& matched, std::int32_t& from, std::int32_t& to) {
  const std::int32_t last = field->GetCount() - 1;
  const int kind = document.GetXmlKind();
  matched = true;
  if (XmlPathContains(path, "主旨")) {
    const Heading heading = FindWholeHeading(document, field, "主旨");
    if (heading.found) {
      // The end may be the line end itself, which the text writer drops, or the word count, which
      // it cuts to the last word. With "主旨：甲乙" and a line end, the colon is word 2 and the range
      // is 3 to 5.
      SetRange(from, to, heading.colon + 1, FindParagraphEnd(document, field, heading.colon + 1));
      return true;
    }
    // Only kind 0 takes text without a heading as the subject: everything before 說明, or the whole
    // field. If 說明 starts at word 0 the range is 0 to -1, which writes nothing.
    if (kind != 0) return false;
    const Heading next = FindWholeHeading(document, field, "說明");
    SetRange(from, to, 0, next.found ? next.first - 1 : last);
    return true;
  }
  const bool sub = level == XmlWriterLevel::kSubElement;
  const SectionRule rules[] = {
      {"依據", {"說明", "公告事項", "辦法", "擬辦", "原因", "核示事項"}},
      {"說明", {}},
      {"公告事項", {"辦法", "擬辦", "原因", "核示事項"}},
      {"辦法", {"擬辦", "原因", "核示事項"}},
      {"擬辦", {"原因", "核示事項"}},
      {"原因", {"核示事項"}},
      {"核示事項", {}},
  };
  // The first rule whose label occurs in the path decides, so the order of the table matters for a
  // path that holds two labels.
  for (const SectionRule& rule : rules) {
    if (!XmlPathContains(path, rule.label)) continue;
    const bool description = std::string_view(rule.label) == "說明";
    const Heading heading = FindWholeHeading(document, field, rule.label);
    if (!heading.found) {
      // A missing heading leaves the leaf empty, except for 說明 in kind 0, where the unheaded body
      // counts as the description. A root child then stops before 公告事項, while a sub-element takes
      // the whole field.
      if (!description || kind != 0) return false;
      if (sub) {
        SetRange(from, to, 0, last);
      } else {
        const Heading next = FindWholeHeading(document, field, "公告事項");
        SetRange(from, to, 0, next.found ? next.first - 1 : last);
      }
      return true;
    }
    std::int32_t end = last;
    // The empty list of 說明 in the table doesn't mean "to the end": its ending labels depend on the
    // level and stand here. For 核示事項 the empty list does leave `end` at the last word.
    if (description) {
      end = sub ? XmlSectionEnd(document, field, heading.first,
                                {"公告事項", "辦法", "擬辦", "原因", "核示事項"})
                : XmlSectionEnd(document, field, heading.first,
                                {"公告事項", "摘要", "擬辦", "原因", "核示事項"});
    } else if (rule.next.size() != 0) {
      end = XmlSectionEnd(document, field, heading.first, rule.next);
    }
    SetRange(from, to, heading.colon + 1, end);
    return true;
  }
  matched = false;
  return false;
}

// With "院臺字第123號", 字第 is found at words 2 to 3 and 號 at 7, so 流水號 gets 4 to 6. 年度 gets 1 to 1, as
// it starts at word 1 and stops before 字. Any other name gets word 0 alone. Each search starts at
// the field's beginning, not behind the previous match.
bool NumberPartRange(BaseTextStream* field, const std::string& name, std::int32_t& from,
                     std::int32_t& to) {
  const std::int32_t last = field->GetCount() - 1;
  std::int32_t end = 0;
  if (name == "年度") {
    const std::int32_t word = FindFirst(field, "字", end);
    SetRange(from, to, 1, word == kNothing ? last : word - 1);
    return true;
  }
  if (name == "流水號") {
    const std::int32_t mark = FindFirst(field, "字第", end);
    const std::int32_t start = mark == kNothing ? 0 : end + 1;
    const std::int32_t number = FindFirst(field, "號", end);
    SetRange(from, to, start, number == kNothing ? last : number - 1);
    return true;
  }
  SetRange(from, to, 0, 0);
  return true;
}

bool HeadingTextRange(QELFileData& document, BaseTextStream* field, const std::string& path,
                      bool& matched, std::int32_t& from, std::int32_t& to) {
  struct Rule {
    const char* label;
    std::int32_t skip;
  };
  // `skip` is the label's length in words plus one for the colon: 摘要 and its colon take 3, 擬答內容
  // and its colon 5. Without the heading the text starts at word 0.
  constexpr Rule rules[] = {{"摘要", 3}, {"案由", 3}, {"擬答內容", 5}, {"正式答復", 5}};
  const std::int32_t last = field->GetCount() - 1;
  for (const Rule& rule : rules) {
    if (!XmlPathContains(path, rule.label)) continue;
    matched = true;
    const Heading heading = FindWholeHeading(document, field, rule.label);
    SetRange(from, to, heading.found ? heading.first + rule.skip : 0, last);
    return true;
  }
  matched = false;
  return false;
}

bool MeetingTimeRange(BaseTextStream* field, const std::string& name, std::int32_t& from,
                      std::int32_t& to) {
  std::int32_t weekdayEnd = 0;
  const std::int32_t weekday = FindFirst(field, "星期", weekdayEnd);
  // rfind with position 0 is a test for a prefix. The leaf gets the single word that follows 星期.
  if (name.rfind("星期", 0) == 0) {
    if (weekday == kNothing) return false;
    SetRange(from, to, weekday + 2, weekday + 2);
    return true;
  }
  if (name.rfind("時分", 0) == 0) {
    const std::int32_t last = field->GetCount() - 1;
    if (weekday != kNothing) {
      // Steps over the weekday and one more word, such as a closing bracket: in "星期三）10時"
      // `weekdayEnd` is 1 and the time starts at word 4.
      SetRange(from, to, weekdayEnd + 3, last);
      return true;
    }
    // Without a weekday the time is what follows the first 日; without that either, the leaf gets
    // nothing.
    std::int32_t dayEnd = 0;
    if (FindFirst(field, "日", dayEnd) == kNothing) return false;
    SetRange(from, to, dayEnd + 1, last);
    return true;
  }
  SetRange(from, to, 0, field->GetCount() - 1);
  return true;
}

}  // namespace

bool XmlPathContains(const std::string& text, const char* pattern) {
  int position = 0;
  return QELFileData::FindSubstring(text.c_str(), pattern, position);
}

std::int32_t XmlSectionEnd(QELFileData& document, BaseTextStream* field, std::int32_t start,
                           std::initializer_list<const char*> labels) {
  const std::int32_t last = field->GetCount() - 1;
  // A heading starts with its label: one walk tells which labels the text holds at all, so
  // that each label it lacks costs no walk of its own through a long field.
  const std::vector<bool> held = field->FindEach(labels, true, start, last);
  std::size_t k = 0;
  for (const char* label : labels) {
    // Both bounds are set anew for each label because FindHeading works on them in place.
    std::int32_t from = start;
    std::int32_t to = last;
    // `k` must advance for every label, also one that isn't held, to stay in step with `held`. A
    // held label may still be no heading, for instance without a colon, so FindHeading has the
    // last word.
    if (held[k++] && FindHeading(document, field, label, from, to)) return from - 1;
  }
  return last;
}

bool XmlLeafRange(QELFileData& document, BaseTextStream* field, const std::string& path,
                  const std::string& name, XmlWriterLevel level, std::int32_t& from,
                  std::int32_t& to) {
  if (field == nullptr) return false;
  const std::int32_t last = field->GetCount() - 1;
  bool matched = false;
  const bool body = BodySectionRange(document, field, path, level, matched, from, to);
  // Tests `matched`, not `body`: a section without a range must not fall through to the whole
  // field below.
  if (matched) return body;
  if (XmlPathContains(path, "字號")) return NumberPartRange(field, name, from, to);
  const bool sub = level == XmlWriterLevel::kSubElement;
  if (name == "年月日") {
    std::int32_t dayEnd = 0;
    // Only a sub-element cuts the date after its first 日; a root child, or a field without 日,
    // keeps everything.
    const bool day = sub && FindFirst(field, "日", dayEnd) != kNothing;
    SetRange(from, to, 0, day ? dayEnd : last);
    return true;
  }
  const bool headed = HeadingTextRange(document, field, path, matched, from, to);
  if (matched) return headed;
  if (sub && (path.rfind("開會通知單", 0) == 0 || path.rfind("簽稿會核單", 0) == 0)) {
    return MeetingTimeRange(field, name, from, to);
  }
  SetRange(from, to, 0, last);
  return true;
}

// The body of an appointment order and of its proposal letter.
#include "editor/PersonnelOrderText.h"
#include "editor/PersonnelTextForms.h"

using namespace personnel_text;

namespace {

// A single filled field is enough to make the post count as present; PostText then writes the
// whole sentence, with the missing parts left empty.
bool IsEmpty(const PersonnelPost& p) {
  return p.agency.empty() && p.agencyCode.empty() && p.unit.empty() && p.title.empty() &&
         p.titleCode.empty() && p.rank.empty() && p.rankCode.empty() && p.postNumber.empty();
}

// The post up to its post number; the one-record form writes the unit's letters full width.
std::string PostText(const PersonnelPost& p, bool many, const std::string& rank) {
  // The rank arrives already formed because the caller chooses its form; the other codes are
  // formed here.
  return p.agency + Bracketed(CodeForm(p.agencyCode)) + "，" +
         (many ? p.unit : FullLetters(p.unit)) + p.title + Bracketed(CodeForm(p.titleCode)) + "，" +
         rank + Bracketed(CodeForm(p.rankCode)) + "，職務編號" + Bracketed(CodeForm(p.postNumber));
}

// The current rank takes the code form whether there is one record or several, unlike the new
// post's rank below.
std::string CurrentPost(const AppointmentRecord& r, bool many) {
  if (IsEmpty(r.current)) return "空白。";
  return PostText(r.current, many, CodeForm(r.current.rank)) + "。";
}

std::string NewPost(const AppointmentRecord& r, bool many, bool proposal) {
  // Series and pay belong to the new post too, so it is blank only when they are empty as well: a
  // pay grade alone still yields the full sentence.
  if (IsEmpty(r.next) && r.series.empty() && r.seriesCode.empty() && r.payGrade.empty() &&
      r.payPoints.empty()) {
    return "空白。";
  }
  // One record writes the rank in its full form, several write it in the code form.
  const std::string rank = many ? CodeForm(r.next.rank) : FullForm(r.next.rank);
  return PostText(r.next, many, rank) + "，" + r.series + "職系" +
         Bracketed(CodeForm(r.seriesCode)) + "，" + (proposal ? "擬支" : "暫支") + r.payGrade +
         "，" + FullDigits(r.payPoints) + "俸點。";
}

std::string Header(const std::vector<AppointmentRecord>& records, bool proposal) {
  // Reads the first record, so the list must not be empty; AppointmentLines returns before calling
  // this for an empty one.
  const std::string who = PersonsOf(records.front().name, records.size());
  return proposal ? who + "擬異動如下，請　核示。" : "核定" + who + "派免如下：";
}

// The labelled lines of one person: "一、" .. in the one-record form, "︵一︶" .. else, with
// the indents of each form.
void AppendChange(const AppointmentRecord& r, bool many, bool proposal,
                  std::vector<PersonnelLine>& lines) {
  // The index runs from 0 to 4, matching the five entries of each table.
  const auto label = [many](int i, const char* text) {
    static const char* const kSingle[5] = {"一、", "二、", "三、", "四、", "五、"};
    static const char* const kMany[5] = {"︵一︶", "︵二︶", "︵三︶", "︵四︶", "︵五︶"};
    return std::string(many ? kMany[i] : kSingle[i]) + text;
  };
  const int post = many ? 7 : 6;
  const int remark = many ? 10 : 8;
  lines.push_back(Line(label(0, "異動類別：") + r.changeKind +
                           Bracketed(CodeForm(r.changeKindCode)) + "，" +
                           LongDate(r.effectiveDate) + "生效。",
                       1, many ? 10 : 8, 0));
  lines.push_back(
      Line(label(1, proposal ? "現職：" : "原職：") + CurrentPost(r, many), 1, post, 0));
  lines.push_back(Line(label(2, "新職：") + NewPost(r, many, proposal), 1, post, 0));
  // An order ends after four labelled lines. A proposal puts the qualifications fourth, which
  // moves the other matters from the fourth label to the fifth.
  if (!proposal) {
    lines.push_back(Line(label(3, "其他事項：") + OrBlank(r.otherMatters), 1, remark, 0));
    return;
  }
  lines.push_back(Line(label(3, "所具資格件：") + r.qualifications, 1, many ? 11 : 9, 0));
  lines.push_back(Line(label(4, "其他事項：") + OrBlank(r.otherMatters), 1, remark, 0));
}

}  // namespace

std::vector<PersonnelLine> AppointmentLines(const std::vector<AppointmentRecord>& records,
                                            bool proposal) {
  std::vector<PersonnelLine> lines;
  if (records.empty()) return lines;
  lines.push_back(Line(Header(records, proposal)));
  const bool many = records.size() > 1;
  int number = 0;
  for (const AppointmentRecord& r : records) {
    // Counted up before use, so the first person is number 1.
    lines.push_back(PersonLine(++number, many, r.name, r.id));
    AppendChange(r, many, proposal, lines);
  }
  return lines;
}

// The body of a commendation or discipline order and of its proposal letter.
#include "editor/PersonnelOrderText.h"
#include "editor/PersonnelTextForms.h"

using namespace personnel_text;

namespace {

// The lines below the person's own line; `labels` number them "一、" or "︵一︶".
void AppendAward(const CommendationRecord& r, const char* const labels[5], bool many,
                 std::vector<PersonnelLine>& lines) {
  // The two start values count characters: first plus the length of the label and its heading. For
  // one person "一、現職：" has five characters, giving 1 + 5 = 6, and "三、獎懲事由：" has seven, giving 8.
  // With several people first is 2 and the bracketed label is one character longer, giving 8 and
  // 10. Changing a label or heading means changing these numbers too.
  const int first = many ? 2 : 1;
  const int shortStart = many ? 8 : 6;
  const int longStart = many ? 10 : 8;
  lines.push_back(Line(std::string(labels[0]) + "現職：" + r.agency +
                           Bracketed(CodeForm(r.agencyCode)) + "，" + r.title +
                           Bracketed(CodeForm(r.titleCode)) + "，" + FullForm(r.rank) +
                           Bracketed(CodeForm(r.rankCode)) + "。",
                       first, shortStart, 0));
  lines.push_back(
      Line(std::string(labels[1]) + "獎懲：" + r.award + Bracketed(CodeForm(r.awardCode)) + "。",
           first, shortStart, 0));
  lines.push_back(Line(
      std::string(labels[2]) + "獎懲事由：" + r.reason + Bracketed(CodeForm(r.reasonCode)) + "。",
      first, longStart, 0));
  lines.push_back(
      Line(std::string(labels[3]) + "法令依據：" + SecondToken(r.legalBasis), first, longStart, 0));
  lines.push_back(
      Line(std::string(labels[4]) + "其他事項：" + OrBlank(r.otherMatters), first, longStart, 0));
}

std::string Header(const std::vector<CommendationRecord>& records, bool proposal) {
  // front() needs at least one record; CommendationLines ensures this by returning early on an
  // empty list.
  const std::string who = PersonsOf(records.front().name, records.size());
  return proposal ? who + "擬獎懲如下，請　核示。" : "核定" + who + "獎懲如下：";
}

}  // namespace

std::vector<PersonnelLine> CommendationLines(const std::vector<CommendationRecord>& records,
                                             bool proposal) {
  static const char* const kSingle[5] = {"一、", "二、", "三、", "四、", "五、"};
  static const char* const kMany[5] = {"︵一︶", "︵二︶", "︵三︶", "︵四︶", "︵五︶"};
  std::vector<PersonnelLine> lines;
  if (records.empty()) return lines;
  lines.push_back(Line(Header(records, proposal)));
  const bool many = records.size() > 1;
  int number = 0;
  for (const CommendationRecord& r : records) {
    lines.push_back(PersonLine(++number, many, r.name, r.id));
    // The label set and the flag must both follow many, because AppendAward fits its columns to
    // that label width. Item numbers restart for each person, so three records give 1 + 3 × 6 = 19
    // lines.
    AppendAward(r, many ? kMany : kSingle, many, lines);
  }
  return lines;
}

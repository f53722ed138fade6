// The body lines of the personnel orders, compared with texts written out by hand from the
// records: one, two and ten persons, orders and proposals.
#include "editor/PersonnelOrderText.h"

#include <gtest/gtest.h>

#include "editor/PersonnelTextForms.h"
#include "testsupport/Big5Print.h"
#include "testsupport/UnicodeOracle.h"

namespace {

// One line as it should come out. A line given as text alone, such as a heading, keeps first at -1
// and so expects no indent; the three numbers matter only when first is 0 or more.
struct Expected {
  const char* text;
  int first = -1;  ///< -1: the line keeps its layout
  int start = 0;
  int end = 0;
};

void ExpectLines(const std::vector<PersonnelLine>& lines, const std::vector<Expected>& expected) {
  // A differing count ends this helper at once, which keeps the loop from indexing past the
  // shorter list. The calling test itself carries on.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Big5(lines[i].text), Big5(expected[i].text));
    EXPECT_EQ(lines[i].indented, expected[i].first >= 0);
    // For a line that keeps its layout the indent fields are left unchecked.
    if (expected[i].first < 0) continue;
    EXPECT_EQ(lines[i].first, expected[i].first);
    EXPECT_EQ(lines[i].start, expected[i].start);
    EXPECT_EQ(lines[i].end, expected[i].end);
  }
}

// The values exercise the conversions: the lower-case id and code must come out as full-width
// capitals, only the second token of the legal basis is printed, and the empty last field must
// become 空白.
CommendationRecord Wang() {
  return {"王小明",
          "a123456789",
          "臺北市政府",
          "379000000A",
          "科員",
          "12a",
          "委任第5職等",
          "05",
          "嘉獎一次",
          "1",
          "辦理業務認真",
          "21",
          "公務人員考績法 第12條\t附註",
          ""};
}

// The counterpart of Wang: the legal basis is a single token, so nothing follows its label, and
// the last field is filled, so it is printed in place of 空白.
CommendationRecord Li() {
  return {"李大華", "B987654321", "新竹縣政府", "376000000b", "技士", "7",  "委任第4職等",
          "04",     "記過一次",   "3",          "延誤公文",   "88",   "無", "另案辦理"};
}

// Order and proposal differ only in the heading, so both share the same remaining lines. Digits in
// the grade become full-width, while those in 第12條 stay as typed.
TEST(CommendationLines, OnePersonOrderAndProposal) {
  const std::vector<Expected> rest = {
      {"王小明︵Ａ１２３４５６７８９︶", 1, 0, 0},
      {"一、現職：臺北市政府︵３７９００００００Ａ︶，科員︵１２Ａ︶，委任第５職等︵０５︶。", 1, 6,
       0},
      {"二、獎懲：嘉獎一次︵１︶。", 1, 6, 0},
      {"三、獎懲事由：辦理業務認真︵２１︶。", 1, 8, 0},
      {"四、法令依據：第12條", 1, 8, 0},
      {"五、其他事項：空白。", 1, 8, 0},
  };
  std::vector<Expected> order = {{"核定王小明一員獎懲如下："}};
  order.insert(order.end(), rest.begin(), rest.end());
  ExpectLines(CommendationLines({Wang()}, false), order);
  std::vector<Expected> proposal = {{"王小明一員擬獎懲如下，請　核示。"}};
  proposal.insert(proposal.end(), rest.begin(), rest.end());
  ExpectLines(CommendationLines({Wang()}, true), proposal);
}

// With more than one person the name lines take the numbers and the items move down to bracketed
// ones. Their first indent goes from 1 to 2 and their start grows by 2, for example from 6 to 8.
TEST(CommendationLines, TwoPersonsNumberedWithSubItems) {
  ExpectLines(
      CommendationLines({Wang(), Li()}, false),
      {
          {"核定王小明等二員獎懲如下："},
          {"一、王小明︵Ａ１２３４５６７８９︶", 1, 0, 0},
          {"︵一︶現職：臺北市政府︵３７９００００００Ａ︶，科員︵１２Ａ︶，委任第５職等︵０５︶。",
           2, 8, 0},
          {"︵二︶獎懲：嘉獎一次︵１︶。", 2, 8, 0},
          {"︵三︶獎懲事由：辦理業務認真︵２１︶。", 2, 10, 0},
          {"︵四︶法令依據：第12條", 2, 10, 0},
          {"︵五︶其他事項：空白。", 2, 10, 0},
          {"二、李大華︵Ｂ９８７６５４３２１︶", 1, 0, 0},
          {"︵一︶現職：新竹縣政府︵３７６００００００Ｂ︶，技士︵７︶，委任第４職等︵０４︶。", 2,
           8, 0},
          {"︵二︶獎懲：記過一次︵３︶。", 2, 8, 0},
          {"︵三︶獎懲事由：延誤公文︵８８︶。", 2, 10, 0},
          {"︵四︶法令依據：", 2, 10, 0},
          {"︵五︶其他事項：另案辦理。", 2, 10, 0},
      });
  const auto proposal = CommendationLines({Wang(), Li()}, true);
  EXPECT_EQ(Big5(proposal.front().text), Big5("王小明等二員擬獎懲如下，請　核示。"));
}

TEST(CommendationLines, TenPersonsCountedWithZero) {
  const std::vector<CommendationRecord> ten(10, Wang());
  for (bool proposal : {false, true}) {
    const auto lines = CommendationLines(ten, proposal);
    // One heading plus ten persons of six lines each makes 61, and the tenth person's name line
    // sits at 1 + 9 * 6 = 55.
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_EQ(Big5(lines[0].text), Big5(proposal ? "王小明等一○員擬獎懲如下，請　核示。"
                                                 : "核定王小明等一○員獎懲如下："));
    EXPECT_EQ(Big5(lines[55].text), Big5("一○、王小明︵Ａ１２３４５６７８９︶"));
  }
  // No persons give no lines at all, not even a heading.
  EXPECT_TRUE(CommendationLines({}, false).empty());
}

// The b inside the unit name is there on purpose: it is printed full-width for a single person but
// stays as typed in a list of several.
AppointmentRecord Chen() {
  AppointmentRecord r;
  r.name = "陳美玲";
  r.id = "f223456789";
  r.changeKind = "調任";
  r.changeKindCode = "2a";
  r.effectiveDate = "114.03.01";
  r.current = {"臺北市政府", "379000000A", "資訊處b組", "科員", "12a", "委任第5職等", "05", "a01"};
  r.next = {"臺北市政府", "379000000A", "秘書處", "專員", "34", "薦任第7職等", "07", "b02"};
  r.series = "一般行政";
  r.seriesCode = "0a";
  r.payGrade = "薦任第七職等本俸一級";
  r.payPoints = "385";
  r.qualifications = "高考三級及格";
  return r;
}

// The current post and the qualifications are left unset. The empty post prints as 空白, while the
// empty qualifications leave just their label; the new post has no unit, so its title follows the
// comma directly.
AppointmentRecord Lin() {
  AppointmentRecord r;
  r.name = "林志強";
  r.id = "A100000001";
  r.changeKind = "初任";
  r.changeKindCode = "01";
  r.effectiveDate = "99/12/31";
  r.next = {"新竹縣政府", "376000000B", "", "書記", "5", "委任第1職等", "01", "c9"};
  r.series = "一般行政";
  r.seriesCode = "0A";
  r.payGrade = "委任第一職等本俸一級";
  r.payPoints = "280";
  r.otherMatters = "另行通知";
  return r;
}

TEST(AppointmentLines, OnePersonOrderAndProposal) {
  // The effective date is written with ICU's Republic of China year of 2025-03-01.
  ASSERT_EQ(testsupport::RocYear(2025, 3, 1), 114);
  ExpectLines(
      AppointmentLines({Chen()}, false),
      {
          {"核定陳美玲一員派免如下："},
          {"陳美玲︵Ｆ２２３４５６７８９︶", 1, 0, 0},
          {"一、異動類別：調任︵２Ａ︶，中華民國一一四年三月一日生效。", 1, 8, 0},
          {"二、原職：臺北市政府︵３７９００００００Ａ︶，資訊處ｂ組科員︵１２Ａ︶，委任第５職等︵"
           "０５︶，職務編號︵Ａ０１︶。",
           1, 6, 0},
          {"三、新職：臺北市政府︵３７９００００００Ａ︶，秘書處專員︵３４︶，薦任第７職等︵０７︶"
           "，職務編號︵Ｂ０２︶，一般行政職系︵０Ａ︶，暫支薦任第七職等本俸一級，３８５俸點。",
           1, 6, 0},
          {"四、其他事項：空白。", 1, 8, 0},
      });
  // Besides the heading, a proposal says 現職 and 擬支 where the order says 原職 and 暫支, and it adds the
  // qualifications item, which moves the other matters from fourth to fifth.
  ExpectLines(
      AppointmentLines({Chen()}, true),
      {
          {"陳美玲一員擬異動如下，請　核示。"},
          {"陳美玲︵Ｆ２２３４５６７８９︶", 1, 0, 0},
          {"一、異動類別：調任︵２Ａ︶，中華民國一一四年三月一日生效。", 1, 8, 0},
          {"二、現職：臺北市政府︵３７９００００００Ａ︶，資訊處ｂ組科員︵１２Ａ︶，委任第５職等︵"
           "０５︶，職務編號︵Ａ０１︶。",
           1, 6, 0},
          {"三、新職：臺北市政府︵３７９００００００Ａ︶，秘書處專員︵３４︶，薦任第７職等︵０７︶"
           "，職務編號︵Ｂ０２︶，一般行政職系︵０Ａ︶，擬支薦任第七職等本俸一級，３８５俸點。",
           1, 6, 0},
          {"四、所具資格件：高考三級及格", 1, 9, 0},
          {"五、其他事項：空白。", 1, 8, 0},
      });
}

TEST(AppointmentLines, TwoPersonsProposalWithAnEmptyPost) {
  ASSERT_EQ(testsupport::RocYear(2010, 12, 31), 99);
  // Unlike the commendation lists, bracketed items keep a first indent of 1 here; only their start
  // grows, for example from 8 to 10 and from 6 to 7.
  ExpectLines(
      AppointmentLines({Chen(), Lin()}, true),
      {
          {"陳美玲等二員擬異動如下，請　核示。"},
          {"一、陳美玲︵Ｆ２２３４５６７８９︶", 1, 0, 0},
          {"︵一︶異動類別：調任︵２Ａ︶，中華民國一一四年三月一日生效。", 1, 10, 0},
          {"︵二︶現職：臺北市政府︵３７９００００００Ａ︶，資訊處b組科員︵１２Ａ︶，委任第５職等︵"
           "０５︶，職務編號︵Ａ０１︶。",
           1, 7, 0},
          {"︵三︶新職：臺北市政府︵３７９００００００Ａ︶，秘書處專員︵３４︶，薦任第７職等︵０７"
           "︶，職務編號︵Ｂ０２︶，一般行政職系︵０Ａ︶，擬支薦任第七職等本俸一級，３８５俸點。",
           1, 7, 0},
          {"︵四︶所具資格件：高考三級及格", 1, 11, 0},
          {"︵五︶其他事項：空白。", 1, 10, 0},
          {"二、林志強︵Ａ１０００００００１︶", 1, 0, 0},
          {"︵一︶異動類別：初任︵０１︶，中華民國九十九年十二月三十一日生效。", 1, 10, 0},
          {"︵二︶現職：空白。", 1, 7, 0},
          {"︵三︶新職：新竹縣政府︵３７６００００００Ｂ︶，書記︵５︶，委任第１職等︵０１︶，職務"
           "編號︵Ｃ９︶，一般行政職系︵０Ａ︶，擬支委任第一職等本俸一級，２８０俸點。",
           1, 7, 0},
          {"︵四︶所具資格件：", 1, 11, 0},
          {"︵五︶其他事項：另行通知。", 1, 10, 0},
      });
  const auto order = AppointmentLines({Chen(), Lin()}, false);
  // An order has five lines per person, so 1 + 2 * 5 = 11. The second person starts at index 6,
  // which puts the current post at 8 and the other matters at 10.
  ASSERT_EQ(order.size(), 11u);
  EXPECT_EQ(Big5(order[0].text), Big5("核定陳美玲等二員派免如下："));
  EXPECT_EQ(Big5(order[8].text), Big5("︵二︶原職：空白。"));
  EXPECT_EQ(Big5(order[10].text), Big5("︵四︶其他事項：另行通知。"));
  EXPECT_EQ(order[10].start, 10);
}

TEST(AppointmentLines, TenPersonsCountedWithZero) {
  // The tenth name line follows nine full persons: 1 + 9 * 5 = 46 in the order and 1 + 9 * 6 = 55
  // in the proposal.
  const std::vector<AppointmentRecord> ten(10, Chen());
  const auto order = AppointmentLines(ten, false);
  ASSERT_EQ(order.size(), 51u);
  EXPECT_EQ(Big5(order[0].text), Big5("核定陳美玲等一○員派免如下："));
  EXPECT_EQ(Big5(order[46].text), Big5("一○、陳美玲︵Ｆ２２３４５６７８９︶"));
  const auto proposal = AppointmentLines(ten, true);
  ASSERT_EQ(proposal.size(), 61u);
  EXPECT_EQ(Big5(proposal[55].text), Big5("一○、陳美玲︵Ｆ２２３４５６７８９︶"));
}

TEST(PersonnelTextForms, DatesAndTokens) {
  using namespace personnel_text;
  struct Case {
    const char* typed;
    const char* written;
    int rocYear;                ///< the year written out above, by hand
    int gregorian, month, day;  ///< the date, for ICU's ROC year of it; 0 none
  };
  // A year such as 2024 is taken as Gregorian and reduced by 1911 to 113. Years of three digits
  // are written digit by digit, 99 as 九十九. Text that is not a date comes back as typed.
  const Case dates[] = {
      {"114.03.01", "中華民國一一四年三月一日", 114, 2025, 3, 1},
      {"114/3/1", "中華民國一一四年三月一日", 114, 2025, 3, 1},
      {"99-12-31", "中華民國九十九年十二月三十一日", 99, 2010, 12, 31},
      {"2024-02-29", "中華民國一一三年二月二十九日", 113, 2024, 2, 29},
      {"113年10月5日", "中華民國一一三年十月五日", 113, 2024, 10, 5},
      {"", "", 0, 0, 0, 0},
      {"不詳", "不詳", 0, 0, 0, 0},
  };
  for (const Case& c : dates) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Big5(LongDate(c.typed)), Big5(c.written));
    // Checks the table itself: the year worked out by hand must agree with ICU's, so a slip in the
    // expected text cannot pass unnoticed.
    if (c.gregorian != 0) {
      EXPECT_EQ(testsupport::RocYear(c.gregorian, c.month, c.day), c.rocYear);
    }
  }
  // Spaces and tabs both separate, a run of them counts once and leading ones are skipped. Text
  // with fewer than two tokens gives an empty result.
  const std::pair<const char*, const char*> tokens[] = {
      {"法 第1條 其他", "第1條"}, {"\t法\t\t第2條", "第2條"}, {"無", ""}, {"法 ", ""}, {"", ""},
  };
  for (const auto& [text, token] : tokens) EXPECT_EQ(Big5(SecondToken(text)), Big5(token));
  // The token is cut at 119 bytes. With double-byte characters the cut falls back to 118, since
  // 119 would keep half of the sixtieth.
  EXPECT_EQ(SecondToken("a " + std::string(130, 'x')).size(), 119u);
  // A cut never splits a double-byte character.
  EXPECT_EQ(Big5(SecondToken("a " + std::string(130, '\xA4'))), Big5(std::string(118, '\xA4')));
}
TEST(PersonnelTextForms, CharacterForms) {
  using namespace personnel_text;
  // CodeForm is the one that also raises letters to capitals; FullForm keeps their case. Both
  // leave the hyphen and the Chinese character alone.
  EXPECT_EQ(Big5(CodeForm("a1Z-中b")), Big5("Ａ１Ｚ-中Ｂ"));
  EXPECT_EQ(Big5(FullForm("a1Z-中b")), Big5("ａ１Ｚ-中ｂ"));
  EXPECT_EQ(Big5(FullLetters("a1Z")), Big5("ａ1Ｚ"));
  EXPECT_EQ(Big5(FullDigits("a1Z")), Big5("a１Z"));
  // Counts are spelled digit by digit, so 12 is 一二 rather than 十二 and 10 ends in ○.
  EXPECT_EQ(Big5(CountForm(12)), Big5("一二"));
  EXPECT_EQ(Big5(CountForm(10)), Big5("一○"));
}

}  // namespace

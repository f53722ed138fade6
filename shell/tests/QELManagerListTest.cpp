// The file manager's list: entries sorted once each with the read-only mark, private documents
// of others hidden, titles or file names, the conditions and their alternatives, the keyword
// list, the date alternatives, and the reply list newest first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/PathName.h"
#include "base/StringList.h"
#include "shell/DateAlternative.h"
#include "shell/QEL2ManagerCore.h"
#include "shell/QELManagerCore.h"
#include "shell/tests/Big5Lists.h"
#include "shell/tests/ManagerDocuments.h"
#include "testsupport/Big5Print.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// Lets the expected entries be written in any order. The comparison goes by bytes of the Big5
// text, the order in which the manager lists them.
Texts Sorted(Texts texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

std::string U(const char* big5) { return platform::Big5ToUtf8(big5); }

TEST(ManagerConditionTest, AlternativesSplitOnlyAtWholeBars) {
  // Bars are taken from the left, so a|||b splits at the first two and the third opens the next
  // part. 弋|乙 holds two bar bytes in a row, but the first is half of 弋; a plain byte search would
  // split the character.
  struct {
    const char* value;
    Texts parts;
  } cases[] = {
      {"人事||預算", {"人事", "預算"}},
      {"人事", {"人事"}},
      {"||", {"", ""}},
      {"a|b", {"a|b"}},
      {"a|||b", {"a", "|b"}},
      // 弋 ends in the byte '|': its second byte never starts a "||"
      {"弋||乙", {"弋", "乙"}},
      {"弋|乙", {"弋|乙"}},
  };
  for (const auto& c : cases) {
    const ManagerCondition condition{"主旨", c.value};
    EXPECT_EQ(B(condition.Alternatives()), B(c.parts)) << U(c.value);
  }
}

TEST(ManagerConditionTest, OnlyConditionsOnFieldsNeedTheFields) {
  // Fields are needed only if the condition names one and has a value. The creation and update
  // dates, both names and the keywords are answered without them, whereas 發文日期, though also a
  // date, is a field of the document.
  struct {
    const char* field;
    const char* value;
    bool needs;
  } cases[] = {
      {"主旨", "x", true},      {"主旨", "", false},      {"", "x", false},
      {"無", "x", false},       {"建立日期", "x", false}, {"更新日期", "x", false},
      {"內部檔名", "x", false}, {"文件檔名", "x", false}, {"關鍵字", "x", false},
      {"發文日期", "x", true},  {"受文機關", "x", true},  {"自訂欄", "x", true},
  };
  for (const auto& c : cases) {
    const ManagerCondition condition{c.field, c.value};
    EXPECT_EQ(condition.NeedsFields(), c.needs) << U(c.field) << " " << c.value;
  }
}

TEST(ManagerConditionTest, ValueListsByField) {
  StringList keywords;
  ASSERT_TRUE(keywords.Add("人事"));
  // The number is the field's position: 5 answers with the keywords handed in, 11 and 12 with
  // fixed lists, and 13 with nothing to choose from.
  EXPECT_EQ(ManagerCondition::ValueList(5, keywords), Texts{"人事"});
  EXPECT_EQ(ManagerCondition::ValueList(11, keywords), (Texts{"普通件", "速件", "最速件"}));
  EXPECT_EQ(ManagerCondition::ValueList(12, keywords).size(), 5u);
  EXPECT_TRUE(ManagerCondition::ValueList(13, keywords).empty());
}

TEST(DateAlternativeTest, BoundsFilledInAndOpenEnds) {
  // Missing parts of a start become the first month or day, those of an end the last:
  // 2003/5-2003/5 runs from 1 to 31 May. Without a dash the text is a start with an open end, so
  // 2003 admits 2026. The year 92 is 1911 + 92 = 2003, and x-y, which gives no date, sets no
  // bound.
  struct {
    const char* text;
    int year, month, day;
    bool in;
  } cases[] = {
      {"2003", 2002, 12, 31, false},
      {"2003", 2003, 1, 1, true},
      {"2003", 2026, 1, 1, true},
      {"2003-2003", 2003, 12, 31, true},
      {"2003-2003", 2004, 1, 1, false},
      {"2003/5", 2003, 4, 30, false},
      {"2003/5", 2003, 5, 1, true},
      {"2003/5-2003/5", 2003, 5, 31, true},
      {"2003/5-2003/5", 2003, 6, 1, false},
      {"2004/2-2004/2", 2004, 2, 29, true},
      {"2003/12-2003/12", 2003, 12, 31, true},
      {"92", 2003, 1, 1, true},
      {"92", 2002, 12, 31, false},
      {"92年5月1日-92年5月1日", 2003, 5, 1, true},
      {"92年5月1日-92年5月1日", 2003, 5, 2, false},
      {"2003-", 2040, 1, 1, true},
      {"", 1990, 1, 1, true},
      {"-2003", 1990, 1, 1, true},
      {"-2003", 2004, 1, 1, false},
      {"x-y", 2004, 1, 1, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateAlternative(c.text).Contains(c.year, c.month, c.day), c.in)
        << U(c.text) << " " << c.year << "/" << c.month << "/" << c.day;
  }
}

// The documents of most list tests; the user is A001.
class ManagerListTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    // 發文字號 is one field, but conditions reach its parts separately: 發文字 looks for 府人 and 發文號 for
    // 0920001 in 府人字第0920001234號.
    const std::vector<std::pair<std::string, std::string>> first = {
        {"主旨", "請核示人事案。"},           {"公文文別", "函"},
        {"發文字號", "府人字第0920001234號"}, {"發文日期", "92年5月1日"},
        {"受文機關", "臺北市政府"},           {"行文單位正本", "教育局"}};
    DocSpec a{.file = "a.qel",
              .title = "公文甲",
              .created = {2002, 6, 15},
              .keywords = {"人事"},
              .fields = first};
    DocSpec e = a;
    e.file = "e.qel";  // the same title: listed once
    // Only c.qel names another owner; d.qel is private to A001. The second line in the 發文速別 of
    // b.qel is there because just the first line may count in a comparison.
    Make({a,
          e,
          {.file = "b.qel",
           .title = "公文乙",
           .created = {2003, 1, 1},
           .keywords = {"會計"},
           .fields = {{"主旨", "預算編列。"},
                      {"公文文別", "簽"},
                      {"發文速別", "速件\n第二行"},
                      {"說明", "依規定辦理。"}},
           .saved = {2026, 1, 2}},
          {.file = "c.qel", .title = "公文丙", .owner = "B002", .isPrivate = true},
          {.file = "d.qel", .title = "公文丁", .isPrivate = true},
          {.file = "LOCKED.QEL", .title = "唯讀件", .readOnly = true},
          {.file = "long name 文件.qel", .title = "長檔名"}});
  }

  QELManagerCore Manager() { return QELManagerCore(Docs().c_str(), "", "", "A001", "QEL"); }
};

TEST_F(ManagerListTest, SortedOnceMarkedAndOthersPrivateHidden) {
  // The extension is given in capitals, yet a.qel and LOCKED.QEL must both be found, so its case
  // does not matter.
  QELManagerCore manager(Docs().c_str(), "", "", "A001", "QEL");
  const Texts listed = manager.FillList();
  EXPECT_EQ(B(listed), B(Sorted({"*唯讀*唯讀件", "公文丁", "公文乙", "公文甲", "長檔名"})));
  // The mark is sorted as part of the entry, and '*' comes before the first byte of any Chinese
  // character, so the read-only entry leads this list.
  EXPECT_EQ(listed.front(), "*唯讀*唯讀件");
  // With no condition set, nothing needs the documents' fields.
  EXPECT_FALSE(manager.IsFullLoad());

  // By file names the equal titles no longer merge: a.qel and e.qel both appear, giving six
  // entries instead of five. c.qel stays hidden, since privacy does not depend on how entries are
  // shown.
  manager.SetUseInternalName(false);
  EXPECT_EQ(
      B(manager.FillList()),
      B(Sorted({"*唯讀*LOCKED.QEL", "a.qel", "b.qel", "d.qel", "e.qel", "long name 文件.qel"})));
  manager.SetUseInternalName(true);
  EXPECT_EQ(manager.FillList(), listed);

  // The owner of the other private document sees it, and not A001's.
  QELManagerCore other(Docs().c_str(), "", "", "B002", "qel");
  const Texts theirs = other.FillList();
  EXPECT_NE(std::find(theirs.begin(), theirs.end(), "公文丙"), theirs.end());
  EXPECT_EQ(std::find(theirs.begin(), theirs.end(), "公文丁"), theirs.end());
}

TEST_F(ManagerListTest, ConditionsAndAlternatives) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> conditions;
    Texts listed;
  };
  // All conditions of a case must hold, but one alternative of a value is enough: 人事||預算 takes 公文甲
  // by the first and 公文乙 by the second, while 人事 together with 簽 takes neither. 發文機關 finds 教育局,
  // which 公文甲 holds under 行文單位正本. A condition on 無 or with an empty value excludes nothing.
  const Case cases[] = {
      {{{"主旨", "人事||預算"}}, {"公文乙", "公文甲"}},
      {{{"主旨", "人事"}, {"公文文別", "函"}}, {"公文甲"}},
      {{{"主旨", "人事"}, {"公文文別", "簽"}}, {}},
      {{{"說明", "規定"}}, {"公文乙"}},
      {{{"關鍵字", "會計"}}, {"公文乙"}},
      {{{"關鍵字", "會"}}, {}},              // keywords are equal or not
      {{{"發文速別", "速件"}}, {"公文乙"}},  // the first line only
      {{{"發文字", "府人"}}, {"公文甲"}},
      {{{"發文號", "0920001"}}, {"公文甲"}},
      {{{"發文日期", "2003/5"}}, {"公文甲"}},
      {{{"發文日期", "2004"}}, {}},
      {{{"發文機關", "教育局"}}, {"公文甲"}},
      {{{"受文機關", "臺北市"}}, {"公文甲"}},  // a field of that name
      {{{"內部檔名", "乙||丁"}}, {"公文乙", "公文丁"}},
      {{{"文件檔名", "長"}}, {"長檔名"}},
      {{{"建立日期", "2002-2002"}}, {"公文甲"}},
      {{{"更新日期", "2026"}}, {"公文乙"}},
      {{{"建立日期", "2026"}}, {}},
      {{{"本文", "x"}}, {}},  // no such field
      {{{"無", "x"}, {"主旨", ""}}, {"*唯讀*唯讀件", "公文丁", "公文乙", "公文甲", "長檔名"}},
  };
  for (const Case& c : cases) {
    // A new manager for each case, so the second condition of one case cannot remain set during
    // the next.
    QELManagerCore manager = Manager();
    for (std::size_t i = 0; i < c.conditions.size(); ++i)
      manager.SetCondition(static_cast<int>(i), c.conditions[i].first, c.conditions[i].second);
    EXPECT_EQ(B(manager.FillList()), B(Sorted(c.listed)))
        << U(c.conditions[0].first) << " " << U(c.conditions[0].second);
  }
}

TEST_F(ManagerListTest, KeywordListOnlyGrows) {
  QELManagerCore manager = Manager();
  manager.SetCondition(0, "關鍵字", "人事");
  manager.FillList();
  // 公文乙 fails the condition, so its keyword 會計 is not gathered; it joins once the unconditioned
  // list below has taken that document in.
  EXPECT_EQ(ManagerCondition::ValueList(ManagerCondition::kKeywordIndex, manager.GetKeywords()),
            Texts{"人事"});
  manager.SetCondition(0, "", "");
  manager.FillList();
  manager.SetCondition(0, "主旨", "沒有這段文字");
  // A list that finds nothing must leave the gathered keywords alone, or a narrow condition would
  // take away the choices for the next one.
  EXPECT_TRUE(manager.FillList().empty());
  EXPECT_EQ(ManagerCondition::ValueList(ManagerCondition::kKeywordIndex, manager.GetKeywords()),
            Sorted({"人事", "會計"}));
}

TEST_F(ManagerListTest, RepliesNewestFirst) {
  const platform::DateTime yesterday{2026, 12, 13, 9, 0, 0, 0, 0};
  const platform::DateTime minuteAgo{2026, 12, 14, 8, 59, 0, 0, 0};
  Make({{.file = "r1.qel", .title = "回覆一", .kind = 1},
        {.file = "r2.qel", .title = "回覆二", .kind = 3, .readOnly = true},
        {.file = "r3.qel", .title = "回覆一", .kind = 2}});
  // Set after Make, because writing a file stamps it anew. The times put r3 first at 8:59, then r2
  // at 8:00, then r1 from the day before, an order that neither names nor titles would give.
  ASSERT_TRUE(platform::SetModifiedTime(Doc("r1.qel"), yesterday));
  ASSERT_TRUE(platform::SetModifiedTime(Doc("r2.qel"), {2026, 12, 14, 8, 0, 0, 0, 0}));
  ASSERT_TRUE(platform::SetModifiedTime(Doc("r3.qel"), minuteAgo));
  QEL2ManagerCore manager(Docs().c_str(), "", "", "A001");
  // Equal titles with different stamps are both listed; the other kinds are not.
  EXPECT_EQ(B(manager.FillList()), B({"回覆一", "*唯讀*回覆二", "回覆一"}));
  // None of the three replies has a 主旨, so this shows that conditions apply to the reply list too.
  manager.SetCondition(0, "主旨", "x");
  EXPECT_TRUE(manager.FillList().empty());
}

TEST_F(ManagerListTest, EntriesLeadToTheirFiles) {
  // A file without a header has no title to show, so its entry is the file name even when listing
  // by titles.
  ASSERT_TRUE(WriteWholeFile(Doc("plain.qel"), "no header"));
  // An entry is a bare name: ../docs/b.qel would lead to an existing file and is still not found.
  // A title is no entry when listing by file names, so 公文乙 fails there.
  struct {
    bool byTitle;
    const char* entry;
    const char* file;  ///< empty: not found
  } cases[] = {
      {true, "公文乙", "b.qel"},        {true, "*唯讀*唯讀件", "LOCKED.QEL"},
      {true, "plain.qel", "plain.qel"}, {true, "公文戊", ""},
      {false, "b.qel", "b.qel"},        {false, "*唯讀*LOCKED.QEL", "LOCKED.QEL"},
      {false, "../docs/b.qel", ""},     {false, "公文乙", ""},
  };
  QELManagerCore manager = Manager();
  for (const auto& c : cases) {
    manager.SetUseInternalName(c.byTitle);
    std::string path;
    const bool found = manager.LocateEntry(c.entry, path);
    EXPECT_EQ(found, c.file[0] != '\0') << U(c.entry);
    if (found) {
      // Compares the files meant rather than the text, so another spelling of the same path
      // passes.
      EXPECT_TRUE(IsSamePath(path.c_str(), Doc(c.file).c_str())) << U(c.entry) << " " << path;
    }
  }
}

}  // namespace

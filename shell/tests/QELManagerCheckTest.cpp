// The file manager's list against outside references: the titles dirqel finds in the same
// directory, and the creation dates that Python's datetime admits for each date condition.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "shell/QELManagerCore.h"
#include "shell/tests/ManagerDocuments.h"
#include "testsupport/Big5Print.h"
#include "testsupport/DirqelTitles.h"
#include "testsupport/ToolRunner.h"

namespace {

using Texts = std::vector<std::string>;

// Owners, a private document of each of two users, passwords, a read-only file, keywords,
// fields and a title borne twice.
const std::vector<DocSpec>& TreeDocuments() {
  // The files without an owner belong to A001, so c.qel and d.qel are each hidden from one of the
  // two users.
  static const std::vector<DocSpec> specs = {
      {.file = "a.qel", .title = "公文甲", .keywords = {"人事"}, .fields = {{"主旨", "請核示。"}}},
      {.file = "b.qel", .title = "公文甲", .created = {2001, 2, 3}},
      {.file = "c.qel", .title = "他人私件", .owner = "B002", .isPrivate = true},
      {.file = "d.qel", .title = "本人私件", .isPrivate = true, .password = "pw"},
      {.file = "E.QEL", .title = "唯讀文件", .readOnly = true},
      {.file = "f.qel", .title = "Report 2003", .password = "x", .kind = 2},
  };
  return specs;
}

class ManagerCheckTest : public ManagerFixture {};

TEST_F(ManagerCheckTest, ListsTheTitlesDirqelFinds) {
  Make(TreeDocuments());
  std::set<std::string> listed;
  // Neither user's list is complete, as each lacks the other's private document. The union of both
  // is what can equal dirqel's titles, and the set drops those that both users see.
  for (const char* user : {"A001", "B002"}) {
    QELManagerCore manager(Docs().c_str(), "", "", user, "qel");
    for (const std::string& entry : manager.FillList())
      listed.insert(QELManagerCore::EntryText(entry));
  }
  const std::set<std::string> found = platform::test::DirqelTitles(ZV_BIN_DIR "/dirqel", Docs());
  EXPECT_EQ(std::vector<Big5>(listed.begin(), listed.end()),
            std::vector<Big5>(found.begin(), found.end()));
  // Six files give five titles, since a.qel and b.qel share 公文甲. The fixed count also keeps two
  // empty results from passing as agreement.
  EXPECT_EQ(found.size(), 5u);
}

TEST_F(ManagerCheckTest, DateConditionsAgreeWithPythonDatetime) {
  if (!platform::test::OnPath("python3")) GTEST_SKIP() << "python3 is not installed";
  // Most dates lie on or next to an edge that some value below names, such as 2003/4/30 and
  // 2003/5/1 for the start of May.
  const std::vector<platform::DateTime> created = {
      {2001, 12, 31}, {2002, 1, 1},  {2002, 6, 15}, {2002, 12, 31}, {2003, 1, 1},
      {2003, 4, 30},  {2003, 5, 1},  {2003, 5, 31}, {2003, 6, 1},   {2003, 12, 31},
      {2004, 1, 1},   {2004, 2, 29}, {2026, 12, 14}};
  std::string dates;
  for (const platform::DateTime& when : created) {
    char iso[16];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", when.year, when.month, when.day);
    // The title is the date itself, so the listed entries can be compared directly with the dates
    // handed to the oracle. ISO dates sort as text in calendar order, which is also the order of
    // the table.
    MakeOne({.file = std::string(iso) + ".qel", .title = iso, .created = when});
    dates += (dates.empty() ? "" : " ") + std::string(iso);
  }
  // Small years count from 1911, so 91 is 2002 and 93 is 2004. For 91-91||93 the first part admits
  // the three dates of 2002, and the second, open at its end, the two of 2004 and the one of 2026.
  const char* const values[] = {
      "2003",
      "2003-2003",
      "2002-2003",
      "2003/5",
      "92",
      "92/5-92/6",
      "2003-",
      "-2003",
      "-2003/5",
      "2002||2004/2-2004/2",
      "2003/5/31-2003/6/1",
      "2004/2-",
      "2001/12/31-2002/1/1",
      "91-91||93",
  };
  std::string cases;
  std::string actual;
  QELManagerCore manager(Docs().c_str(), "", "", "A001", "qel");
  for (const char* value : values) {
    cases += std::string(value) + "\t" + dates + "\n";
    // Each round overwrites condition 0, so one manager can serve all the values without an
    // earlier one lingering.
    manager.SetCondition(0, "建立日期", value);
    std::string line;
    for (const std::string& entry : manager.FillList()) line += (line.empty() ? "" : " ") + entry;
    // A value that admits no date still adds its line break, which keeps each answer level with
    // its case.
    actual += line + "\n";
  }
  EXPECT_EQ(actual, RunOracle("date_conditions.py", dir / "cases.txt", cases));
}

}  // namespace

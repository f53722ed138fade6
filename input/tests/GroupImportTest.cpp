// The group import: the unquoting rule and the three line layouts as tables, the import of
// tables written by Python's csv module, a second run that adds nothing, and the failures.
#include "input/ImportDictionaryGroups.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/GroupTableLines.h"
#include "input/OrgGroup.h"
#include "input/OrgGroupList.h"
#include "input/tests/DictionListing.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

using dictiontest::Dictionaries;
using dictiontest::Listed;

// Tests the group import from single lines up to whole runs. The parser tests fill a GroupTableRow
// straight from text, while the fixture tests put a links file and two CSV tables in a temporary
// directory and import them into one DictionFile, which Listed turns into plain vectors for
// comparison. That file lives for the whole test, so a second import meets what the first left.
// FromHex decodes the expected bytes, which a Python script prints as hex pairs.
std::string FromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// A field changes only if its first byte is a quote. That byte goes, then a quote at the end of
// what is left: three quotes leave one, and a lone quote leaves nothing because it has been spent
// as the opening one.
TEST(GroupTableLinesTest, UnquotingDropsTheClosingByteOnlyWhenItIsAQuote) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "plain"},
      {"\"quoted\"", "quoted"},
      {"\"open", "open"},
      {"\"", ""},
      {"\"\"", ""},
      {"\"x", "x"},
      {"\"a\"", "a"},
      {"\"\"\"", "\""},
      {"mid\"dle\"", "mid\"dle\""},
      {"", ""},
      {"\"王小明\"", "王小明"},
      {"\"王小明", "王小明"},
  };
  for (const auto& [field, unquoted] : cases)
    EXPECT_EQ(Big5(UnquoteField(field)), Big5(unquoted)) << field;
}

TEST(GroupTableLinesTest, LinesGiveTheirFieldsOrAreRefused) {
  using Parser = bool (*)(std::string_view, GroupTableRow&);
  std::string longName;
  for (int i = 0; i < 60; ++i) longName += "長";  // 120 bytes
  struct Case {
    const char* name;
    Parser parse;
    std::string line;
    bool parsed;
    std::string code;
    std::string rowName;
  };
  // The limits count bytes: a group code keeps 39 and a group name 98, here 49 two-byte
  // characters. A member row's code joins the fields at positions 6 and 14, counted from 0, so A01
  // and x give A01x. In the cut case the key stops at 38 bytes, as a 39th would be half of 戊. A
  // link's second field is joined to everything after the second comma, so A0 and 1,2 give A01,2.
  const Case cases[] = {
      {"group", &ParseGroupLine, "秘書室,G01,", true, "G01", "秘書室"},
      {"group quoted", &ParseGroupLine, "\"秘書室\",\"G01\",\"\"", true, "G01", "秘書室"},
      {"group without a comma after the code", &ParseGroupLine, "秘書室,G01", false, "", ""},
      {"group long fields", &ParseGroupLine, longName + "," + std::string(45, 'c') + ",", true,
       std::string(39, 'c'), longName.substr(0, 98)},
      {"member", &ParseMemberLine, "1,單位,王小明,,,,A01,,,,,,,,x,", true, "A01x", "王小明"},
      {"member quoted", &ParseMemberLine, "1,\"單位\",\"王小明\",,,,\"A01\",,,,,,,,\"\",z", true,
       "A01", "王小明"},
      {"member key cut", &ParseMemberLine,
       "1,2,名," + std::string(3, ',') + std::string(30, 'k') + std::string(8, ',') +
           "甲乙丙丁戊己,",
       true, std::string(30, 'k') + "甲乙丙丁", "名"},
      {"member with 14 commas", &ParseMemberLine, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", false, "",
       ""},
      {"link", &ParseLinkLine, "G01,A01,x", true, "G01", "A01x"},
      {"link rest joined", &ParseLinkLine, "\"G01\",\"A0\",1,2", true, "G01", "A01,2"},
      {"link with one comma", &ParseLinkLine, "G01,A01", false, "", ""},
  };
  for (const Case& c : cases) {
    GroupTableRow row;
    EXPECT_EQ(c.parse(c.line, row), c.parsed) << c.name;
    if (!c.parsed) continue;
    EXPECT_EQ(Big5(row.code), Big5(c.code)) << c.name;
    EXPECT_EQ(Big5(row.name), Big5(c.rowName)) << c.name;
  }
}

// Add takes empty and repeated codes, and FindByCode returns the first match, so the second G01 is
// reached by its index instead.
TEST(GroupTableLinesTest, RowListsFindByCodeAndNameAndCopy) {
  OrgGroupList rows;
  ASSERT_TRUE(rows.Add("G01", "秘書室"));
  ASSERT_TRUE(rows.Add("", "無代碼"));
  ASSERT_TRUE(rows.Add("G01", "重複"));
  EXPECT_EQ(rows.GetCount(), 3);
  EXPECT_STREQ(rows.FindByCode("G01")->GetName(), "秘書室");
  EXPECT_EQ(rows.FindByCode(""), nullptr);  // an empty code finds nothing
  EXPECT_STREQ(rows.FindByName("無代碼")->GetCode(), "");
  EXPECT_EQ(rows.FindByName("沒有"), nullptr);
  EXPECT_STREQ(rows.GroupAt(2)->GetName(), "重複");
  EXPECT_EQ(rows.GroupAt(3), nullptr);
  // Appending the list to itself must copy just the rows present at the start: 3 become 6, and row
  // 5 is the copy of row 2.
  ASSERT_TRUE(rows.AppendAll(rows));
  EXPECT_EQ(rows.GetCount(), 6);
  EXPECT_STREQ(rows.GroupAt(5)->GetName(), "重複");
}

class GroupImportTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  // Both working lists must be empty after a run, whether it succeeded or failed, so every test
  // that imports through this helper checks that too.
  bool Import() {
    const bool imported =
        ImportDictionaryGroups(file, groups, members, dir.path().c_str(), "links.txt");
    EXPECT_EQ(groups.GetCount(), 0);
    EXPECT_EQ(members.GetCount(), 0);
    return imported;
  }

  platform::test::TempDir dir;
  DictionFile file;
  OrgGroupList groups;
  OrgGroupList members;
};

TEST_F(GroupImportTest, TablesWrittenByPythonsCsvGiveTheDictionariesTheScriptExpects) {
  // The script has to leave links.txt and the tables in dir, since nothing else in this test
  // writes them. It prints one line per dictionary, the name first and then its phrases, as hex
  // words separated by spaces.
  const auto run = platform::test::RunToolCapturing(
      {"/usr/bin/python3", std::string(ZV_SOURCE_DIR) + "/input/tests/data/group_tables.py",
       dir.path()});
  ASSERT_EQ(run.status, 0) << run.err;
  Dictionaries expected;
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> entry;
    for (std::string hex; words >> hex;) entry.push_back(FromHex(hex));
    expected.push_back(entry);
  }
  ASSERT_EQ(expected.size(), 5u) << run.out;

  ASSERT_TRUE(Import()) << GetErrorText();
  EXPECT_EQ(Listed(file), expected);
  // A second run adds no phrase, and no group name once the first is there.
  ASSERT_TRUE(Import());
  EXPECT_EQ(Listed(file), expected);
  EXPECT_FALSE(HasError()) << GetErrorText();
}

// The groups come in the order 甲, 乙, 丙, and adding names stops at 乙, which is already there. So 甲
// lands after 乙 and 丙 is missing from the name list, yet all three still get dictionaries of their
// own.
TEST_F(GroupImportTest, GroupNamesAreAppendedUpToTheFirstOneThere) {
  ASSERT_TRUE(WriteWholeFile(dir / "links.txt", "g.csv\r\nm.csv\r\nheading\r\n"));
  ASSERT_TRUE(WriteWholeFile(dir / "g.csv", "h\r\n甲,1,\r\n乙,2,\r\n丙,3,\r\n"));
  ASSERT_TRUE(WriteWholeFile(dir / "m.csv", "h\r\n"));
  DictionField* names = file.FindOrAddField(kGroupNameDictionary);
  ASSERT_NE(names, nullptr);
  ASSERT_NE(names->AppendWord("乙"), nullptr);
  ASSERT_TRUE(Import());
  EXPECT_EQ(Listed(file), (Dictionaries{{"群組名稱詞庫", "乙", "甲"}, {"甲"}, {"乙"}, {"丙"}}));
}

TEST_F(GroupImportTest, AMissingFileOrTableFails) {
  struct Case {
    const char* name;
    std::string links;
    bool groupTable;
    bool memberTable;
  };
  // In the last case both tables exist, so the failure comes from the links file, which names no
  // member table.
  const Case cases[] = {
      {"missing member table", "g.csv\r\nm.csv\r\nh\r\n", true, false},
      {"missing group table", "g.csv\r\nm.csv\r\nh\r\n", false, true},
      {"one line only", "g.csv\r\n", true, true},
  };
  for (const Case& c : cases) {
    // A new directory per case keeps a table written for an earlier case from standing in for the
    // missing one.
    platform::test::TempDir here;
    ASSERT_TRUE(WriteWholeFile(here / "links.txt", c.links));
    if (c.groupTable) {
      ASSERT_TRUE(WriteWholeFile(here / "g.csv", "h\r\n甲,1,\r\n"));
    }
    if (c.memberTable) {
      ASSERT_TRUE(WriteWholeFile(here / "m.csv", "h\r\n"));
    }
    DictionFile target;
    EXPECT_FALSE(ImportDictionaryGroups(target, groups, members, here.path().c_str(), "links.txt"))
        << c.name;
    EXPECT_EQ(groups.GetCount(), 0) << c.name;
    EXPECT_EQ(members.GetCount(), 0) << c.name;
  }
  EXPECT_FALSE(ImportDictionaryGroups(file, groups, members, dir.path().c_str(), "none.txt"));
  EXPECT_EQ(file.GetCount(), 0);
}

}  // namespace

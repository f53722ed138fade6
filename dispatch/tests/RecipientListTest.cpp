/*
 * Checks how a recipient list file becomes recipients, and how these are then picked out by
 * attachment marking. Each case text is written to a temporary file and read by
 * RecipientList::Read, and the Recipients helper flattens the result to one string per recipient,
 * so that a whole list compares in one step. The second test covers GetGroup and a failed read on
 * a list that already holds recipients.
 */
#include "dispatch/RecipientList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Each recipient as "code|name|main or copy|marks attachments or not".
std::vector<Big5> Recipients(const RecipientList& list) {
  std::vector<Big5> lines;
  for (const PackageRecipient& r : list.GetAll()) {
    lines.emplace_back(r.code + "|" + r.name + "|" + (r.copy ? "副本" : "正本") + "|" +
                       (r.attachments ? "附" : "無"));
  }
  return lines;
}

TEST(RecipientListTest, SectionsMarkersAndSkippedLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Big5> recipients;
  };
  // The long-text limits count bytes, with a Chinese character taking two: a code of 45 keeps 39,
  // and a name of 50 + 2 + 40 = 92 keeps 50 + 2 + 27 = 79. In the skipped-lines case AB yields
  // nothing, while the three-byte ABC in the next case is a recipient with an empty name.
  const Case cases[] = {
      {"before any section, main recipients",
       "A1 甲 含附件\r\nA2 乙\r\n",
       {"A1|甲|正本|附", "A2|乙|正本|無"}},
      {"sections switch both ways, with text after the section word",
       "行文單位副本：\r\nC1 丙\r\n行文單位正本\r\nA1 甲\r\n",
       {"C1|丙|副本|無", "A1|甲|正本|無"}},
      {"markers: only a beginning 含附件 counts",
       "A1 甲 含附件及光碟\r\nA2 乙 附件\r\nA3 丙 不含附件\r\n",
       {"A1|甲|正本|附", "A2|乙|正本|無", "A3|丙|正本|無"}},
      {"tabs and leading blanks separate; a fourth token is ignored",
       "\t A1\t\t甲\t含附件 多餘\r\n",
       {"A1|甲|正本|附"}},
      {"short lines, blank lines and lines without a first token are skipped",
       "AB\r\n\r\n   \r\n\t\t\t\r\nA1 甲\r\n",
       {"A1|甲|正本|無"}},
      {"a line with a code only", "ABC\r\n", {"ABC||正本|無"}},
      // Texts longer than their room are cut; their rest is no token and no line of its own.
      {"long code and name",
       std::string(45, '1') + " " + std::string(50, 'N') + "名" + std::string(40, 'N') +
           " 含附件\r\n",
       {Big5(std::string(39, '1') + "|" + std::string(50, 'N') + "名" + std::string(27, 'N') +
             "|正本|附")}},
      {"long line",
       "A1 甲" + std::string(300, ' ') + "B2 乙\r\nA3 丙\r\n",
       {"A1|甲|正本|無", "A3|丙|正本|無"}},
      {"LF line ends and no end at the last line",
       "行文單位副本\nC1 丙\nC2 丁",
       {"C1|丙|副本|無", "C2|丁|副本|無"}},
  };
  platform::test::TempDir dir;
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteWholeFile(dir / "list.txt", c.text));
    RecipientList list;
    ASSERT_TRUE(list.Read((dir / "list.txt").c_str())) << c.name;
    EXPECT_EQ(Recipients(list), c.recipients) << c.name;
  }
}

TEST(RecipientListTest, GroupsAndAMissingFile) {
  ClearError();
  platform::test::TempDir dir;
  ASSERT_TRUE(WriteWholeFile(dir / "list.txt",
                             "A1 甲 含附件\r\n行文單位副本\r\nC1 丙\r\nC2 丁 含附件\r\n"));
  RecipientList list;
  ASSERT_TRUE(list.Read((dir / "list.txt").c_str()));
  std::vector<std::string> names;
  std::vector<std::string> codes;
  // The group is chosen by the attachment marker alone: 甲 is a main recipient and 丁 a copy, yet
  // both come back, in file order.
  list.GetGroup(true, names, codes);
  EXPECT_EQ(names, (std::vector<std::string>{"甲", "丁"}));
  EXPECT_EQ(codes, (std::vector<std::string>{"A1", "C2"}));
  // The same vectors are passed again, so this also shows that GetGroup replaces their contents
  // instead of appending.
  list.GetGroup(false, names, codes);
  EXPECT_EQ(names, std::vector<std::string>{"丙"});

  // A failed read sets the error and also drops the recipients of the earlier successful read.
  EXPECT_FALSE(list.Read((dir / "none.txt").c_str()));
  EXPECT_TRUE(HasError());
  EXPECT_TRUE(list.GetAll().empty());
}

}  // namespace

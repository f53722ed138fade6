/*
 * Checks which DTD name is chosen for an exchange file and which inputs are refused. The first two
 * tests write small files and let ChooseDtdFile read them, once with a DOCTYPE line and once with
 * only start tags to go by. The last test passes kinds, root tags and names directly, without a
 * file. Refusals are told apart by the global error text, so it is cleared before each call whose
 * message is compared.
 */
#include "exchange/DtdChoice.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// The DTD chosen for an incoming file, or "error 11" / "failed" when none is.
std::string ChooseForFile(const platform::test::TempDir& dir, const std::string& text) {
  // Every case overwrites the same file, so a case can't depend on the one before it.
  const std::string path = dir / "in.di";
  EXPECT_TRUE(WriteWholeFile(path, text));
  ClearError();
  std::string name;
  if (ChooseDtdFile(XmlKindByFile, DtdModeFromXmlFile, path.c_str(), name)) return name;
  // Comparing the text separates a format refusal ("error 11") from a failure with any other
  // message ("failed").
  return ErrorMessage(ERR_BAD_FORMAT) == std::string(GetErrorText()) ? "error 11" : "failed";
}

// `rest` must bring its own closing ">" or opening "[". The body always starts with <函>, which
// alone would choose 91_2.dtd, so an expected "error 11" also shows that a bad DOCTYPE doesn't
// fall back to the start tag.
std::string WithDoctype(const std::string& rest) {
  return "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n<!--   函   2026.01.02  -->\r\n"
         "<!DOCTYPE " +
         rest + "\r\n<函>\r\n</函>\r\n";
}

struct ChoiceCase {
  std::string file;
  std::string expected;
};

TEST(DtdChoiceTest, TheDoctypeNamesOneOfTheSystemsDtdsByItsBaseName) {
  platform::test::TempDir dir;
  // 91_Roster.dtd, Roster.dtd and A.dtd differ from what <函> would give, so there the literal
  // decides. Letter case is ignored in the literal, but the answer has the system's own spelling:
  // "roster.dtd" gives "Roster.dtd".
  const ChoiceCase cases[] = {
      {WithDoctype("函 SYSTEM \"91_2.dtd\">"), "91_2.dtd"},
      {WithDoctype("函 SYSTEM \"C:\\zavon\\sys\\91_2.dtd\" ["), "91_2.dtd"},
      {WithDoctype("函 SYSTEM \"/usr/share/zavon/91_2.dtd\">"), "91_2.dtd"},
      {WithDoctype("函 SYSTEM \"..\\..\\91_2.DTD\">"), "91_2.dtd"},
      {WithDoctype("函 SYSTEM '91_2.dtd'>"), "91_2.dtd"},
      {WithDoctype("函\tSYSTEM \"C:\\Program Files\\zavon\\91_2.dtd\">"), "91_2.dtd"},
      {WithDoctype("交換表單  SYSTEM \"91_Roster.dtd\">"), "91_Roster.dtd"},
      {WithDoctype("交換表單  SYSTEM \"roster.dtd\">"), "Roster.dtd"},
      {WithDoctype("檔案目次表 SYSTEM \"a.dtd\">"), "A.dtd"},
      // Names of no DTD of the system, and literals that are no literals.
      {WithDoctype("函 SYSTEM \"../../etc/passwd\">"), "error 11"},
      {WithDoctype("函 SYSTEM \"91_2.dtd/..\">"), "error 11"},
      {WithDoctype("函 SYSTEM \"evil.dtd\">"), "error 11"},
      {WithDoctype("函 SYSTEM \"\">"), "error 11"},
      {WithDoctype("函 SYSTEM 91_2.dtd>"), "error 11"},
      {WithDoctype("函 SYSTEM \"91_2.dtd>"), "error 11"},
      {WithDoctype("函 PUBLIC \"-//x\" \"91_2.dtd\">"), "error 11"},
      {WithDoctype("函>"), "error 11"},
      // 許 ends in the byte of '\': the name is the whole literal, which is no DTD's.
      {WithDoctype("函 SYSTEM \"許91_2.dtd\">"), "error 11"},
  };
  for (const ChoiceCase& test : cases) {
    EXPECT_EQ(ChooseForFile(dir, test.file), test.expected) << Big5(test.file).bytes;
  }
}

TEST(DtdChoiceTest, WithoutADoctypeTheFirstChineseStartTagChooses) {
  platform::test::TempDir dir;
  // The comment and the plain <a> must both be passed over: neither chooses a DTD, as the case
  // with `head` alone shows.
  const std::string head = "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n<!-- 註 -->\r\n<a>\r\n";
  const ChoiceCase cases[] = {
      {head + "<簽>\r\n<主旨>x</主旨>\r\n", "91_5.dtd"},
      {head + "<案><案號>1</案號></案>\r\n", "30.dtd"},
      {head + "<書本式分類目錄>\r\n", "9.dtd"},
      {head + "<簽 甲=\"乙\">\r\n", "error 11"},
      {head + "<未知>\r\n", "error 11"},
      {head, "error 11"},
      {"", "error 11"},
  };
  for (const ChoiceCase& test : cases) {
    EXPECT_EQ(ChooseForFile(dir, test.file), test.expected) << Big5(test.file).bytes;
  }
  // A long line is one line: the tag in this comment, 79 bytes from its start, is no start tag.
  EXPECT_EQ(ChooseForFile(dir, "<!-- " + std::string(74, 'x') + "<簽> -->\r\n<函>\r\n"),
            "91_2.dtd");
  // No case has written none.di, so this is a file that can't be opened; only the result is
  // checked, not the message.
  std::string name;
  EXPECT_FALSE(ChooseDtdFile(XmlKindByFile, DtdModeFromXmlFile, (dir / "none.di").c_str(), name));
}

TEST(DtdChoiceTest, KindsRootTagsAndNamesGivenDirectly) {
  // 12 is the last kind with a root name; 13 and -1, just outside the range, must give an empty
  // name.
  EXPECT_EQ(Big5(XmlRootName(0)), Big5("令"));
  EXPECT_EQ(Big5(XmlRootName(4)), Big5("簽"));
  EXPECT_EQ(Big5(XmlRootName(12)), Big5("訴願案件"));
  EXPECT_EQ(Big5(XmlRootName(13)), Big5(""));
  EXPECT_EQ(Big5(XmlRootName(-1)), Big5(""));

  std::string name;
  // A kind given directly needs no source, hence the null. The kind isn't the number in the DTD's
  // name: 11 gives 10.dtd, while 10 gives 91_B.dtd.
  ASSERT_TRUE(ChooseDtdFile(11, 0, nullptr, name));
  EXPECT_EQ(name, "10.dtd");
  ASSERT_TRUE(ChooseDtdFile(10, 0, nullptr, name));
  EXPECT_EQ(name, "91_B.dtd");
  ASSERT_TRUE(DtdFileForRootTag("<檔案目次表>", name));
  EXPECT_EQ(name, "A.dtd");
  ASSERT_TRUE(DtdFileForRootTag("<稿>", name));
  EXPECT_EQ(name, "10.dtd");

  // The tag must be complete, with both brackets and no blank. <訴願案件> is well formed and is the
  // root name of kind 12, yet no DTD belongs to it as a tag.
  for (const char* tag : {"", "<函", "函", "<函 >", "<訴願案件>"}) {
    ClearError();
    EXPECT_FALSE(DtdFileForRootTag(tag, name)) << Big5(tag).bytes;
    EXPECT_EQ(std::string(GetErrorText()), ErrorMessage(ERR_BAD_FORMAT));
  }

  ASSERT_TRUE(ChooseDtdFile(XmlKindByFile, DtdModeByName, "common.dtd", name));
  EXPECT_EQ(name, "common.dtd");
  // A given name must be a bare file name: empty and dot names, both kinds of slash and a drive
  // colon are refused, whatever the platform's own separator is.
  for (const char* given : {"", ".", "..", "../x.dtd", "a\\b.dtd", "a/b.dtd", "C:x.dtd"}) {
    ClearError();
    EXPECT_FALSE(ChooseDtdFile(XmlKindByFile, DtdModeByName, given, name)) << given;
    EXPECT_EQ(std::string(GetErrorText()), ErrorMessage(ERR_BAD_FORMAT));
  }
  ClearError();
  // The name is one of the system's DTDs, so the refusal comes from the mode.
  EXPECT_FALSE(ChooseDtdFile(XmlKindByFile, 5, "91_2.dtd", name));
  EXPECT_EQ(std::string(GetErrorText()), ErrorMessage(ERR_BAD_FORMAT));
  ClearError();
  // An unknown kind has a message of its own instead of the format error.
  EXPECT_FALSE(ChooseDtdFile(98, 0, nullptr, name));
  EXPECT_EQ(Big5(GetErrorText()), Big5("本文別無法存成XML交換檔"));
}

}  // namespace

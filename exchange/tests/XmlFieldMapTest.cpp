#include "exchange/XmlFieldMap.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "base/StringList.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

class XmlFieldMapTest : public ::testing::Test {
 protected:
  // Writes dtddi.nam into the temporary directory and loads it.
  bool Load(const std::string& text) {
    EXPECT_TRUE(WriteWholeFile(dir / "dtddi.nam", text));
    return LoadXmlFieldMap(dir.path().c_str(), "dtddi.nam");
  }
  std::string Lookup(const char* key) {
    std::string value = "<none>";
    return LookupXmlField(key, value) ? value : "<none>";
  }
  std::string Match(const char* text) {
    std::string value = "<none>";
    return MatchXmlField(text, value) ? value : "<none>";
  }

  platform::test::TempDir dir;
};

TEST_F(XmlFieldMapTest, LinesBecomePairsInFileOrder) {
  ASSERT_TRUE(
      Load("; 說明行\r\n"
           "函主旨 主旨\r\n"
           "ab\r\n"                            // two bytes: nothing
           "\t函受文者\t\t受文者  其餘不管\n"  // tabs and blanks, a third token
           "函附件\r\n"                        // one token: an empty value
           "   \r\n"                           // blanks only: nothing
           "函主旨 本文\r\n"                   // a second value of a key
           "函速別 速別"));                    // no line end at the end of the file
  StringList& map = XmlFieldMap();
  ASSERT_EQ(map.GetCount(), 10);
  const char* const expected[] = {"函主旨", "主旨",   "函受文者", "受文者", "函附件",
                                  "",       "函主旨", "本文",     "函速別", "速別"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Big5(map.GetAt(i)), Big5(expected[i])) << i;

  EXPECT_EQ(Big5(Lookup("函主旨")), Big5("主旨"));  // the first of a key given twice
  EXPECT_EQ(Big5(Lookup("函附件")), Big5(""));
  EXPECT_EQ(Lookup("函主"), "<none>");  // whole keys only
  EXPECT_EQ(Lookup("函主旨 "), "<none>");
}

TEST_F(XmlFieldMapTest, MatchTakesTheFirstPairWhoseKeyOccursInTheText) {
  ASSERT_TRUE(Load("機關 甲\r\n函發文機關 乙\r\nABC 丙\r\n"));
  EXPECT_EQ(Big5(Match("函發文機關全銜")), Big5("甲"));
  EXPECT_EQ(Big5(Match("xabcx")), Big5("<none>"));  // the first byte is compared exactly
  EXPECT_EQ(Big5(Match("xAbCx")), Big5("丙"));      // the others without ASCII case
  EXPECT_EQ(Match("函受文者"), "<none>");
}

TEST_F(XmlFieldMapTest, LongLinesAreReadWholeAndCutOnACharacter) {
  // A key of 100 bytes with a value: one pair, the key cut to 79 bytes, which ends inside
  // the 40th character and so keeps 39 of them; the value is the second token all the same.
  std::string key;
  for (int i = 0; i < 50; ++i) key += "欄";
  ASSERT_TRUE(Load(key + " 主旨\r\n函速別 速別\r\n"));
  StringList& map = XmlFieldMap();
  ASSERT_EQ(map.GetCount(), 4);
  EXPECT_EQ(Big5(map.GetAt(0)), Big5(key.substr(0, 78)));
  EXPECT_EQ(Big5(map.GetAt(1)), Big5("主旨"));
  EXPECT_EQ(Big5(Lookup("函速別")), Big5("速別"));
}

TEST_F(XmlFieldMapTest, AMissingFileEmptiesTheMapAndPostsItsText) {
  ASSERT_TRUE(Load("函主旨 主旨\r\n"));
  ClearError();
  EXPECT_FALSE(LoadXmlFieldMap(dir.path().c_str(), "none.nam"));
  EXPECT_EQ(Big5(GetErrorText()), Big5("找不到XML格式欄位對照檔"));
  EXPECT_EQ(XmlFieldMap().GetCount(), 0);
  EXPECT_EQ(Lookup("函主旨"), "<none>");
}

}  // namespace

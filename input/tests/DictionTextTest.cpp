// The text form of dictionary files: the import over a table of texts (markers, cut lines,
// empty lines, line ends), the export's bytes, and export, import and export again giving
// the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/tests/DictionListing.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

using dictiontest::Dictionaries;
using dictiontest::Listed;

// Writes short texts to a temporary file, imports them with DictionFile and compares the whole
// contents through Listed; the export tests go the other way and import the result again. A line
// beginning with the full-width at sign opens the dictionary named by the rest of the line, and
// the lines after it are its phrases. The fixture gives each test its own directory and a cleared
// error state.
std::string Times(int n, const std::string& text) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

class DictionTextTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  platform::test::TempDir dir;
  // Built from dir, so it has to stay declared after it: members are initialized in order of
  // declaration.
  const std::string text = dir / "words.txt";
};

TEST_F(DictionTextTest, ImportReadsMarkersAndPhraseLines) {
  const std::string a300(300, 'a');
  const std::string big5 = Times(150, "語");  // byte 249 would fall inside a character
  const std::string a249(249, 'b');
  struct Case {
    const char* name;
    std::string bytes;
    Dictionaries read;
  };
  // Phrases are cut at 249 bytes and names at 79, and the rest of the line becomes the next
  // phrase. So 300 letters give 249 and 51, but 150 two-byte characters give 248 and 52, as no
  // character is split. A name of 85 letters gives 79 and a phrase of 6. Text whose first line is
  // no marker yields nothing, even if a marker follows.
  const Case cases[] = {
      {"two dictionaries",
       "＠甲\r\n一\r\n二\r\n＠乙\r\n三\r\n",
       {{"甲", "一", "二"}, {"乙", "三"}}},
      {"first line no marker", "一\r\n＠甲\r\n二\r\n", {}},
      {"empty file", "", {}},
      {"empty lines", "＠甲\r\n一\r\n\r\n二\r\n\r\n", {{"甲", "一", "", "二"}}},
      {"marker after marker", "＠甲\r\n＠乙\r\n一\r\n", {{"甲"}, {"乙", "一"}}},
      {"one name twice",
       "＠甲\r\n一\r\n＠乙\r\n＠甲\r\n二\r\n一\r\n",
       {{"甲", "一", "二"}, {"乙"}}},
      {"ASCII line of 300",
       "＠甲\r\n" + a300 + "\r\n",
       {{"甲", a300.substr(0, 249), a300.substr(249)}}},
      {"Big5 line of 300",
       "＠甲\r\n" + big5 + "\r\n",
       {{"甲", big5.substr(0, 248), big5.substr(248)}}},
      {"line of exactly 249", "＠甲\r\n" + a249 + "\r\n二\r\n", {{"甲", a249, "二"}}},
      {"marker line of 87",
       "＠" + std::string(85, 'n') + "\r\n一\r\n",
       {{std::string(79, 'n'), "nnnnnn", "一"}}},
      {"Big5 marker line of 82", "＠" + Times(40, "詞") + "\r\n", {{Times(39, "詞"), "詞"}}},
      {"LF and CR line ends", "＠甲\n一\r二\n", {{"甲", "一", "二"}}},
      {"^Z ends the text", "＠甲\r\n一\r\n\x1A二\r\n", {{"甲", "一"}}},
      {"last line without end", "＠甲\r\n一\r\nA", {{"甲", "一", "A"}}},
      {"last two bytes without end", "＠甲\r\n一\r\n二", {{"甲", "一", "二"}}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteWholeFile(text, c.bytes));
    // A new file for each case, because an import adds to what is already there.
    DictionFile file;
    EXPECT_TRUE(file.ImportText(text.c_str())) << c.name;
    EXPECT_EQ(Listed(file), c.read) << c.name;
  }
  // Checked once for all cases: even the empty text and the one without a leading marker leave no
  // error set.
  EXPECT_FALSE(HasError()) << GetErrorText();
}

TEST_F(DictionTextTest, ImportAppendsOnlyThePhrasesADictionaryLacks) {
  DictionFile file;
  DictionField* field = file.FindOrAddField("甲");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->AppendWord("一"), nullptr);
  // The count of 5 shows later that the existing phrase was kept and not replaced by a new one,
  // which starts at 0.
  field->WordAt(0)->SetCount(5);
  ASSERT_TRUE(WriteWholeFile(text, "＠甲\r\n二\r\n一\r\n＠乙\r\n三\r\n"));
  ASSERT_TRUE(file.ImportText(text.c_str()));
  EXPECT_EQ(Listed(file), (Dictionaries{{"甲", "一", "二"}, {"乙", "三"}}));
  // This pointer dates from before the import, so the test relies on the field staying in place
  // while another dictionary is added.
  EXPECT_EQ(field->WordAt(0)->GetCount(), 5);
  EXPECT_EQ(field->WordAt(1)->GetCount(), 0);

  ClearError();
  EXPECT_FALSE(file.ImportText((dir / "missing.txt").c_str()));
  EXPECT_TRUE(HasError());
  // The failed import leaves the two dictionaries as they were.
  EXPECT_EQ(file.GetCount(), 2);
}

TEST_F(DictionTextTest, ExportWritesMarkerAndPhraseLinesThatReadBackTheSame) {
  DictionFile file;
  // A name of 79 bytes and a phrase of 249 are the longest that import takes uncut; longer ones
  // would not come back the same.
  DictionField* first = file.FindOrAddField(std::string(79, 'N').c_str());
  DictionField* second = file.FindOrAddField("");
  DictionField* third = file.FindOrAddField("丙");
  ASSERT_TRUE(first != nullptr && second != nullptr && third != nullptr);
  for (const std::string& phrase : {std::string("一"), std::string(), std::string(249, 'z')})
    ASSERT_NE(first->AppendWord(phrase.c_str()), nullptr);
  ASSERT_NE(third->AppendWord("許"), nullptr);  // its second byte is a backslash
  ASSERT_TRUE(file.ExportText(text.c_str()));
  const std::string exported = ReadWholeFile(text);
  EXPECT_TRUE(SameBytes(exported, "＠" + std::string(79, 'N') + "\r\n一\r\n\r\n" +
                                      std::string(249, 'z') + "\r\n＠\r\n＠丙\r\n許\r\n"));

  DictionFile again;
  ASSERT_TRUE(again.ImportText(text.c_str()));
  EXPECT_EQ(Listed(again), Listed(file));
  const std::string second_text = dir / "again.txt";
  ASSERT_TRUE(again.ExportText(second_text.c_str()));
  EXPECT_TRUE(SameBytes(ReadWholeFile(second_text), exported));
}

// The text form does not mark such a phrase as different from a dictionary name, so the first
// dictionary comes back empty and the phrase after it moves to the new one.
TEST_F(DictionTextTest, APhraseBeginningWithTheMarkerComesBackAsADictionary) {
  DictionFile file;
  DictionField* field = file.FindOrAddField("甲");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->AppendWord("＠乙"), nullptr);
  ASSERT_NE(field->AppendWord("三"), nullptr);
  ASSERT_TRUE(file.ExportText(text.c_str()));
  DictionFile again;
  ASSERT_TRUE(again.ImportText(text.c_str()));
  EXPECT_EQ(Listed(again), (Dictionaries{{"甲"}, {"乙", "三"}}));
}

}  // namespace

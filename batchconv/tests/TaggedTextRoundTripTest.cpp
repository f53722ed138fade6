// The sample letter with fields its paper has no cell for, through qeltrans to a document file
// and back to tagged text: every field comes back, in the document's order, and the
// conversion that read them says which fields no page shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batchconv/tests/TaggedTextFields.h"
#include "shell/DocFileType.h"

namespace {

class TaggedTextRoundTripTest : public SampleLetterRunTest {};

TEST_F(TaggedTextRoundTripTest, FieldsThePaperLacksComeBack) {
  const std::string sample = ReadWholeFile(kSamples + "/letter.txt");
  const std::size_t list = sample.find("＠附件檔案");
  ASSERT_NE(list, std::string::npos);
  // One extra field among the paper's, one after them.
  std::string letter = sample.substr(0, list) + "＠承辦人\r\n科員　李小華\r\n＠聯絡電話\r\n" +
                       "02-1234-5678\r\n" + sample.substr(list);
  const std::string signature = "＠署名\r\n";
  letter.insert(letter.find(signature), "＠檔號\r\n115/0101\r\n");
  ASSERT_TRUE(WriteWholeFile(work / "letter.txt", letter));
  // The attachment is looked for beside the letter.
  ASSERT_TRUE(WriteWholeFile(work / "schedule.txt", ReadWholeFile(kSamples + "/schedule.txt")));

  const platform::test::ToolRun toDocument =
      Convert(work / "letter.txt", DOC_FILE_TEXT, work / "letter.qel", DOC_FILE_QEL);
  EXPECT_EQ(toDocument.status, 0) << Big5(toDocument.err).bytes;
  EXPECT_EQ(Big5(toDocument.err),
            Big5("注意: 公文用紙沒有這些欄位，其文字保留在文卷中，但不印在用紙上：檔號、承辦人、"
                 "聯絡電話\n"));

  const platform::test::ToolRun back =
      Convert(work / "letter.qel", DOC_FILE_QEL, work / "back.txt", DOC_FILE_TEXT);
  EXPECT_EQ(back.status, 0) << Big5(back.err).bytes;
  // A document file read again is no import: nothing more is said.
  EXPECT_EQ(Big5(back.err), Big5(""));
  // The paper's fields first, as the paper orders them; the others as the letter read them.
  std::vector<TaggedField> expected = TaggedFields(sample);
  expected.push_back({"檔號", "115/0101"});
  expected.push_back({"承辦人", "科員　李小華"});
  expected.push_back({"聯絡電話", "02-1234-5678"});
  EXPECT_EQ(TaggedFields(ReadWholeFile(work / "back.txt")), expected);
}

}  // namespace

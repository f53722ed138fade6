// Every reader of qeltrans handed less than a whole file (empty, cut short, without a part that
// every such file has): the conversion ends with 1, names the file and what is wrong, and
// writes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "batchconv/tests/TaggedTextFields.h"

namespace {

constexpr std::size_t kEdiRecordBytes = 256;

enum Format { kTaggedText = 1, kEdi = 2, kOfm = 3, kSgml = 4, kTaggedSgml = 8, kXml = 12 };

class DamagedFilesTest : public SampleLetterRunTest {
 protected:
  /// The sample letter written in the format.
  std::string Whole(int format) {
    const std::string out = work / ("whole." + std::to_string(format));
    const platform::test::ToolRun run = Convert(kSamples + "/letter.txt", kTaggedText, out, format);
    EXPECT_EQ(run.status, 0) << Big5(run.err).bytes;
    return ReadWholeFile(out);
  }
};

/// The bytes up to the start of the last occurrence of `mark`.
std::string Before(const std::string& bytes, const std::string& mark) {
  return bytes.substr(0, bytes.rfind(mark));
}

// The readers' own tests take each fault one by one; here each reader meets the faults a
// caller hands over most, through the program: a file that is empty, cut short, or that is
// no whole file of its kind.
TEST_F(DamagedFilesTest, EveryReaderRefusesLessThanAWholeFile) {
  const std::string edi = Whole(kEdi);
  const std::string ofm = Whole(kOfm);
  const std::string xml = Whole(kXml);
  ASSERT_EQ(edi.size() % kEdiRecordBytes, 0u);
  const std::size_t ediRecords = edi.size() / kEdiRecordBytes;
  const std::string sgml =
      "<!DOCTYPE 函 ZVSGML3.DTD >\r\n<主旨>檢送活動日程表，請查照。\r\n<說明>依計畫辦理。\r\n</函>";
  const std::string taggedSgml =
      "<主旨>\r\n檢送活動日程表，請查照。\r\n</主旨>\r\n<說明>\r\n依計畫辦理。\r\n</說明>\r\n";
  std::string undeclaredRoot = xml;
  for (const char* tag : {"<函>", "</函>"})
    undeclaredRoot.replace(undeclaredRoot.find(tag), std::strlen(tag),
                           std::string(tag).insert(std::strlen(tag) - 1, "件"));
  struct Case {
    const char* what;
    int format;
    std::string bytes;
    const char* says;  // after the file's name
  };
  const std::vector<Case> cases = {
      {"an empty EDI file", kEdi, "", "檔案是空的"},
      {"an EDI file without its OD01 record", kEdi, edi.substr(kEdiRecordBytes), "沒有 OD01 紀錄"},
      {"an EDI file cut at a record boundary", kEdi,
       edi.substr(0, (ediRecords - 1) * kEdiRecordBytes), "檔案不完整"},
      {"an OFM file cut at a field", kOfm, Before(ofm, "|#"), "檔案不完整"},
      {"an SGML file cut in half", kSgml, sgml.substr(0, sgml.size() / 2), "檔案不完整"},
      {"a tagged SGML file cut in half", kTaggedSgml, taggedSgml.substr(0, taggedSgml.size() / 2),
       "檔案不完整"},
      {"an XML file whose root its DTD does not declare", kXml, undeclaredRoot,
       "根元素 <函件> 不是檔案所指 DTD 中的元素"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string in = work / "來文 一.in";
    const std::string out = work / "out.txt";
    ASSERT_TRUE(WriteWholeFile(in, c.bytes));
    const platform::test::ToolRun run = Convert(in, c.format, out, kTaggedText);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("來文 一.in"), std::string::npos) << Big5(run.err).bytes;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << Big5(run.err).bytes;
    EXPECT_FALSE(platform::test::NativeExists(out));
  }
}

}  // namespace

// Documents of the DOS version: the probe of both forms, the tagged text each converter
// writes from the generator's fixtures (exchange/tests/data/dosdoc_gen.py), files that are
// short or name their fields badly, keyed files without a descrambler, and the import into a
// document through a private temporary file.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "docfile/QELFileData.h"
#include "exchange/DosDescrambler.h"
#include "exchange/DosDocument.h"
#include "exchange/DosLosses.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

// The generator's stand-in for the old program's scrambling.
class XorDescrambler : public DosDescrambler {
 public:
  bool CheckHeader(std::uint16_t key, std::uint16_t first, std::uint16_t second,
                   std::uint16_t check) const override {
    return check == (key ^ first ^ second);
  }
  bool CheckIdentification(std::uint16_t key, const std::uint8_t* text,
                           std::uint16_t check) const override {
    unsigned sum = key;
    for (int i = 0; i < 20; ++i) sum += text[i];
    return check == (sum & 0xFFFF);
  }
  std::uint16_t Unscramble(std::uint16_t key, std::uint16_t stored) const override {
    return static_cast<std::uint16_t>(stored ^ key);
  }
};

std::string Repeat(int n, const std::string& text) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

const std::string kDosHead = "＠\r\n檔名型態：中文\r\n";

class DosDocumentTest : public FontTablesFixture {
 protected:
  static void SetUpTestSuite() {
    fixtures = std::make_unique<platform::test::TempDir>();
    generated = platform::test::RunTool(
                    {"python3", std::string(ZV_SOURCE_DIR) + "/exchange/tests/data/dosdoc_gen.py",
                     fixtures->path()}) == 0;
  }
  static void TearDownTestSuite() { fixtures.reset(); }
  void SetUp() override {
    if (!generated) GTEST_SKIP() << "python3 could not write the fixtures";
    FontTablesFixture::SetUp();
    // Temporary files go to a directory of the test's own, to be looked into.
    ASSERT_TRUE(platform::test::SetEnv("TMPDIR", temp.path()));
    platform::ResetFileSystemCaches();
    ClearError();
  }

  static std::string Dos(const std::string& name) { return *fixtures / (name + ".dos"); }
  std::string Target() const { return converted / "doc.txt"; }
  std::string Converted() const { return platform::test::ReadWholeFile(Target()); }
  // The converted texts left in the private temporary directory (where a document keeps
  // files of its own as well).
  std::vector<std::string> TempFiles() const {
    std::vector<platform::FileInfo> entries;
    std::vector<std::string> names;
    if (platform::ListDirectory(platform::TempDirectory(), "dos*", entries)) {
      for (const auto& entry : entries) names.push_back(entry.name);
    }
    return names;
  }

  static inline std::unique_ptr<platform::test::TempDir> fixtures;
  static inline bool generated = false;
  platform::test::TempDir temp;
  platform::test::TempDir converted;
  XorDescrambler descrambler;
};

TEST_F(DosDocumentTest, TheProbeTellsTheForms) {
  const struct {
    const char* name;
    DosDocumentKind kind;
  } cases[] = {{"signed", kDosSigned},         {"signed-ff", kDosSigned}, {"signed-k", kDosSigned},
               {"signed-nomark", kDosForeign}, {"keyed", kDosKeyed},      {"other", kDosForeign},
               {"missing", kDosCannotOpen}};
  for (const auto& c : cases) {
    EXPECT_EQ(ProbeDosDocument(Dos(c.name).c_str()), c.kind) << c.name;
  }
}

TEST_F(DosDocumentTest, TheSignatureFormKeepsFieldsLinesAndPaperTitles) {
  ASSERT_TRUE(ConvertSignedDosDocument(Dos("signed").c_str(), Target().c_str())) << GetErrorText();
  // The first paper is found beside the document, the second at its stored path, the third
  // nowhere; 45 characters make lines of 31 and 14; a paragraph end makes an empty line.
  EXPECT_EQ(Converted(), kDosHead + "首頁用紙：首頁格式\r\n續頁用紙：續頁格式\r\n末頁用紙：\r\n" +
                             "＠主旨\r\n" + Repeat(31, "甲") + "\r\n" + Repeat(14, "甲") +
                             "\r\n＠說明\r\nA B\r\n\r\n乙 丙\r\n");
  // A name holding a control code keeps its characters, and the field its text; codes that
  // are no character are left out and counted; a name of nothing else leaves its field out.
  DosLosses losses;
  ASSERT_TRUE(ConvertSignedDosDocument(Dos("signed-badname").c_str(), Target().c_str(), &losses));
  EXPECT_EQ(Converted(), kDosHead + "首頁用紙：\r\n續頁用紙：\r\n末頁用紙：\r\n＠主\r\n甲\r\n" +
                             "＠說明\r\n乙丙\r\n");
  EXPECT_EQ(Big5(losses.Notice()),
            Big5("注意: DOS版文案卷中有不是 Big5 字元的碼，未讀入：欄位 主 的名稱中 1 個"
                 "（欄位及其文字已讀入）；欄位 說明 的文字中 2 個；1 個欄位的名稱全無可讀的字元，"
                 "這些欄位及其文字未讀入"));
}

TEST_F(DosDocumentTest, ASignatureFormThatIsShortOrMisnamedIsRefused) {
  for (const char* name : {"signed-short", "signed-negname", "signed-longname"}) {
    SCOPED_TRACE(name);
    ClearError();
    EXPECT_FALSE(ConvertSignedDosDocument(Dos(name).c_str(), Target().c_str()));
    EXPECT_EQ(Big5(GetErrorText()), Big5(Dos(name) + "：\n文案卷檔資料不正確，不予讀入"));
    EXPECT_TRUE(converted.List().empty());
  }
}

TEST_F(DosDocumentTest, TheKeyedFormKeepsMarksIndentationAndWrapping) {
  const std::string expected =
      kDosHead + "首頁用紙：\r\n續頁用紙：\r\n末頁用紙：\r\n" +
      // 頁碼 is dropped; a line end leaves an empty line.
      "＠主旨\r\n甲乙\r\n\r\n丙\r\n\r\n" +
      // Past column 72 the line wraps and the next starts indented.
      "＠說明\r\n~MSX~ME~TRY~TLW~TMV~JF" + std::string(51, 'Z') + "\r\n    ZZZ\r\n\r\n" +
      // A name whose second byte is below 0x40 is dropped; the fields after it are kept.
      "＠附註\r\n完\r\n\r\n";
  for (const char* name : {"keyed", "keyed-v170"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ConvertKeyedDosDocument(Dos(name).c_str(), Target().c_str(), &descrambler))
        << GetErrorText();
    EXPECT_EQ(Converted(), expected);
  }
}

TEST_F(DosDocumentTest, AKeyedFormThatCannotBeReadIsRefused) {
  const struct {
    const char* name;
    bool withDescrambler;
    const char* message;
  } cases[] = {{"keyed", false, kDosKeyedRefused},
               {"keyed-badcheck", true, ""},
               {"keyed-v174", true, ""},
               {"keyed-short", true, kDosFieldsUnreadable},
               {"keyed-longname", true, kDosFieldsUnreadable}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearError();
    EXPECT_FALSE(ConvertKeyedDosDocument(Dos(c.name).c_str(), Target().c_str(),
                                         c.withDescrambler ? &descrambler : nullptr));
    EXPECT_STREQ(GetErrorText(), c.message);
    EXPECT_TRUE(converted.List().empty());
  }
}

TEST_F(DosDocumentTest, TheImportReadsTheConvertedTextAndLeavesNoTemporaryFile) {
  std::vector<std::string> shown;
  const auto previous =
      platform::SetMessageBoxHook([&shown](std::string_view text, std::string_view, unsigned) {
        shown.emplace_back(text);
        return platform::IDOK;
      });
  QELFileData doc;
  EXPECT_FALSE(ImportDOSDocument(doc, Dos("missing").c_str()));
  EXPECT_FALSE(ImportDOSDocument(doc, Dos("other").c_str()));
  EXPECT_EQ(shown, (std::vector<std::string>{"找不到指定的文案卷檔",
                                             "不是ZavonDOS版公文製作產生之文案卷檔"}));
  EXPECT_FALSE(ImportDOSDocument(doc, Dos("keyed").c_str()));
  EXPECT_STREQ(GetErrorText(), kDosKeyedRefused);
  EXPECT_EQ(TempFiles(), std::vector<std::string>{});

  // Codes that are no character are named once the document is read.
  shown.clear();
  QELFileData badDoc;
  ASSERT_TRUE(ImportDOSDocument(badDoc, Dos("signed-badname").c_str())) << GetErrorText();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("欄位 說明 的文字中 2 個"), std::string::npos);
  char kept[256];
  badDoc.GetFixedText("主", kept, sizeof kept);
  EXPECT_STREQ(kept, "甲");

  ClearError();
  QELFileData signedDoc;
  ASSERT_TRUE(ImportDOSDocument(signedDoc, Dos("signed").c_str())) << GetErrorText();
  char text[256];
  signedDoc.GetFixedText("說明", text, sizeof text);
  EXPECT_STREQ(text, "A B\n乙 丙");
  QELFileData keyedDoc;
  ASSERT_TRUE(ImportDOSDocument(keyedDoc, Dos("keyed").c_str(), &descrambler)) << GetErrorText();
  keyedDoc.GetFixedText("附註", text, sizeof text);
  EXPECT_STREQ(text, "完\n");
  EXPECT_EQ(TempFiles(), std::vector<std::string>{});
  platform::SetMessageBoxHook(previous);
}

}  // namespace

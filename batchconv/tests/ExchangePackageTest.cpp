#include "dispatch/ExchangePackage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "batchconv/tests/PackageTestSupport.h"
#include "dispatch/ExchangeRoster.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/ImportXML.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/Clock.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"

namespace {

class ExchangePackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
    SetExportClock(9);
    doc.SetSystemPath(ShippedDataDir().c_str());
    SetFields(doc, {{"公文文別", "函"},
                    {"發文機關", "臺北市政府"},
                    {"發文密等", "普通"},
                    {"速別", "最速件"},
                    {"發文日期", "中華民國115年3月5日"},
                    {"發文字號", "府授文字第1150012345號"},
                    {"主旨", "主旨：請查照。\n第二行"},
                    {"檔號", "0990001\n0990002"},
                    {"落款", "市長　王大明"}});
  }
  void TearDown() override { platform::ResetTestClock(); }

  // An attachment whose file, in its own directory, holds `content`.
  AdditionalDoc* Attach(const char* description, const std::string& directory, const char* fileName,
                        const std::string& content) {
    const std::string path = directory + "/" + fileName;
    EXPECT_TRUE(WriteWholeFile(path, content));
    auto* attachment = new AdditionalDoc(doc.GetAttachments().GetFolder());
    EXPECT_TRUE(attachment->Assign(description, path.c_str(), true, true));
    EXPECT_TRUE(doc.GetAttachments().Append(attachment));
    return attachment;
  }
  bool Build(const std::string& recipients) {
    EXPECT_TRUE(WriteWholeFile(ListPath(), recipients));
    return BuildExchangePackage(doc, (out / "pkg.txt").c_str(), ListPath().c_str());
  }
  std::string ListPath() const { return lists / "list.txt"; }
  std::string Summary() { return ReadWholeFile(out / "pkg.lst"); }
  // The summary's lines from the one that begins with `from` up to the one that begins
  // with `to` (not included).
  std::string SummaryPart(const std::string& from, const std::string& to) {
    const std::string text = Summary();
    const std::size_t start = text.find("\r\n" + from);
    const std::size_t end = text.find("\r\n" + to, start + 2);
    if (start == std::string::npos || end == std::string::npos) return "<none>" + text;
    return text.substr(start + 2, end - start);
  }

  platform::test::TempDir out;
  platform::test::TempDir lists;
  platform::test::TempDir sources;
  QELFileData doc;
};

// Recipients before any section line are main recipients; a code of exactly ten bytes is an
// organisation's, a longer one holds the unit's code after its tenth byte.
const char* const kRecipients =
    "A123456789 甲機關 含附件\r\n"
    "x\r\n"
    "行文單位正本\r\n"
    "B1234567890123 乙&<機關>\r\n"
    "行文單位副本\r\n"
    "  C000000001\t丙機關\t含附件光碟\r\n";

TEST_F(ExchangePackageTest, WritesRostersExchangeFilesSummaryAndCopies) {
  platform::test::TempDir first;
  platform::test::TempDir second;
  // Document order: the picture, then two attachments of one name with other contents.
  Attach("照片", first.path(), "b.jpg", "jpg");
  Attach("公文", first.path(), "a.doc", "one");
  Attach("說明", second.path(), "a.doc", "two");
  // Already in the output directory: an unrelated a.doc, and a b.jpg equal to ours.
  ASSERT_TRUE(WriteWholeFile(out / "a.doc", "other"));
  ASSERT_TRUE(WriteWholeFile(out / "b.jpg", "jpg"));

  ASSERT_TRUE(Build(kRecipients)) << Big5(GetErrorText()).bytes;

  EXPECT_EQ(out.List(),
            (std::vector<std::string>{"a.doc", "a_1.doc", "a_2.doc", "b.jpg", "pkg-a.di",
                                      "pkg-au.di", "pkg-b.di", "pkg-bu.di", "pkg.lst"}));
  EXPECT_EQ(ReadWholeFile(out / "a.doc"), "other");
  EXPECT_EQ(ReadWholeFile(out / "a_1.doc"), "one");
  EXPECT_EQ(ReadWholeFile(out / "a_2.doc"), "two");
  EXPECT_EQ(Big5(ReadWholeFile(out / "pkg-au.di")),
            Big5("<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n"
                 "<!--   pkg-au.di   2026.03.05  -->\r\n"
                 "<!DOCTYPE 交換表單  SYSTEM \"Roster.dtd\">\r\n"
                 "<交換表單>\r\n"
                 "   <全銜>甲機關</全銜><機關代碼>A123456789</機關代碼>\r\n"
                 "   <全銜>丙機關</全銜><機關代碼>C000000001</機關代碼>\r\n"
                 "</交換表單>\r\n"));
  EXPECT_NE(ReadWholeFile(out / "pkg-bu.di")
                .find("   <單位名>乙&amp;&lt;機關&gt;</單位名><機關代碼>B123456789</機關代碼>"
                      "<單位代碼>0123</單位代碼>\r\n"),
            std::string::npos);
  // The exchange files name their rosters; only the one for attachments declares them,
  // by the names of the copies.
  const std::string withAttachments = ReadWholeFile(out / "pkg-a.di");
  EXPECT_NE(withAttachments.find("SYSTEM \"pkg-au.di\" NDATA DI"), std::string::npos);
  for (const char* copy : {"\"a_1.doc\"", "\"a_2.doc\"", "\"b.jpg\""}) {
    EXPECT_NE(withAttachments.find(copy), std::string::npos) << copy;
  }
  const std::string without = ReadWholeFile(out / "pkg-b.di");
  EXPECT_NE(without.find("SYSTEM \"pkg-bu.di\" NDATA DI"), std::string::npos);
  EXPECT_EQ(without.find(".doc\""), std::string::npos);
  for (const char* file : {"pkg-au.di", "pkg-bu.di", "pkg-a.di", "pkg-b.di"}) {
    EXPECT_TRUE(XmlChecks::Valid(out / file, ShippedDataDir())) << file;
  }

  EXPECT_EQ(Big5(Summary()), Big5("函\r\n"
                                  "普通\r\n"
                                  "最速件\r\n"
                                  "2026/03/05\r\n"
                                  "府授文\r\n"
                                  "1150012345\r\n"
                                  "請查照。\r\n"
                                  "3\r\n"
                                  "a_1.doc\r\n"
                                  "a_2.doc\r\n"
                                  "b.jpg\r\n"
                                  "檔號：0990001, 0990002\r\n"
                                  "決行層次：\r\n"
                                  "落款：市長　王大明\r\n"
                                  "電子交換屬性：紙本\r\n"
                                  "正本：\r\n"
                                  "交換：甲機關-附\r\n"
                                  "交換：乙&<機關>-無\r\n"
                                  "副本：\r\n"
                                  "交換：丙機關-附\r\n"));
  EXPECT_TRUE(DecodesAsCp950(out / "pkg.lst"));
  // The summary sorted a view: the document keeps its order.
  EXPECT_STREQ(doc.GetAttachments().GetAt(0)->GetDescription(), "照片");
}

TEST_F(ExchangePackageTest, OnlyCopyRecipientsWithoutAttachments) {
  ASSERT_TRUE(Build("行文單位副本\r\nC000000001 丙機關\r\n")) << Big5(GetErrorText()).bytes;
  EXPECT_EQ(out.List(), (std::vector<std::string>{"pkg-b.di", "pkg-bu.di", "pkg.lst"}));
  EXPECT_EQ(Big5(SummaryPart("請查照。", "檔號：")), Big5("請查照。\r\n0\r\n"));
  const std::string summary = Summary();
  EXPECT_EQ(Big5(summary.substr(summary.find("\r\n正本：") + 2)),
            Big5("正本：\r\n副本：\r\n交換：丙機關-無\r\n"));
  EXPECT_TRUE(XmlChecks::Valid(out / "pkg-bu.di", ShippedDataDir()));
  EXPECT_TRUE(XmlChecks::Valid(out / "pkg-b.di", ShippedDataDir()));
}

TEST_F(ExchangePackageTest, ExchangeCategoryLines) {
  struct Case {
    int category;
    int exchangeClass;
    int services;
    const char* deadline;
    const char* lines;
  };
  const Case cases[] = {
      {1, 0, 29, "", "電子交換屬性：紙本\r\n"},
      {2, 0, 29, "", "電子交換屬性：傳真\r\n"},
      {3, 0, 0x01 | 0x04, "", "電子交換屬性：電子交換\r\n1\r\n13\r\n"},
      {3, 1, 0, "", "電子交換屬性：電子交換\r\n2\r\n\r\n"},
      {3, 2, 0x1F, "115年3月31日", "電子交換屬性：電子交換\r\n3,115年3月31日\r\n12345\r\n"},
      {4, 0, 29, "", ""},
  };
  for (const Case& c : cases) {
    QELFileData::ExchangeSettings settings;
    settings.category = c.category;
    settings.exchangeClass = c.exchangeClass;
    settings.services = c.services;
    settings.deadline = c.deadline;
    doc.SetExchangeSettings(settings);
    ASSERT_TRUE(Build("A123456789 甲機關\r\n")) << c.category << Big5(GetErrorText()).bytes;
    EXPECT_EQ(Big5(SummaryPart("落款：", "正本：")),
              Big5(std::string("落款：市長　王大明\r\n") + c.lines))
        << c.category << " " << c.exchangeClass;
  }
}

// Every failure is reported with its reason and leaves no summary, not even an earlier one.
TEST_F(ExchangePackageTest, FailuresLeaveNoSummary) {
  struct Case {
    const char* name;
    const char* dateField;
    const char* attachment;  // a file name, or null
    bool sourceGone;         // the attachment's file is gone
    bool listExists;
    const char* error;  // the pending text, or null for any
  };
  const Case cases[] = {
      {"missing list", "中華民國115年3月5日", nullptr, false, false, nullptr},
      {"date without day", "中華民國115年3月", nullptr, false, true, "發文日期格式不正確"},
      {"empty date", "", nullptr, false, true, "發文日期格式不正確"},
      {"attachment named as the summary", "中華民國115年3月5日", "PKG.lst", false, true, nullptr},
      {"attachment file gone", "中華民國115年3月5日", "gone.doc", true, true, nullptr},
  };
  for (const Case& c : cases) {
    ClearError();
    doc.GetAttachments().DeleteAll();
    if (c.attachment != nullptr) Attach("清單", sources.path(), c.attachment, "mine");
    if (c.sourceGone) {
      ASSERT_TRUE(RemoveFile((sources / c.attachment).c_str(), false));
    }
    SetFields(doc, {{"發文日期", c.dateField}});
    ASSERT_TRUE(WriteWholeFile(out / "pkg.lst", "an earlier package\r\n"));
    ASSERT_TRUE(WriteWholeFile(ListPath(), "A123456789 甲機關 含附件\r\n"));
    const std::string list = c.listExists ? ListPath() : lists / "none.txt";
    EXPECT_FALSE(BuildExchangePackage(doc, (out / "pkg.txt").c_str(), list.c_str())) << c.name;
    EXPECT_TRUE(HasError()) << c.name;
    if (c.error != nullptr) {
      EXPECT_EQ(Big5(GetErrorText()), Big5(c.error)) << c.name;
    }
    // Nothing of the package stays, neither the earlier summary nor a roster of this run.
    EXPECT_EQ(out.List(), std::vector<std::string>{}) << c.name;
  }
}

// An attachment whose file name the exchange file cannot hold as it stands (a control byte,
// a "#" that would start a fragment) refuses the whole package before anything is written,
// naming the attachment; a name it can hold goes through, and the file is valid.
TEST_F(ExchangePackageTest, AttachmentNamesTheExchangeFileCannotHoldRefuseThePackage) {
  struct Case {
    const char* name;
    const char* file;
    bool written;
  };
  const Case cases[] = {
      {"start of heading",
       "a\x01"
       "b.txt",
       false},
      {"delete",
       "a\x7F"
       "b.txt",
       false},
      {"unit separator",
       "a\x1F"
       "b.txt",
       false},
      {"tab", "a\tb.txt", false},
      {"line end", "a\nb.txt", false},
      {"fragment", "a#b.txt", false},
      {"letters, digits, marks", "report-2_v1.0~.txt", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearError();
    doc.GetAttachments().DeleteAll();
    Attach("附件", sources.path(), c.file, "mine");
    platform::test::TempDir target;
    ASSERT_TRUE(WriteWholeFile(ListPath(), "A123456789 甲機關 含附件\r\n"));
    EXPECT_EQ(BuildExchangePackage(doc, (target / "pkg.txt").c_str(), ListPath().c_str()),
              c.written);
    if (c.written) {
      EXPECT_TRUE(XmlChecks::Valid(target / "pkg-a.di", ShippedDataDir()));
      continue;
    }
    EXPECT_EQ(target.List(), std::vector<std::string>{});
    EXPECT_NE(std::string(GetErrorText()).find(sources / c.file), std::string::npos)
        << Big5(GetErrorText()).bytes;
  }
}

// On a full disk (a small file system where this process may mount one, and a limit on the
// size of files) the attachment's copy cannot be made: the run is refused, and nothing it
// wrote stays, the roster written before the copy included.
TEST_F(ExchangePackageTest, AFullDiskLeavesNothingOfThePackage) {
  enum Outcome { kRemoved = 0, kWritten, kNoError, kLeftover, kNoLimit = 77 };
  Attach("附件", sources.path(), "large.bin", std::string(256 * 1024, 'x'));
  ASSERT_TRUE(WriteWholeFile(ListPath(), "A123456789 甲機關 含附件\r\n"));
  const auto buildOnAFullDisk = [&](bool tmpfs) {
    return platform::test::RunInChild([&]() -> int {
      const bool limited = tmpfs ? platform::test::MountSmallTmpfs(out.path(), 64 * 1024)
                                 : platform::test::LimitFileSize(64 * 1024);
      if (!limited) return kNoLimit;
      ClearError();
      if (BuildExchangePackage(doc, (out / "pkg.txt").c_str(), ListPath().c_str())) return kWritten;
      if (!HasError()) return kNoError;
      return out.List().empty() ? kRemoved : kLeftover;
    });
  };
  EXPECT_EQ(buildOnAFullDisk(false), kRemoved) << "file-size limit";
  const int onTmpfs = buildOnAFullDisk(true);
  if (onTmpfs == kNoLimit) GTEST_SKIP() << "no permission to mount a tmpfs here";
  EXPECT_EQ(onTmpfs, kRemoved) << "full tmpfs";
}

// The converter's rosters: each recipient by its code, under the converter's DTD name.
bool WriteRosterXml(const char* path, const std::vector<std::string>& names,
                    const std::vector<std::string>& codes) {
  std::vector<RosterEntry> entries;
  for (std::size_t i = 0; i < names.size(); ++i)
    entries.push_back(RosterEntryOfCode(names[i], codes[i]));
  return WriteRosterXml(path, entries, "Roster.dtd");
}

TEST(WriteRosterXmlTest, CodesAndEscapedTexts) {
  ClearError();
  SetExportClock(9);
  platform::test::TempDir out;
  const std::string path = out / "roster.di";
  ASSERT_TRUE(WriteRosterXml(path.c_str(), {"甲機關", "乙機關", "A&B<C>", ""},
                             {"1234567890", "12345678901", "X&Y", "ABCDEFGHIJKLMN"}));
  EXPECT_EQ(Big5(ReadWholeFile(path)),
            Big5("<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n"
                 "<!--   roster.di   2026.03.05  -->\r\n"
                 "<!DOCTYPE 交換表單  SYSTEM \"Roster.dtd\">\r\n"
                 "<交換表單>\r\n"
                 "   <全銜>甲機關</全銜><機關代碼>1234567890</機關代碼>\r\n"
                 "   <單位名>乙機關</單位名><機關代碼>1234567890</機關代碼>"
                 "<單位代碼>1</單位代碼>\r\n"
                 "   <全銜>A&amp;B&lt;C&gt;</全銜><機關代碼>X&amp;Y</機關代碼>\r\n"
                 "   <單位名></單位名><機關代碼>ABCDEFGHIJ</機關代碼><單位代碼>KLMN</單位代碼>\r\n"
                 "</交換表單>\r\n"));
  EXPECT_TRUE(XmlChecks::Valid(path, ShippedDataDir()));
  EXPECT_TRUE(DecodesAsCp950(path));
  // Read back through the shipped field map: one recipient a line, the codes in brackets.
  QELFileData back;
  back.SetSystemPath(ShippedDataDir().c_str());
  ASSERT_TRUE(ImportXML(back, path.c_str())) << Big5(GetErrorText()).bytes;
  char names[256];
  back.GetFixedText("名單", names, sizeof names);
  EXPECT_EQ(Big5(names), Big5("甲機關[1234567890]\n乙機關[1234567890](1)\n"
                              "A&B<C>[X&Y][ABCDEFGHIJ](KLMN)"));
  // A name that would end the comment early.
  const std::string dashes = out / "a--b.di";
  ASSERT_TRUE(WriteRosterXml(dashes.c_str(), {"甲"}, {"1"}));
  EXPECT_NE(ReadWholeFile(dashes).find("<!--   a- -b.di   2026.03.05  -->"), std::string::npos);
  EXPECT_TRUE(XmlChecks::Valid(dashes, ShippedDataDir()));
  // A roster that cannot be written whole is not written at all.
  EXPECT_FALSE(WriteRosterXml((out / "none/roster.di").c_str(), {"甲"}, {"1"}));
  EXPECT_TRUE(HasError());
  platform::ResetTestClock();
}

}  // namespace

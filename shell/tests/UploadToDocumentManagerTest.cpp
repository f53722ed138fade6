// The uploads through the outside send program over a manager's selection: what the program
// is given, and the all-or-nothing stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Settings.h"
#include "docfile/DocCatalogue.h"
#include "docfile/ExchangeHooks.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/WarningCapture.h"
#include "exchange/InstallExchangeHooks.h"
#include "shell/QELManagerCore.h"
#include "shell/UploadToDocumentManager.h"
#include "shell/tests/ManagerDocuments.h"
#include "shell/tests/SendProgramStandIn.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

class UploadToDocumentManagerTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));  // "函" is a letter, with an XML form
    previous = SetExportEdiHook(nullptr);
    InstallExchangeHooks();
    // The send program lies in LOCAL_PATH; it keeps its words and a copy of the list.
    ASSERT_TRUE(platform::MakeDirectory(dir / "local"));
    ASSERT_TRUE(sendtest::WriteSendProgramStandIn(dir / "local/olsend", dir.path()));
    ASSERT_TRUE(SetSetting("ZVQEL", "LOCAL_PATH", (dir / "local").c_str()));
    ASSERT_TRUE(platform::MakeDirectory(dir / "share"));
    ASSERT_TRUE(SetSetting("FTP_EXE", "FTP_USER_PATH", (dir / "share").c_str()));
  }
  void TearDown() override { SetExportEdiHook(previous); }

  void MakeLetter(const std::string& file, const std::string& title, const std::string& number) {
    MakeOne({.file = file,
             .title = title,
             .fields = {{"公文文別", "函"},
                        {"發文字號", "府授字第" + number + "號"},
                        {"發文日期", "中華民國92年5月1日"},
                        {"主旨", std::string(30000, 'x')},
                        {"正本", "臺北市政府"}}});
  }
  /// Up to 30 s: the send program starts in the background, slowly on a loaded machine.
  void WaitForList() {
    for (int i = 0; i < 3000 && !platform::test::NativeExists(dir / "list"); ++i) usleep(10000);
  }
  /// The list's lines, CR LF cut.
  Texts ListLines() {
    Texts lines;
    std::string text = platform::test::ReadWholeFile(dir / "list");
    for (std::size_t end; (end = text.find("\r\n")) != std::string::npos; text.erase(0, end + 2))
      lines.push_back(text.substr(0, end));
    return lines;
  }

  ExportEdiHook previous = nullptr;
};

TEST_F(UploadToDocumentManagerTest, PartsAndXmlFilesHandedToTheSendProgram) {
  MakeLetter("a.qel", "甲", "123");
  MakeLetter("b.qel", "乙", "1/24");
  QELManagerCore manager(Docs().c_str(), "", ZV_BIN_DIR, "A001", "qel");
  WarningCapture warnings;
  ASSERT_TRUE(UploadToDocumentManager(manager, {"甲", "乙"}));
  WaitForList();
  // A number that would leave the share names no XML file; the upload goes on.
  EXPECT_EQ(std::vector<Big5>(warnings.texts.begin(), warnings.texts.end()),
            std::vector<Big5>({"傳遞資訊檔[乙]無法產生"}));
  EXPECT_TRUE(platform::test::NativeExists(dir / "share/123.di"));
  const Texts lines = ListLines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::stoul(lines[0]), lines.size() - 1);
  EXPECT_EQ(Big5(lines[2].substr(0, 6)), Big5("1甲 1/"));  // a long subject: several pieces
  EXPECT_EQ(Big5(lines.back().substr(0, 3)), Big5("1乙"));
  const std::string run = lines[1].substr(0, lines[1].rfind('/'));
  EXPECT_EQ(run.substr(0, (dir / "tmp/").size()), dir / "tmp/");  // its own directory
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "args"),
            dir / "local/gdsend.dat\n" + run + "/gdsend.lst\n");
}

TEST_F(UploadToDocumentManagerTest, AFailureStopsTheRunAndDeletesItsParts) {
  MakeLetter("a.qel", "甲", "123");
  ASSERT_TRUE(WriteWholeFile(Doc("bad.qel"), "no document"));
  QELManagerCore manager(Docs().c_str(), "", ZV_BIN_DIR, "A001", "qel");
  manager.SetUseInternalName(false);
  WarningCapture warnings;
  EXPECT_FALSE(UploadToDocumentManager(manager, {"a.qel", "bad.qel"}));
  EXPECT_EQ(Big5(warnings.texts.back()), Big5("無法載入文卷：bad.qel"));
  // A reply whose record cannot be written stops the reply upload the same way.
  MakeOne({.file = "r.qel", .title = "答", .kind = 1});
  EXPECT_FALSE(UploadReplies(manager, {"r.qel"}));
  EXPECT_EQ(Big5(warnings.texts.back()), Big5("禁止上傳文卷：r.qel"));
  EXPECT_FALSE(platform::test::NativeExists(dir / "list"));
  for (const std::string& run : Names("tmp", "*.run")) EXPECT_EQ(Names("tmp/" + run), Texts{});
}

}  // namespace

// The recipient lists of a run: the sources by kind and place, groups and unknown names,
// the companion unit file run twice, a source that cannot be read, dialogs 260 and 273; the
// copy and file holders; and the recipient list on its paper, through a real printing
// system and as page images, with the warnings of a paper that does not serve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/ui/PercentageWindow.h"
#include "dialogs/ui/MultiSourceAddDoc.h"
#include "dialogs/ui/MultiSourceOrigin.h"
#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/tests/PeerTestSupport.h"
#include "docfile/QELFileData.h"
#include "editor/ui/tests/DrawnLetter.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/print/PrinterCatalogue.h"
#include "render/ImageFormats.h"
#include "render/PrinterTable.h"
#include "testsupport/CupsQueue.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

using Texts = std::vector<std::string>;

class QelEditViewRecipientsTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    for (const int id : {int(MultiSourceOrigin::IDD_MULTI_SOURCE_ORIGIN),
                         int(MultiSourceAddDoc::IDD_MULTI_SOURCE_ADD_DOC),
                         int(PercentageWindow::IDD_PERCENTAGE_WINDOW)}) {
      dialogtest::RegisterDialog(id);
    }
  }

  void OpenLetter(const std::vector<std::string>& sources) {
    OpenView(SampleLetterRequest());
    QELFileData& document = view->GetDocument();
    ASSERT_TRUE(document.SetFieldText(B5("行文單位正本").c_str(),
                                      B5("甲機關、乙機關（含附件，請查照）").c_str()));
    for (const std::string& source : sources)
      ASSERT_TRUE(document.GetMultiSources().Add(B5(source).c_str()));
  }

  void Answer260(bool ok) {
    ExpectDialog(MultiSourceOrigin::IDD_MULTI_SOURCE_ORIGIN, [ok](platform::TDialog& dialog) {
      dialogtest::Click(dialog, ok ? platform::IDOK : platform::IDCANCEL);
    });
  }

  static Texts Utf8(StringList& list) {
    Texts texts;
    for (std::int32_t i = 0; const char* text = list.GetAt(i); ++i)
      texts.push_back(platform::Big5ToUtf8(text));
    return texts;
  }
};

TEST_F(QelEditViewRecipientsTest, SourcesByKindAndPlaceWithTheirGroupsAndUnits) {
  const std::string names = temp / "names.txt";
  ASSERT_TRUE(WriteWholeFile(names, B5("戊機關\r\n己機關\r\n")));
  // A short line and a unit listed twice: only named units not listed yet join.
  ASSERT_TRUE(WriteWholeFile(temp / "names.csv",
                             B5("戊機關,300,戊市戊路3號\r\nab\r\n戊機關,301,別處\r\n")));
  OpenLetter({"文字欄：受文者", "文字欄：行文單位正本", "文字欄：受文者", "群組欄：丁群組",
              "文字檔：" + platform::Big5ToUtf8(names),
              "文字檔：" + std::string(temp / "none.txt")});
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Answer260(true);
    ExpectMessageBox(B5("無法開啟檔案"), platform::IDOK);
    ASSERT_TRUE(view->BuildRecipientLists(false));
    PrintRunState& state = view->GetPrintRun();
    EXPECT_EQ(Utf8(state.principal), (Texts{"    0 示範縣立第一國民中學", "    0 甲機關",
                                            "    0 乙機關（含附件，請查照）"}));
    EXPECT_EQ(Utf8(state.secondary), (Texts{"    1 示範縣立第一國民中學", "    1 丁群組",
                                            "    1 戊機關", "    1 己機關"}));
    EXPECT_EQ(Utf8(view->GetDocument().GetMultiTargetFields()),
              (Texts{"戊機關", "300", "戊市戊路3號"}));
    EXPECT_EQ(platform::Big5ToUtf8(view->FindUnitAddress(B5("戊機關"))), "戊市戊路3號");
  }
  Answer260(false);
  ExpectMessageBox(B5("無法開啟檔案"), platform::IDOK);
  EXPECT_FALSE(view->BuildRecipientLists(false)) << "Cancel in 260";
}

// A dispatch of an exchanged document with attachments offers the principal recipients with
// them and the secondary ones without, as names; Cancel in 273 is no list.
TEST_F(QelEditViewRecipientsTest, ADispatchSaysWhoReceivesTheAttachments) {
  OpenLetter({"文字欄：正本", "文字欄：副本"});
  QELFileData& document = view->GetDocument();
  ASSERT_GT(document.GetAttachments().GetCount(), 0) << "the letter's schedule";
  QELFileData::ExchangeSettings exchange = document.GetExchangeSettings();
  exchange.category = 3;
  document.SetExchangeSettings(exchange);
  view->RecheckExchangeAsk();
  for (const bool ok : {true, false}) {
    Answer260(true);
    ExpectDialog(MultiSourceAddDoc::IDD_MULTI_SOURCE_ADD_DOC, [ok](platform::TDialog& dialog) {
      dialogtest::Click(dialog, ok ? platform::IDOK : platform::IDCANCEL);
    });
    EXPECT_EQ(view->BuildRecipientLists(true), ok);
  }
  Answer260(true);
  ExpectDialog(MultiSourceAddDoc::IDD_MULTI_SOURCE_ADD_DOC,
               [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  ASSERT_TRUE(view->BuildRecipientLists(true));
  PrintRunState& run = view->GetPrintRun();
  EXPECT_EQ(Utf8(run.namesWithAttachments),
            (Texts{"示範縣立第一國民中學", "示範縣立第二國民中學"}));
  EXPECT_EQ(Utf8(run.namesWithoutAttachments),
            (Texts{"示範縣政府秘書處", "示範縣政府教育處學務科"}));
}

TEST_F(QelEditViewRecipientsTest, NoRecipientsIsNoList) {
  OpenLetter({"文字欄：沒有這欄"});
  Answer260(true);
  EXPECT_FALSE(view->BuildRecipientLists(false));
}

// A group source asks the address book (the outside peer) for its members; a name it does not
// know stays as written.
class RecipientsFromTheAddressBookTest : public QelEditViewRecipientsTest {
 protected:
  void SetUp() override {
    QelEditViewRecipientsTest::SetUp();
    peertest::InstallPeers(temp / "windows");
    // The peer starts and answers in real time: on the view's frozen clock the wait for it
    // would be over before python is up.
    platform::ResetTestClock();
  }
};

TEST_F(RecipientsFromTheAddressBookTest, AGroupSourceListsTheGroupsMembers) {
  OpenLetter({"群組欄：各縣市政府", "文字欄：行文單位正本", "群組欄：丁群組"});
  Answer260(true);
  ASSERT_TRUE(view->BuildRecipientLists(false));
  PrintRunState& run = view->GetPrintRun();
  EXPECT_EQ(Utf8(run.principal), (Texts{"    0 臺北市政府", "    0 新北市政府", "    0 桃園市政府",
                                        "    0 甲機關", "    0 乙機關（含附件，請查照）"}));
  EXPECT_EQ(Utf8(run.secondary), (Texts{"    1 丁群組"}));
}

TEST_F(QelEditViewRecipientsTest, CopyAndFileHoldersFromTheirFields) {
  OpenLetter({});
  QELFileData& document = view->GetDocument();
  ASSERT_TRUE(document.SetFieldText(B5("抄件").c_str(), B5("人事室、會計室（影本）").c_str()));
  ASSERT_TRUE(document.SetFieldText(B5("存卷").c_str(), B5("檔案室").c_str()));
  view->SetPrintOptions(1, 1, -1, 1, 0, 0, 0, 7, 1, 0);
  ASSERT_TRUE(view->LoadCopyAndFileRecipients());
  PrintRunState& run = view->GetPrintRun();
  EXPECT_EQ(Utf8(run.copyHolders), (Texts{"人事室", "會計室（影本）"}));
  EXPECT_EQ(Utf8(run.fileHolders), (Texts{"檔案室"}));
  char kept[80] = {};
  ASSERT_TRUE(GetSetting("Origin1", "no0", kept, sizeof kept));
  EXPECT_EQ(platform::Big5ToUtf8(kept), "檔案室");
}

// --- the list on paper -------------------------------------------------------------------------

class RecipientListPrintTest : public QelEditViewRecipientsTest {
 protected:
  void SetUp() override {
    QelEditViewRecipientsTest::SetUp();
    ASSERT_TRUE(SaveListPaper(paperDirectory + "/list.qrn", B5("名單用紙").c_str()));
    LoadImageFormats(nullptr);
  }

  /// The letter in a print run that printed `count` recipients, listed on the list paper.
  void PrintedRun(int count, const char* paper) {
    OpenLetter({});
    PrintRunState& run = view->GetPrintRun();
    run.listPaperName = B5(paper);
    for (int i = 1; i <= count; ++i)
      ASSERT_TRUE(run.printedList.Add(B5("第" + std::to_string(i) + "機關").c_str()));
  }

  CostomObjList units;
};

TEST_F(RecipientListPrintTest, APaperThatDoesNotServeGivesItsWarningAndPrintsNothing) {
  struct Case {
    const char* paper;
    const char* warning;
  };
  for (const Case c : {Case{"沒有這用紙", "行文名單使用的公文用紙無法載入"},
                       Case{"示範函用紙", "行文名單使用的公文用紙中，沒有本文欄位"}}) {
    SCOPED_TRACE(c.paper);
    PrintedRun(2, c.paper);
    PrintRunState& run = view->GetPrintRun();
    run.outputType = PrintRunState::kMonochromeImages;
    run.outputPath = temp / "list.bmp";
    ExpectMessageBox(B5(c.warning), platform::IDOK);
    view->PrintRecipientList(units);
    EXPECT_FALSE(FileExists(run.outputPath.c_str()));
    delete view;
    view = nullptr;
  }
}

TEST_F(RecipientListPrintTest, ALongListWritesOneImagePerPage) {
  if (!platform::test::OnPath("identify")) GTEST_SKIP() << "ImageMagick identify is missing";
  PrintedRun(30, "名單用紙");
  PrintRunState& run = view->GetPrintRun();
  run.outputType = PrintRunState::kMonochromeImages;
  run.outputFormat = 1;  // BMP
  run.imageDpi = 50;
  run.outputPath = temp / "list.bmp";
  view->PrintRecipientList(units);
  EXPECT_FALSE(run.finished);
  const std::string first = temp / "list0.bmp";
  const std::string second = temp / "list0-2.bmp";
  for (const std::string& path : {first, second}) {
    SCOPED_TRACE(path);
    const platform::test::ToolRun identify =
        platform::test::RunToolCapturing({"/usr/bin/env", "identify", "-format", "%m %w", path});
    EXPECT_EQ(identify.status, 0) << identify.err;
    EXPECT_EQ(identify.out.substr(0, 3), "BMP");
  }
  EXPECT_FALSE(FileExists((temp / "list0-3.bmp").c_str()));
}

TEST_F(RecipientListPrintTest, PdftotextReadsTheNamesUnderTheCopiedHeading) {
  using platform::test::CupsQueue;
  if (const std::string missing = RealQueueMissing(); !missing.empty()) GTEST_SKIP() << missing;
  platform::test::TempDir cupsDirectory;
  CupsQueue cups(cupsDirectory);
  ASSERT_TRUE(cups.Started());
  UseThePrintingSystem();
  PrintedRun(3, "名單用紙");
  view->PrintRecipientList(units);
  EXPECT_FALSE(view->GetPrintRun().finished);
  ASSERT_TRUE(cups.AwaitJob()) << cups.Log();
  const std::string text = temp / "list.txt";
  ASSERT_EQ(platform::test::RunTool({"pdftotext", "-layout", cups.Printed(), text}), 0);
  // pdftotext spaces the characters of a line apart.
  std::string printed = ReadWholeFile(text);
  std::erase(printed, ' ');
  std::size_t at = 0;
  for (const char* expected : {"示範縣政府", "中華民國115年3月5日府教學字第1150001234號", "1",
                               "第1機關\n", "第2機關\n", "第3機關\n"}) {
    const std::size_t found = printed.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << " in\n" << printed;
    at = found;
  }
}

// The exchange list names the exchanged units apart from the others, "＊" before those that
// receive the attachments (by name, or for the others by their third name), and the copy
// holders with the others.
TEST_F(RecipientListPrintTest, TheExchangeListSplitsExchangedUnitsFromTheOthers) {
  OpenLetter({});
  QELFileData& document = view->GetDocument();
  ASSERT_NE(document.GetField(B5("加印電子交換名單").c_str()), nullptr);
  PrintRunState& run = view->GetPrintRun();
  for (const char* line : {"    0 甲機關", "    0 乙機關（含附件）"})
    ASSERT_TRUE(run.principal.Add(B5(line).c_str()));
  for (const char* line : {"    1 丙機關", "    1 丁機關"})
    ASSERT_TRUE(run.secondary.Add(B5(line).c_str()));
  for (const char* name : {"甲機關", "乙機關（含附件）"})
    ASSERT_TRUE(run.namesWithAttachments.Add(B5(name).c_str()));
  ASSERT_TRUE(run.copyHolders.Add(B5("人事室").c_str()));
  const struct {
    const char* name;
    const char* third;
    int method;
  } records[] = {{"甲機關", "甲機關", CostomObj::kExchange},
                 {"乙機關", "乙機關（含附件）", CostomObj::kPaper},
                 {"丙機關", "丙機關", CostomObj::kExchange},
                 {"丁機關", "丁機關", CostomObj::kEmail},
                 {"戊機關", "戊機關", CostomObj::kExchange}};  // in neither list
  for (const auto& r : records) {
    CostomObj unit;
    SetField(unit.name, B5(r.name).c_str());
    SetField(unit.secondName, B5(r.name).c_str());
    SetField(unit.thirdName, B5(r.third).c_str());
    unit.transferMethod = r.method;
    ASSERT_TRUE(units.AddCopy(&unit));
  }
  run.outputType = PrintRunState::kMonochromeImages;
  run.outputFormat = 1;  // BMP
  run.imageDpi = 30;
  run.outputPath = temp / "exchange.bmp";
  view->PrintExchangeList(units);
  EXPECT_EQ(platform::Big5ToUtf8(FieldText("加印電子交換名單")),
            "電子交換受文單位：︵＊者表示有附件︶\n正本：＊甲機關\n副本：丙機關\n"
            "非電子交換受文單位：︵＊者表示有附件︶\n正本：＊乙機關、人事室\n副本：丁機關\n");
  EXPECT_TRUE(FileExists(run.outputPath.c_str())) << "the document printed as the list";
}

}  // namespace
}  // namespace editor_test

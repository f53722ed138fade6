// Printing per recipient (1131) and electronic dispatch (1133) from the document view, all
// dialogs answered: the copies each recipient gets, the package in the send directory with
// its rosters and lists checked by tools nobody here wrote, the paper of the units that
// receive paper, and the refusals that leave no file behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/ui/PercentageWindow.h"
#include "dialogs/ui/MultiSourceAddDoc.h"
#include "dialogs/ui/MultiSourceOrigin.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/ui/CS_QELMultiOptionSelector.h"
#include "dispatch/ui/SendQELTypeSelector.h"
#include "docfile/QELFileData.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterCatalogue.h"
#include "render/PrintJobManager.h"
#include "render/PrinterTable.h"
#include "render/tests/PrintFixture.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

using Texts = std::vector<std::string>;

class DispatchViewTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    for (const int id :
         {int(QELPrintOptionSelector::IDD_PRINT_OPTIONS),
          int(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS),
          int(CS_QELMultiOptionSelector::IDD_CS_QEL_MULTI_OPTION),
          int(MultiSourceOrigin::IDD_MULTI_SOURCE_ORIGIN),
          int(MultiSourceAddDoc::IDD_MULTI_SOURCE_ADD_DOC), int(SendQELTypeSelector::IDD_SEND_TYPE),
          int(PercentageWindow::IDD_PERCENTAGE_WINDOW)}) {
      dialogtest::RegisterDialog(id);
    }
    auto fake = std::make_unique<platform::FakeCatalogue>();
    printers = fake.get();
    printers->AddQueue("office", print_test::OfficeCaps(4));
    printers->SetDefault("office");
    platform::SetPrinterCatalogue(std::move(fake));
    ResetPrinterTable();
    ResetPrintQueue();
    // The XML writer's field map and document type definitions, the letter's attachment.
    const std::string shipped = std::string(ZV_SOURCE_DIR) + "/data";
    for (const char* name :
         {"dtddi.nam", "91_1.dtd", "91_2.dtd", "91_3.dtd", "91_4.dtd", "91_5.dtd", "91_6.dtd",
          "91_7.dtd", "91_8.dtd", "91_9.dtd", "91_A.dtd", "91_B.dtd", "91_Roster.dtd"}) {
      ASSERT_TRUE(
          CopyFileTo((shipped + "/" + name).c_str(), (systemDirectory + "/" + name).c_str()))
          << name;
    }
    ASSERT_TRUE(CopyFileTo(SamplePath("schedule.txt").c_str(), (temp / "schedule.txt").c_str()));
    // The send directory named by dax.ini; no address-book program to ask.
    ASSERT_TRUE(MakeDirectory(send.c_str()));
    ASSERT_TRUE(WriteWholeFile(temp / "windows/zvodmail.ini",
                               "[SETUP]\nAddressBookProgram=" + (temp / "none.exe") + "\n"));
    ASSERT_TRUE(WriteWholeFile(temp / "windows/dax.ini", "[dax]\nFilePath=" + send + "\n"));
    LoadMailSettings();
    // Dialog 276 offers the list, the copies and no paper at all unless told otherwise.
    for (const char* key : {"OP_MULTI_NAME", "OP_NO_PRINT", "OP_PRINT_COPY", "OP_SECURITY_BITMAP"})
      Set("ZVQEL", key, "0");
  }

  void TearDown() override {
    EditViewTest::TearDown();
    ASSERT_TRUE(WriteWholeFile(temp / "windows/zvodmail.ini", ""));
    LoadMailSettings();
  }

  /// The letter with 甲 and 乙 as principal and 丙 as secondary recipients, the sources
  /// being the two recipient fields; exchanged electronically when `exchange`.
  void OpenLetter(bool exchange) {
    OpenView(SampleLetterRequest());
    QELFileData& document = view->GetDocument();
    ASSERT_TRUE(document.SetFieldText(B5("正本").c_str(), B5("甲機關、乙機關").c_str()));
    ASSERT_TRUE(document.SetFieldText(B5("副本").c_str(), B5("丙機關").c_str()));
    document.GetMultiSources().DeleteAll();
    for (const char* source : {"文字欄：正本", "文字欄：副本"})
      ASSERT_TRUE(document.GetMultiSources().Add(B5(source).c_str()));
    if (!exchange) return;
    QELFileData::ExchangeSettings settings = document.GetExchangeSettings();
    settings.category = 3;
    settings.services = 5;
    document.SetExchangeSettings(settings);
    view->RecheckExchangeAsk();
  }

  void Ok(int id) {
    ExpectDialog(id, [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  }
  /// The options, target field and recipient dialogs of a run, each accepted.
  void AcceptRecipients(int optionsDialog, bool attachments) {
    Ok(optionsDialog);
    Ok(CS_QELMultiOptionSelector::IDD_CS_QEL_MULTI_OPTION);
    Ok(MultiSourceOrigin::IDD_MULTI_SOURCE_ORIGIN);
    if (attachments) Ok(MultiSourceAddDoc::IDD_MULTI_SOURCE_ADD_DOC);
  }
  /// Dialog 265: each unit by name gets its transfer method, kind and codes; `ok` or Cancel.
  void ChooseMethods(std::vector<std::pair<std::string, int>> methods, bool ok = true) {
    ExpectDialog(SendQELTypeSelector::IDD_SEND_TYPE, [this, methods, ok](platform::TDialog& d) {
      CostomObjList* units = view->GetDispatchUnits();
      ASSERT_NE(units, nullptr);
      for (const auto& [name, method] : methods) {
        CostomObj* unit = units->FindByName(B5(name).c_str());
        ASSERT_NE(unit, nullptr) << name;
        unit->transferMethod = method;
        unit->kind = CostomObj::kAgency;
        SetField(unit->agencyCode, "3760000000");
        SetField(unit->email, "unit@example.tw");
      }
      dialogtest::Click(d, ok ? platform::IDOK : platform::IDCANCEL);
    });
  }

  Texts SendFiles() {
    StringList files;
    ListFiles(send.c_str(), "*", files);
    Texts names;
    for (std::int32_t i = 0; const char* name = files.GetAt(i); ++i) names.emplace_back(name);
    std::sort(names.begin(), names.end());
    return names;
  }

  platform::FakeCatalogue* printers = nullptr;
  std::string send = temp / "send";
};

// Two recipients and three copies: with AutoDispatch each copy is a job of its own, without
// it each recipient is one job of three device copies.
TEST_F(DispatchViewTest, EachRecipientPrintsItsCopies) {
  for (const bool autoDispatch : {true, false}) {
    SCOPED_TRACE(autoDispatch);
    Set("ZVQEL", "AutoDispatch", autoDispatch ? "1" : "0");
    OpenLetter(false);
    view->GetDocument().GetMultiSources().DeleteAt(1);
    PrintRunState& run = view->GetPrintRun();
    run.distributionKind = 1;
    run.copies = 3;
    const std::size_t before = printers->Jobs().size();
    AcceptRecipients(QELPrintOptionSelector::IDD_PRINT_OPTIONS, false);
    view->PrintAndDispatch(0);
    EXPECT_FALSE(run.active);
    std::vector<std::string> copies;
    for (std::size_t i = before; i < printers->Jobs().size(); ++i) {
      for (const platform::PrintOption& option : printers->Jobs()[i].options)
        if (option.name == "copies") copies.push_back(option.value);
    }
    EXPECT_EQ(copies, autoDispatch ? Texts(6, "1") : Texts(2, "3"));
    EXPECT_EQ(platform::Big5ToUtf8(FieldText("受文者")), "示範縣立第一國民中學")
        << "the document given back";
    delete view;
    view = nullptr;
  }
}

// 甲 by exchange, 乙 by e-mail, 丙 on paper: the package holds the document, 甲's roster and
// XML file, 乙's own XML file and the list; only 丙 prints.
TEST_F(DispatchViewTest, ADispatchWritesThePackageAndPrintsThePaperUnit) {
  OpenLetter(true);
  view->GetPrintRun().distributionKind = 1;
  AcceptRecipients(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS, true);
  ChooseMethods({{"甲機關", CostomObj::kExchange},
                 {"乙機關", CostomObj::kEmail},
                 {"丙機關", CostomObj::kPaper}});
  const std::size_t before = printers->Jobs().size();
  view->CmElectronicDispatch();
  EXPECT_EQ(SendFiles(), (Texts{"1150001234-0.di", "1150001234-a.di", "1150001234-a.sw",
                                "1150001234.lst", "1150001234.qel", "schedule.txt"}));
  EXPECT_EQ(printers->Jobs().size(), before + 1) << "丙's paper alone";
  const std::string list = ReadWholeFile(send + "/1150001234.lst");
  EXPECT_EQ(platform::Big5ToUtf8(list),
            "函\r\n普通\r\n普通件\r\n2026/03/05\r\n府教學\r\n1150001234\r\n"
            "檢送本縣閱讀推廣活動日程表一份，請查照。\r\n1\r\nschedule.txt\r\n檔號：\r\n"
            "決行層次：\r\n落款：\r\n電子交換屬性：電子交換\r\n1\r\n13\r\n"
            "正本：\r\n交換：甲機關-附\r\n信箱：乙機關-附\r\n副本：\r\n紙本：丙機關-無\r\n");
  EXPECT_EQ(platform::test::RunTool({"iconv", "-f", "CP950", "-t", "UTF-8", "-o", "/dev/null",
                                     send + "/1150001234.lst"}),
            0);
  for (const char* xml : {"1150001234-a.sw", "1150001234-a.di", "1150001234-0.di"})
    EXPECT_TRUE(XmlChecks::Valid(send + "/" + xml, systemDirectory)) << xml;
  EXPECT_NE(ReadWholeFile(send + "/1150001234-a.sw").find(B5("<全銜>甲機關</全銜>")),
            std::string::npos);
  EXPECT_FALSE(view->GetPrintRun().active);
}

// Refusals: each says why and leaves the send directory empty.
TEST_F(DispatchViewTest, ARefusedDispatchLeavesNoFile) {
  struct Case {
    const char* name;
    const char* issue;  ///< 發文字號
    const char* date;   ///< 發文日期
    bool cancel265;
    const char* message;
  };
  const Case cases[] = {
      {"an issue number that names a file elsewhere", "府教學字第../x號", nullptr, false,
       "傳遞資訊檔["},
      {"a date that does not read", nullptr, "中華民國115年", false, "發文日期格式不正確"},
      {"265 cancelled", nullptr, nullptr, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLetter(true);
    QELFileData& document = view->GetDocument();
    if (c.issue != nullptr) {
      ASSERT_TRUE(document.SetFieldText(B5("發文字號").c_str(), B5(c.issue).c_str()));
    }
    if (c.date != nullptr) {
      ASSERT_TRUE(document.SetFieldText(B5("發文日期").c_str(), B5(c.date).c_str()));
    }
    view->GetPrintRun().distributionKind = 1;
    AcceptRecipients(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS, true);
    ChooseMethods({{"甲機關", CostomObj::kExchange}, {"乙機關", CostomObj::kEmail}}, !c.cancel265);
    if (c.message != nullptr) ExpectMessageBox(B5(c.message), platform::IDOK);
    const std::size_t before = printers->Jobs().size();
    view->CmElectronicDispatch();
    EXPECT_EQ(SendFiles(), Texts{});
    EXPECT_EQ(printers->Jobs().size(), before);
    bool useMain = false;
    StringList principal, secondary;
    static_cast<void>(document.GetDistribution(useMain, principal, secondary));
    if (c.message != nullptr) {
      EXPECT_EQ(principal.GetCount(), 0) << "the stored distribution emptied";
    }
    EXPECT_FALSE(view->GetPrintRun().active);
    delete view;
    view = nullptr;
  }
}

TEST_F(DispatchViewTest, ADocumentNotExchangedIsNotDispatched) {
  OpenLetter(false);
  ExpectMessageBox(B5("本文為非電子交換處理文件"), platform::IDOK);
  view->PrintAndDispatch(1);
  EXPECT_EQ(SendFiles(), Texts{});
}

// A posting on the bulletin board: the document, its XML file and the list, nobody asked.
TEST_F(DispatchViewTest, TheBulletinBoardWithoutRecipients) {
  OpenLetter(true);
  QELFileData& document = view->GetDocument();
  QELFileData::ExchangeSettings settings = document.GetExchangeSettings();
  settings.exchangeClass = 2;
  settings.deadline = B5("一一五年四月一日");
  settings.board = 2;
  document.SetExchangeSettings(settings);
  ExpectMessageBox(B5("本文為電子交換第3類處理方式完畢"), platform::IDOK);
  view->CmElectronicDispatch();
  EXPECT_EQ(SendFiles(),
            (Texts{"1150001234.di", "1150001234.lst", "1150001234.qel", "schedule.txt"}));
  const std::string list = platform::Big5ToUtf8(ReadWholeFile(send + "/1150001234.lst"));
  EXPECT_NE(list.find("電子交換屬性：電子交換\r\n4,一一五年四月一日\r\n13\r\n正本：\r\n副本：\r\n"),
            std::string::npos)
      << list;
  EXPECT_TRUE(XmlChecks::Valid(send + "/1150001234.di", systemDirectory));
}

}  // namespace
}  // namespace editor_test

// The per-recipient merge of a print run: the recipients by phase into the target field with
// their addresses, kind 2's source field, the note left off the page, string variables and
// their shortage, the prints by named holder, and the document written byte for byte as
// before once the run has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "dispatch/tests/PeerTestSupport.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "shell/RunContext.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

class QelEditViewMergeTest : public EditViewTest {
 protected:
  // Units unknown to the address book: asking the program that is not there would wait for
  // it on the test clock, and the document saved afterwards would carry a later time.
  void SetUp() override {
    EditViewTest::SetUp();
    CurrentRun().AddressBookLinked = false;
  }

  /// The sample letter with address fields, its private units and `sources`, ready for a
  /// run whose target field is "受文者".
  void OpenLetter(const std::vector<const char*>& sources = {}) {
    OpenView(SampleLetterRequest());
    QELFileData& document = view->GetDocument();
    ASSERT_NE(document.GetField(B5("受文機關地址").c_str()), nullptr);
    ASSERT_NE(document.GetField(B5("受文機關郵遞區號").c_str()), nullptr);
    for (const char* text : {"乙機關", "200", "乙市乙路2號"})
      ASSERT_TRUE(document.GetMultiTargetFields().Add(B5(text).c_str()));
    for (const char* source : sources)
      ASSERT_TRUE(document.GetMultiSources().Add(B5(source).c_str()));
    document.Layout();
    before = Bytes();
  }

  /// A run started as the print routine starts it.
  PrintRunState& StartRun(int kind) {
    PrintRunState& run = view->GetPrintRun();
    run.distributionKind = kind;
    run.active = true;
    run.recipientPhase = 0;
    run.targetField = view->GetDocument().FindField(B5("受文者").c_str());
    return run;
  }

  static void Fill(StringList& list, const std::vector<const char*>& texts) {
    for (const char* text : texts) ASSERT_TRUE(list.Add(B5(text).c_str()));
  }

  /// The run's prints until the merge ends: what each shows in the fields.
  std::vector<std::string> Prints(const std::vector<std::string_view>& fields) {
    std::vector<std::string> prints;
    for (int guard = 0; guard < 20 && view->MergeNextRecipient(); ++guard) {
      std::string shown = std::to_string(view->GetPrintPass().copyClass);
      for (std::string_view field : fields) shown += "|" + platform::Big5ToUtf8(FieldText(field));
      prints.push_back(shown);
    }
    return prints;
  }

  void EndRun() {
    view->EndPrintSession();
    EXPECT_TRUE(Bytes() == before) << "the document writes as before the run";
  }

  std::string before;
};

TEST_F(QelEditViewMergeTest, RecipientsByPhaseWithTheirAddressesAndTheExtraCopy) {
  for (const bool noteOff : {false, true}) {
    SCOPED_TRACE(noteOff ? "NotPrintBracket" : "notes printed");
    OpenLetter();
    ASSERT_TRUE(SetSettingBool("ZVQEL", "NotPrintBracket", noteOff));
    PrintRunState& run = StartRun(1);
    run.printList = true;
    run.printCopies = true;
    Fill(run.principal, {"    0 甲機關", "    0 乙機關（含附件，請查照）"});
    Fill(run.secondary, {"    1 丙機關"});
    const std::vector<std::string> prints = Prints({"受文者", "受文機關地址", "受文機關郵遞區號"});
    const std::string remark = noteOff ? "" : "（含附件，請查照）";
    EXPECT_EQ(prints,
              (std::vector<std::string>{"0|甲機關||", "0|乙機關" + remark + "|乙市乙路2號|200",
                                        "2|丙機關||", "6|如行文單位||"}));
    EXPECT_EQ(run.recipientPhase, 8);
    ASSERT_EQ(run.printedList.GetCount(), 3);
    EXPECT_EQ(platform::Big5ToUtf8(run.printedList.GetAt(1)), "乙機關（含附件，請查照）")
        << "the printed list keeps the note";
    EndRun();
    delete view;
    view = nullptr;
  }
}

// A unit the address book (the outside peer) knows takes its address and postal code from
// there; one it does not know, from the document's own units.
class MergeWithTheAddressBookTest : public QelEditViewMergeTest {
 protected:
  void SetUp() override {
    QelEditViewMergeTest::SetUp();
    CurrentRun().AddressBookLinked = true;
    peertest::InstallPeers(temp / "windows");
    // The peer starts and answers in real time: on the frozen clock the wait for it would be
    // over before python is up.
    platform::ResetTestClock();
  }
};

TEST_F(MergeWithTheAddressBookTest, AKnownUnitTakesTheAddressBooksAddress) {
  OpenLetter();
  PrintRunState& run = StartRun(1);
  Fill(run.principal, {"    0 臺北市政府", "    0 乙機關"});
  EXPECT_EQ(Prints({"受文者", "受文機關地址", "受文機關郵遞區號"}),
            (std::vector<std::string>{"0|臺北市政府|臺北市信義區市府路1號|110",
                                      "0|乙機關|乙市乙路2號|200"}));
  // The document saved now carries the real clock's time, so it is not compared here.
  view->EndPrintSession();
}

TEST_F(QelEditViewMergeTest, KindTwoShowsEachRecipientInItsSourceField) {
  OpenLetter({"文字欄：正本", "文字欄：副本"});
  PrintRunState& run = StartRun(2);
  Fill(run.principal, {"    0 甲機關"});
  Fill(run.secondary, {"    1 丙機關"});
  EXPECT_EQ(
      Prints({"受文者", "正本", "副本"}),
      (std::vector<std::string>{"0|甲機關|甲機關|示範縣政府秘書處、示範縣政府教育處學務科",
                                "2|丙機關|示範縣立第一國民中學、示範縣立第二國民中學|丙機關"}));
  EndRun();
}

TEST_F(QelEditViewMergeTest, StringVariablesTakeTheNextValuesAndRefuseTooFew) {
  struct Case {
    int kind;
    std::vector<const char*> values;
    std::vector<std::string> prints;
    bool refused;
  };
  const Case cases[] = {
      {0, {"一", "二", "三", "四"}, {"0|二一", "0|四三"}, false},  // used up exactly: no message
      {0, {"一", "二", "三"}, {"0|二一"}, true},
      {1, {"一", "二"}, {"0|二一"}, true},  // the second recipient finds no values
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.size());
    OpenLetter();
    QELFileData& document = view->GetDocument();
    ASSERT_TRUE(document.SetFieldText(B5("主旨").c_str(),
                                      B5("〔字串變數2〕〔字串變數〕〔字串變數2x〕").c_str()));
    document.RelayoutFields();
    before = Bytes();
    EXPECT_EQ(view->CountStringVariables(), 2);
    PrintRunState& run = StartRun(c.kind);
    run.variableCount = view->CountStringVariables();
    Fill(run.variableValues, c.values);
    Fill(run.principal, {"    0 甲機關", "    0 乙機關"});
    if (c.refused) ExpectMessageBox(B5("字串變數資料不足"), platform::IDOK);
    std::vector<std::string> prints;
    for (int guard = 0; guard < 5 && view->MergeNextRecipient(); ++guard) {
      const std::string subject = platform::Big5ToUtf8(FieldText("主旨"));
      prints.push_back(std::to_string(view->GetPrintPass().copyClass) + "|" +
                       subject.substr(0, subject.find("〔")));
      EXPECT_NE(subject.find("〔字串變數2x〕"), std::string::npos) << "no variable stays";
    }
    EXPECT_EQ(prints, c.prints);
    EXPECT_TRUE(run.finished);
    EndRun();
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewMergeTest, StringVariableValuesFromFieldsAndFiles) {
  const std::string values = temp / "values.txt";
  ASSERT_TRUE(WriteWholeFile(values, B5("丙\r\n\r\n丁\r\n")));
  OpenLetter();
  PrintRunState& run = view->GetPrintRun();
  Fill(run.variableSources, {"文字欄：正本"});
  ASSERT_TRUE(run.variableSources.Add((B5("文字檔：") + values).c_str()));
  ASSERT_TRUE(view->LoadStringVariableValues());
  std::vector<std::string> loaded;
  for (std::int32_t i = 0; const char* value = run.variableValues.GetAt(i); ++i)
    loaded.push_back(platform::Big5ToUtf8(value));
  EXPECT_EQ(loaded, (std::vector<std::string>{"示範縣立第一國民中學", "示範縣立第二國民中學", "丙",
                                              " ", "丁"}))
      << "an empty line is one blank";
  ASSERT_TRUE(run.variableSources.Add((B5("文字檔：") + (temp / "none.txt")).c_str()));
  ExpectMessageBox(B5("無法開啟檔案"), platform::IDOK);
  EXPECT_FALSE(view->LoadStringVariableValues());
}

TEST_F(QelEditViewMergeTest, PrivateUnitsAnswerByTheWholeName) {
  OpenLetter();
  EXPECT_EQ(platform::Big5ToUtf8(view->FindUnitAddress(B5("乙機關"))), "乙市乙路2號");
  EXPECT_EQ(view->FindUnitPostcode(B5("乙機關")), "200");
  EXPECT_EQ(view->FindUnitPostcode(B5("乙機")), "");
  EXPECT_EQ(view->FindUnitAddress(B5("乙機關分處")), "");
}

// Holders are used up by the prints, not by drawing page 1: a run printed from sheet 2 on
// never draws page 1, and still ends.
TEST_F(QelEditViewMergeTest, NamedHoldersEndWithoutPageOneBeingDrawn) {
  OpenLetter();
  view->SetPrintOptions(1, 2, -1, 1, 0, 0, 0, 7, 1, 0);
  PrintRunState& run = StartRun(1);
  Fill(run.copyHolders, {"人事室", "會計室"});
  Fill(run.fileHolders, {"檔案室"});
  run.recipientPhase = 8;
  std::vector<std::string> named;
  for (int guard = 0; guard < 10 && view->NextCopyListRecipient(); ++guard) {
    const StampHolders& holders = view->GetPrintPass().holders;
    named.push_back(std::to_string(view->GetPrintPass().copyClass) +
                    platform::Big5ToUtf8(holders.copyHolder + holders.fileHolder));
  }
  EXPECT_EQ(named, (std::vector<std::string>{"6人事室檔案室", "6會計室檔案室", "7檔案室"}));
  EndRun();
}

}  // namespace
}  // namespace editor_test

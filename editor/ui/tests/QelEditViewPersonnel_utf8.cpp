// The personnel-order commands: the records through their editors, and the body field
// written anew from them between the pull and the push of the embedded fields.
#include <gtest/gtest.h>

#include <string>

#include "docfile/LinkTextStream.h"
#include "editor/PersonnelOrderText.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/FrameTextWord.h"
#include "users/EncData.h"
#include "users/EncDataList.h"
#include "users/MachineryData.h"
#include "users/MachineryDataList.h"
#include "users/ui/EncDataManager.h"
#include "users/ui/PersonnelOrderDialog.h"

namespace editor_test {
namespace {

class QelEditViewPersonnelTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    for (const char* name : {"encmac.nam", "enc.nam", "encitem.nam", "encstatu.nam", "enccap.nam",
                             "encoff.nam", "encunit.nam", "encprof.nam", "encclass.nam"}) {
      ASSERT_TRUE(WriteWholeFile(systemDirectory + "/" + name, "A1 " + B5("甲") + "\r\n\x1a"));
    }
    dialogtest::RegisterDialog(EncDataManager::IDD_ENC_DATA_MANAGER);
    OpenView(SampleLetterRequest());
    ASSERT_TRUE(view->IsOpened());
  }

  /// The body field, made on the sample letter with an old text in it.
  LinkTextStream& MakeBody() {
    LinkTextStream* body = view->GetDocument().GetField(B5("本文").c_str());
    EXPECT_NE(body, nullptr);
    EXPECT_TRUE(body->InsertText(B5("舊的本文").c_str(), 0, false, 0, 0, 0, 0));
    return *body;
  }

  std::string BodyText() {
    char text[4096] = {};
    view->GetDocument().GetFieldText(B5("本文").c_str(), text, sizeof text, true, false);
    return text;
  }

  static std::string Joined(const std::vector<PersonnelLine>& lines) {
    std::string text;
    for (const PersonnelLine& line : lines) text += line.text + "\r\n";
    return text;
  }

  void AddCommendation(const char* utf8Name) {
    EncData record;
    record.SetPerson(B5(utf8Name).c_str(), "A123456789");
    record.SetAward(B5("嘉獎一次").c_str(), "1", "", "", "", "");
    ASSERT_TRUE(view->GetDocument().GetEncDataList().Add(record));
  }
};

TEST_F(QelEditViewPersonnelTest, BodyIsWrittenAnewWithItsIndents) {
  LinkTextStream& body = MakeBody();
  MachineryData record;
  record.SetPerson(B5("陳美玲").c_str(), "f223456789");
  record.SetChange(B5("調任").c_str(), "2a", "114.03.01");
  record.SetRemarks(B5("高考三級及格").c_str(), "");
  ASSERT_TRUE(view->GetDocument().GetMachineryDataList().Add(record));
  AppointmentRecord expected;
  expected.name = B5("陳美玲");
  expected.id = "f223456789";
  expected.changeKind = B5("調任");
  expected.changeKindCode = "2a";
  expected.effectiveDate = "114.03.01";
  expected.qualifications = B5("高考三級及格");
  for (bool proposal : {false, true}) {
    SCOPED_TRACE(proposal);
    view->WriteAppointmentText(proposal);
    const auto lines = AppointmentLines({expected}, proposal);
    EXPECT_EQ(BodyText(), Joined(lines));
    EXPECT_NE(BodyText().find(B5("中華民國一一四年三月一日生效")), std::string::npos);
    // Each line's paragraph took the line's indents: the third line starts after the first
    // two and their line ends.
    const std::int32_t third = static_cast<std::int32_t>(
        platform::Big5ToUtf8(lines[0].text + lines[1].text).size() / 3 + 2);
    const auto* word = static_cast<FrameTextWord*>(body.GetWord(third));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetFirstIndent(), 1);
    EXPECT_EQ(word->GetStartIndent(), 8);
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(view->GetCurrentPage(), 1);
  }
}

TEST_F(QelEditViewPersonnelTest, WithoutABodyFieldOnlyTheWarningShows) {
  AddCommendation("王小明");
  ExpectMessageBox(B5("找不到本文欄，資料無法輸入"), platform::IDOK);
  view->WriteCommendationText(false);
  EXPECT_FALSE(view->IsModified());
  EXPECT_EQ(view->GetDocument().FindField(B5("本文").c_str()), nullptr);
  // No records: nothing is written and nothing asked.
  view->GetDocument().GetEncDataList().DeleteAll();
  view->WriteCommendationText(false);
}

TEST_F(QelEditViewPersonnelTest, TheCommandsEditTheRecordsAndCancelKeepsThem) {
  MakeBody();
  AddCommendation("王小明");
  const std::string before = BodyText();
  // Cancel after a record was added on the way: neither records nor text change.
  ExpectDialog(EncDataManager::IDD_ENC_DATA_MANAGER, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, PersonnelOrderDialog::IDC_ADD);
    dialog.SetDlgItemText(PersonnelOrderDialog::IDC_NAME, B5("李大華").c_str());
    dialog.SetDlgItemText(PersonnelOrderDialog::IDC_ID, "B987654321");
    dialogtest::Click(dialog, PersonnelOrderDialog::IDC_NEXT);
    dialogtest::Click(dialog, PersonnelOrderDialog::IDC_DISCARD);
  });
  ASSERT_TRUE(view->RouteCommand(QelEditView::kCommendationProposal));
  EXPECT_EQ(view->GetDocument().GetEncDataList().GetCount(), 1);
  EXPECT_EQ(BodyText(), before);
  // OK writes the body of the command's form: an order here.
  ExpectDialog(EncDataManager::IDD_ENC_DATA_MANAGER, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(PersonnelOrderDialog::IDC_NAME, B5("李大華").c_str());
    dialogtest::Click(dialog, PersonnelOrderDialog::IDC_CONFIRM);
  });
  ASSERT_TRUE(view->RouteCommand(QelEditView::kCommendationOrder));
  ASSERT_EQ(view->GetDocument().GetEncDataList().GetCount(), 1);
  EXPECT_EQ(BodyText().substr(0, B5("核定李大華一員獎懲如下：").size()),
            B5("核定李大華一員獎懲如下："));
}

// A new document of a personnel kind gets its body while the view is built, before its
// window exists.
TEST_F(QelEditViewPersonnelTest, BodyIsWrittenBeforeTheWindowExists) {
  auto early = std::make_unique<QelEditView>(frame.get(), SampleLetterRequest());
  ASSERT_NE(early->GetDocument().GetField(B5("本文").c_str()), nullptr);
  EncData record;
  record.SetPerson(B5("王小明").c_str(), "A123456789");
  ASSERT_TRUE(early->GetDocument().GetEncDataList().Add(record));
  early->WriteCommendationText(true);
  char text[512] = {};
  early->GetDocument().GetFieldText(B5("本文").c_str(), text, sizeof text, true, false);
  EXPECT_EQ(std::string(text).substr(0, B5("王小明一員擬獎懲如下").size()),
            B5("王小明一員擬獎懲如下"));
}

}  // namespace
}  // namespace editor_test

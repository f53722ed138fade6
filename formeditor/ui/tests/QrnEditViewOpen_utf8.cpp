// The form view opened as the opener opens it: its settings, its caption and the numbers of
// untitled forms, the modes the file and its access control choose, and forms that cannot be
// opened (an error shown, no view, the file as it was).
#include <gtest/gtest.h>

#include <string>

#include "base/FileUtil.h"
#include "formeditor/ui/tests/FormViewFixture.h"

namespace formeditor_test {
namespace {

using QrnEditViewOpenTest = FormViewTest;

TEST_F(QrnEditViewOpenTest, ASettledFormShowsItsCaptionAndTheSettings) {
  Set("ZVTABLE", "Ruler", "0");
  Set("ZVTABLE", "CmLine", "1");
  Set("ZVTABLE", "BackupTiming", "0");  // backs up at every poll: kept to a minute
  OpenForm(FormRequest());
  ASSERT_TRUE(form->IsConstructed());
  EXPECT_TRUE(form->IsStarted());
  EXPECT_FALSE(form->IsRulerShown());
  EXPECT_TRUE(form->IsGridShown());
  EXPECT_EQ(form->GetSettings().backupTiming, 1);
  EXPECT_EQ(form->GetViewMode(), QrnEditView::kModeNormal);
  EXPECT_EQ(form->GetCurrentMode(), QrnEditView::kTextEditing);
  const std::string caption = B5("[表格]") + paperDirectory + "/letter";
  EXPECT_EQ(form->GetWindowText(), caption);
  ASSERT_FALSE(host.captions.empty());
  EXPECT_EQ(host.captions.back(), caption);
  EXPECT_EQ(form->GetDisplayName(), "letter");
  EXPECT_EQ(host.closes, 0);
  // Activation puts the form editor's menu up.
  host.frameMenus.clear();
  form->Activated();
  ASSERT_FALSE(host.frameMenus.empty());
  EXPECT_EQ(host.frameMenus.back(), 2 * 100000 + 20120);
  // Without a title the form is named as stored in its file.
  FormViewRequest untitled = FormRequest();
  untitled.title.clear();
  OpenForm(untitled);
  EXPECT_EQ(form->GetDisplayName(), B5("示範函用紙"));
}

// Untitled forms count from 0 in a run, apart from documents, and wrap after 255.
TEST_F(QrnEditViewOpenTest, UntitledFormsAreNumberedAndTheNumberWraps) {
  for (int i = 0; i < 256; ++i) (void)ProgramNewFormCounter().Take();
  OpenForm(UntitledRequest());
  EXPECT_EQ(form->GetCurrentMode(), QrnEditView::kDrawTable);
  EXPECT_EQ(form->GetDisplayName(), B5("新表格:0"));
  EXPECT_EQ(form->GetWindowText(), B5("[表格]新表格:0"));
  EXPECT_EQ(ProgramNewDocumentCounter().Take(), 0);  // documents keep their own count
}

// A file the user cannot write opens read only; mode 1 is editing.
TEST_F(QrnEditViewOpenTest, TheFileAndTheOpenerChooseTheMode) {
  struct Case {
    int requested;
    bool readOnlyFile;
    int mode;
  } cases[] = {{1, false, QrnEditView::kModeNormal},
               {0, true, QrnEditView::kModeReadOnly},
               {2, true, QrnEditView::kModeViewOnly}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    ASSERT_TRUE(c.readOnlyFile ? SetReadOnly(formPath.c_str()) : SetWritable(formPath.c_str()));
    FormViewRequest request = FormRequest();
    request.viewMode = c.requested;
    OpenForm(request, false);
    EXPECT_EQ(form->GetViewMode(), c.mode);
  }
  ASSERT_TRUE(SetWritable(formPath.c_str()));
}

// A truncated form, one of a newer version and another user's private form: the reason in
// a box, no view (the window closes itself), the file untouched.
TEST_F(QrnEditViewOpenTest, AFormThatCannotBeOpenedLeavesNoViewAndItsFileAsItWas) {
  const std::string sound = ReadWholeFile(formPath);
  std::string newer = sound;
  newer[10] = static_cast<char>(778 & 0xFF);
  newer[11] = static_cast<char>(778 >> 8);
  QRNFileData owned;
  ASSERT_TRUE(owned.Load(formPath.c_str()));
  owned.SetCreatorTexts("unit", "other", "X999");
  owned.SetAttributes(QRNFileData::kPrivate);
  const std::string privatePath = paperDirectory + "/private.qrn";
  ASSERT_TRUE(owned.Save(privatePath.c_str(), false));
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {{"truncated", sound.substr(0, sound.size() / 2)},
               {"newer", newer},
               {"private", ReadWholeFile(privatePath)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteWholeFile(formPath, c.bytes));
    const int closes = host.closes;
    ExpectMessageBox("", platform::IDOK);
    OpenForm(FormRequest());
    EXPECT_FALSE(form->IsConstructed());
    EXPECT_FALSE(form->IsStarted());
    EXPECT_EQ(host.closes, closes + 1);
    EXPECT_EQ(ReadWholeFile(formPath), c.bytes);
  }
}

}  // namespace
}  // namespace formeditor_test

// A document view in a frame, offscreen: settings, system directory and paper directory in a
// fresh temporary directory (the sample letter's paper copied there), the recording host
// installed, and every dialog and message box answered from a script. A dialog or box the
// test did not expect fails the test and is cancelled, so a view that asks more than it
// should never hangs and never passes by accident.
//
// Texts here are written as Big5 bytes, so the fixture serves test files of either charset.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "editor/EditViewRequest.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/tests/RecordingEditorHost.h"
#include "platform/Big5.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/print/PrinterCatalogue.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "render/FontTables.h"
#include "render/PrinterTable.h"
#include "shell/DocFileType.h"
#include "testsupport/CupsQueue.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/render/FontTestSupport.h"

namespace editor_test {

class EditViewTest : public platform::test::UiTest {
 protected:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 360;

  /// An answer to a dialog: what the user does in it, by its controls. A dialog still
  /// running when the action returns is cancelled.
  using DialogAction = std::function<void(platform::TDialog&)>;

  void SetUp() override {
    UiTest::SetUp();
    FontTables& tables = GetFontTables();
    tables.dpiX = tables.dpiY = 96;
    tables.systemFontHeight = 16;
    platform::SetTestClock(platform::DateTime{2026, 3, 5, 9, 30, 0, 0, 0});
    setenv("ZAVON_WINDIR", (temp / "windows").c_str(), 1);
    ASSERT_TRUE(MakeDirectory((temp / "windows").c_str()));
    ASSERT_TRUE(MakeDirectory(systemDirectory.c_str()));
    ASSERT_TRUE(MakeDirectory(paperDirectory.c_str()));
    ASSERT_TRUE(MakeDirectory(tempDirectory.c_str()));
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    SetTempDirectory(tempDirectory.c_str());
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));  // the built-in catalogue
    ASSERT_TRUE(
        CopyFileTo(SamplePath("letter.qrn").c_str(), (paperDirectory + "/letter.qrn").c_str()));
    ASSERT_TRUE(WriteWholeFile(paperHeader, PaperHeaderText(paperDirectory, "letter.qrn")));
    previousHost = EditorHost::Install(&host);
    platform::TDialog::SetExecuteHook([this](platform::TDialog& dialog) { Answer(dialog); });
    platform::SetMessageBoxHook(
        [this](std::string_view text, std::string_view, unsigned) { return AnswerBox(text); });
    MakeFrame();
  }

  void TearDown() override {
    frame.reset();  // deletes the view with it
    view = nullptr;
    EditorHost::Install(previousHost);
    platform::TDialog::SetExecuteHook({});
    platform::SetMessageBoxHook({});
    ResetSettingsCache();  // what a test stored is never written
    platform::ResetTestClock();
    EXPECT_TRUE(dialogs.empty()) << dialogs.size() << " expected dialog(s) never ran, first "
                                 << dialogs.front().first;
    EXPECT_TRUE(boxes.empty()) << boxes.size() << " expected message box(es) never shown";
  }

  /// The view goes with its frame; a fresh frame waits for the next one.
  void CloseView() {
    frame.reset();
    view = nullptr;
    MakeFrame();
  }
  void MakeFrame() {
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    frame->Attr.W = kWidth + 40;
    frame->Attr.H = kHeight + 40;
    ASSERT_TRUE(frame->Create());
  }

  // --- the script ---
  /// The next dialog must be the one of resource `id`; `action` answers it.
  void ExpectDialog(int id, DialogAction action) { dialogs.emplace_back(id, std::move(action)); }
  /// The next message box must hold `big5Part` in its text; it is answered `answer`.
  void ExpectMessageBox(std::string big5Part, int answer) {
    boxes.emplace_back(std::move(big5Part), answer);
  }
  /// Boxes holding `big5Part` are answered OK wherever they come, unexpected.
  void PassNotices(std::string big5Part) { passedNotices.push_back(std::move(big5Part)); }

  // --- texts and settings ---
  /// The Big5 form of a UTF-8 text (the tests are written in UTF-8).
  static std::string B5(std::string_view utf8) { return platform::Utf8ToBig5(utf8); }
  /// The system's Ming and Kai faces and Arial at 96 dots an inch, for pictures whose text
  /// must show its glyphs; false when the faces cannot be read.
  static bool UseRealFaces() {
    const std::string ming = B5(reinterpret_cast<const char*>(u8"\u7D30\u660E\u9AD4"));
    const std::string kai = B5(reinterpret_cast<const char*>(u8"\u6A19\u6977\u9AD4"));
    if (!InitGraphicsFrom(
            {ChineseFace(ming.c_str()), ChineseFace(kai.c_str()), WesternFace("Arial")}))
      return false;
    GetFontTables().dpiX = GetFontTables().dpiY = 96;
    return true;
  }
  /// Why a run through a private printing system, read back by pdftotext in the real faces,
  /// cannot be made here; empty when it can (the faces are then in use).
  static std::string RealQueueMissing() {
    if (std::string missing = platform::test::CupsQueue::Missing(); !missing.empty())
      return missing;
    if (!platform::test::OnPath("pdftotext")) return "pdftotext is not installed";
    if (!UseRealFaces()) return "the Ming and Kai faces are missing";
    return "";
  }
  /// The printers from now on are the printing system's own (a test's private queue).
  static void UseThePrintingSystem() {
    platform::SetPrinterCatalogue(nullptr);
    ResetPrinterTable();
  }
  static void Set(const char* section, const char* key, const std::string& value) {
    ASSERT_TRUE(SetSetting(section, key, value.c_str())) << key;
  }
  /// The text of the view's document field `utf8Name`, Big5.
  std::string FieldText(std::string_view utf8Name) const {
    char text[2048] = {};
    view->GetDocument().GetFixedText(B5(utf8Name).c_str(), text, sizeof text);
    return text;
  }

  // --- files ---
  static std::string SamplePath(const char* name) {
    return std::string(ZV_SOURCE_DIR) + "/data/samples/" + name;
  }
  /// A tagged-text paper header naming `directory` and the first paper `file`.
  static std::string PaperHeaderText(const std::string& directory, const char* file) {
    return std::string("\xA5\xCE\xAF\xC8\xA5\xD8\xBF\xFD\xA1\x47") + directory +  // paper dir
           "\r\n\xC0\xC9\xA6\x57\xAB\xAC\xBA\x41\xA1\x47\xAD\x5E\xA4\xE5"         // names: English
           "\r\n\xAD\xBA\xAD\xB6\xA5\xCE\xAF\xC8\xA1\x47" +                       // first paper
           file +
           "\r\n";
  }

  /// What an opener hands the view for the sample letter, a tagged text on the copied paper.
  EditViewRequest SampleLetterRequest() const {
    EditViewRequest request;
    request.systemDirectory = systemDirectory;
    request.userIndex = 1;
    request.userUnit = "unit";
    request.userName = "clerk";
    request.userCode = "A001";
    request.dateText = "1150305";
    request.documentDirectories = documentDirectory();
    request.backupDirectories = temp / "backup";
    request.paperDirectories = paperDirectory;
    request.openFileType = DOC_FILE_TEXT;
    request.sourcePath = SamplePath("letter.txt");
    request.paperListPath = paperHeader;
    request.saveBackType = DOC_FILE_TEXT;
    return request;
  }

  // --- the view ---
  /// The view built for `request` in the frame, its window made, then the new-document
  /// set-up run and the events settled, as the opener does.
  QelEditView* OpenView(const EditViewRequest& request, bool setup = true) {
    view = new QelEditView(frame.get(), request);
    view->Attr.X = 0;
    view->Attr.Y = 0;
    view->Attr.W = kWidth;
    view->Attr.H = kHeight;
    if (!view->Create()) ADD_FAILURE() << "the view's window was not made";
    if (setup) view->SetupNewDocument();
    Settle();
    return view;
  }

  /// The sample letter open with its subject (主旨) holding `big5Text` alone and the caret at
  /// `caret` in it, editing; null, a failure added, when the letter has no subject.
  LinkTextStream* EditSubject(const std::string& big5Text, std::int32_t caret = 0) {
    OpenView(SampleLetterRequest());
    LinkTextStream* field = view->GetDocument().FindField("\xA5\x44\xA6\xAE");
    EXPECT_NE(field, nullptr);
    if (field == nullptr) return nullptr;
    field->DeleteRange(0, field->GetCount() - 1);
    EXPECT_TRUE(field->InsertText(big5Text.c_str(), 0, false, 0, 0, 0, 0));
    view->SetCaretStream(field, QelEditView::kFieldStream);
    view->StartTextEditing();
    view->SetCaretIndex(caret);
    return field;
  }

  /// What the view's document writes now, print settings aside: the runs that print it
  /// must leave it writing the same bytes.
  std::string Bytes() {
    QELFileData::PrintSettings kept = view->GetDocument().GetPrintSettings();
    view->GetDocument().SetPrintSettings(QELFileData::PrintSettings{});
    const std::string path = temp / "bytes.qel";
    EXPECT_TRUE(view->GetDocument().Save(path.c_str(), false, false, false, true));
    view->GetDocument().SetPrintSettings(kept);
    return ReadWholeFile(path);
  }

  /// Lets posted events run and paints what is invalid.
  void Settle() {
    platform::PumpMessages();
    if (view != nullptr && view->IsWindow()) view->UpdateWindow();
  }

  platform::test::TempDir temp;
  std::string systemDirectory = temp / "system";
  std::string paperDirectory = temp / "papers";
  std::string tempDirectory = temp / "tmp";
  std::string paperHeader = temp / "letter.ppf";
  std::string documentDirectory() const { return temp.path(); }

  RecordingEditorHost host;
  std::unique_ptr<platform::test::RecordingWindow> frame;
  QelEditView* view = nullptr;  ///< owned by the frame

 private:
  void Answer(platform::TDialog& dialog) {
    if (dialogs.empty() || dialogs.front().first != dialog.GetResourceId()) {
      ADD_FAILURE() << "unexpected dialog " << dialog.GetResourceId();
      return;  // the dialog is cancelled
    }
    DialogAction action = std::move(dialogs.front().second);
    dialogs.pop_front();
    if (action) action(dialog);
  }

  int AnswerBox(std::string_view text) {
    // A notice a test is not about (an exchange file naming what it has no place for) is read
    // and passed by; the tests of that notice expect it by name.
    for (const std::string& notice : passedNotices)
      if (text.find(notice) != std::string_view::npos &&
          (boxes.empty() || text.find(boxes.front().first) == std::string_view::npos))
        return platform::IDOK;
    if (boxes.empty() || text.find(boxes.front().first) == std::string_view::npos) {
      ADD_FAILURE() << "unexpected message box: " << platform::Big5ToUtf8(text);
      return platform::IDCANCEL;
    }
    const int answer = boxes.front().second;
    boxes.pop_front();
    return answer;
  }

  EditorHost* previousHost = nullptr;
  std::deque<std::pair<int, DialogAction>> dialogs;
  std::deque<std::pair<std::string, int>> boxes;
  std::vector<std::string> passedNotices;
};

}  // namespace editor_test

// Closing the document view: what each kind of close asks, saves and answers, and the
// hand-back files an outside caller reads afterwards (checked with an INI reader and iconv).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/StringUtil.h"
#include "editor/HandBackFiles.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "shell/DocumentFileDispatch.h"
#include "shell/RunContext.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ToolRunner.h"

namespace editor_test {
namespace {

class QelEditViewCloseTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    ASSERT_TRUE(MakeDirectory(savedDirectory.c_str()));
  }
  void TearDown() override {
    CurrentRun().AutoSaveRequest = false;
    CurrentRun().NoSaveRequest = false;
    EditViewTest::TearDown();
  }

  /// The sample letter saved as a document of its own, opened from there.
  void OpenSavedLetter() {
    OpenView(SampleLetterRequest());
    ASSERT_TRUE(view->GetDocument().Save(savedLetter.c_str(), false, false, false, true));
    frame.reset();
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    ASSERT_TRUE(frame->Create());
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = request.saveBackType = DOC_FILE_QEL;
    request.sourcePath = request.documentPath = savedLetter;
    request.paperListPath.clear();
    OpenView(request);
  }
  void Edit() {
    view->CmEditText();
    view->InsertTextAtCaret("x");
    view->CmEndTextEditing();
  }

  std::string savedDirectory = temp / "saved";
  std::string savedLetter = savedDirectory + "/letter.qel";
  std::string parameterFile = temp / "request.ini";
  /// A caller's parameter file: a Big5 line, a 300-byte line, old hand-back keys, two
  /// document sections.
  std::string parameterText = "[REQUEST]\r\nDOC_NAME=" + B5("示範公文") +
                              "\r\nIN_FILE=" + std::string(300, 'p') +
                              "\r\nMAINFILE=old\r\n[DOCUMENT]\r\nPAGE_NO=99\r\nOUT_FORMAT=0\r\n"
                              "[DOCUMENT]\r\n";
};

// Every kind of close: the question it asks, the answer given, whether the window may
// close, whether the document was saved and whether the caller's files were written back.
TEST_F(QelEditViewCloseTest, EachCloseAsksSavesAndAnswers) {
  enum Caller { kUser, kOutside, kAutoSave, kNoSave };
  struct Case {
    const char* name;
    Caller caller;
    bool edited;
    const char* question;  ///< UTF-8; null: nothing asked
    int answer;
    bool saveFails;
    bool closes;
    bool saved;
    bool handedBack;
  };
  constexpr char kUserQuestion[] = "資料修改後尚未存檔，是否要存檔？";
  constexpr char kCallerQuestion[] = "\n是否要存檔？";
  const Case cases[] = {
      {"user, unchanged", kUser, false, nullptr, 0, false, true, false, false},
      {"user, Cancel", kUser, true, kUserQuestion, platform::IDCANCEL, false, false, false, false},
      {"user, No", kUser, true, kUserQuestion, platform::IDNO, false, true, false, false},
      {"user, Yes", kUser, true, kUserQuestion, platform::IDYES, false, true, true, false},
      {"user, Yes, save fails", kUser, true, kUserQuestion, platform::IDYES, true, false, false,
       false},
      {"caller, unchanged", kOutside, false, nullptr, 0, false, true, false, false},
      {"caller, Cancel", kOutside, true, kCallerQuestion, platform::IDCANCEL, false, false, false,
       false},
      {"caller, No", kOutside, true, kCallerQuestion, platform::IDNO, false, true, false, false},
      {"caller, Yes", kOutside, true, kCallerQuestion, platform::IDYES, false, true, true, true},
      {"caller, Yes, save fails", kOutside, true, kCallerQuestion, platform::IDYES, true, false,
       false, false},
      {"AUTO_SAVE", kAutoSave, true, nullptr, 0, false, true, true, true},
      {"AUTO_SAVE, save fails", kAutoSave, true, nullptr, 0, true, false, false, false},
      {"NO_SAVE", kNoSave, true, nullptr, 0, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteWholeFile(parameterFile, parameterText));
    OpenSavedLetter();
    if (c.caller != kUser) view->SetOutsideCaller(1, false, parameterFile.c_str(), 0, 0, {});
    CurrentRun().AutoSaveRequest = c.caller == kAutoSave;
    CurrentRun().NoSaveRequest = c.caller == kNoSave;
    if (c.edited) Edit();
    const std::string before = ReadWholeFile(savedLetter);
    if (c.question != nullptr) ExpectMessageBox(B5(c.question), c.answer);
    if (c.saveFails) {
      ASSERT_TRUE(SetReadOnly(savedLetter.c_str()));
      ExpectMessageBox("", platform::IDOK);  // the writer's error
    }
    EXPECT_EQ(view->CanClose(), c.closes);
    EXPECT_EQ(ReadWholeFile(savedLetter) != before, c.saved);
    EXPECT_EQ(view->IsModified(), c.edited && !c.saved);
    EXPECT_EQ(ReadWholeFile(parameterFile) != parameterText, c.handedBack);
    if (c.saveFails) {
      ASSERT_TRUE(SetWritable(savedLetter.c_str()));
    }
    CurrentRun().AutoSaveRequest = CurrentRun().NoSaveRequest = false;
    frame.reset();
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    ASSERT_TRUE(frame->Create());
    view = nullptr;
  }
}

// No on a modified document closes the window and keeps the timed backup for later.
TEST_F(QelEditViewCloseTest, NoKeepsTheTimedBackup) {
  OpenSavedLetter();
  Edit();
  ASSERT_TRUE(view->WriteTimedBackup());
  const std::string backup = savedDirectory + "/letter.qe@";
  ASSERT_TRUE(FileExists(backup.c_str()));
  ExpectMessageBox(B5("資料修改後尚未存檔，是否要存檔？"), platform::IDNO);
  EXPECT_TRUE(view->CanClose());
  EXPECT_TRUE(FileExists(backup.c_str()));
}

// The user's own document goes on the desktop's recent files when its window closes; a
// document that a caller opened for an exchange file does not.
TEST_F(QelEditViewCloseTest, TheUsersDocumentGoesOnTheDesktopsRecentFiles) {
  ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", temp / "share"));
  const std::string list = temp / "share/recently-used.xbel";
  OpenView(SampleLetterRequest());
  EXPECT_TRUE(view->CanClose());
  EXPECT_FALSE(FileExists(list.c_str())) << "a new document has no file yet";
  OpenSavedLetter();
  EXPECT_TRUE(view->CanClose());
  const std::string text = ReadWholeFile(list);
  EXPECT_NE(text.find("/saved/letter.qel\""), std::string::npos) << text;
  EXPECT_NE(text.find("application/x-zavon-qel"), std::string::npos);
}

// The files a caller reads after the close: the paper list names the form file; the
// parameter file keeps its other lines whole, and an INI reader finds the four keys after
// iconv took the file as code page 950. Every line ends in CR LF.
TEST_F(QelEditViewCloseTest, TheHandBackFilesReadBackWithOtherTools) {
  for (const char* tool : {"crudini", "iconv"})
    if (!platform::test::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
  ASSERT_TRUE(WriteWholeFile(parameterFile, parameterText));
  OpenSavedLetter();
  view->SetOutsideCaller(1, false, parameterFile.c_str(), 0, 0, {});
  CurrentRun().NoSaveRequest = true;
  ASSERT_TRUE(view->CanClose());

  const std::string paperList = savedDirectory + "/letter.ppf";
  EXPECT_EQ(ReadWholeFile(paperList), paperDirectory + "/letter.qrn\r\n");
  const std::string text = ReadWholeFile(parameterFile);
  const std::vector<std::string> four{
      "MAINFILE=" + savedLetter, "PAPERFILE=" + paperList, "PAGE_NO=1",
      "WORD_NO=" + std::to_string(view->GetDocument().CountWords())};
  std::vector<std::string> expected{"[REQUEST]", "DOC_NAME=" + B5("示範公文"),
                                    "IN_FILE=" + std::string(300, 'p'), "[DOCUMENT]"};
  expected.insert(expected.end(), four.begin(), four.end());
  expected.push_back("OUT_FORMAT=0");
  expected.push_back("[DOCUMENT]");
  expected.insert(expected.end(), four.begin(), four.end());
  EXPECT_EQ(SplitTextLines(text), expected);
  EXPECT_EQ(JoinCrLfLines(expected), text);  // CR LF after every line, nothing else

  const std::string utf8 = temp / "request.utf8";
  ASSERT_EQ(platform::test::RunToolTo({"iconv", "-f", "CP950", "-t", "UTF-8", parameterFile}, utf8),
            0);
  ASSERT_EQ(platform::test::RunToolTo({"iconv", "-f", "CP950", "-t", "UTF-8", paperList},
                                      temp / "papers.utf8"),
            0);
  const std::string out = temp / "value";
  const std::pair<const char*, std::string> keys[] = {
      {"MAINFILE", savedLetter},
      {"PAPERFILE", paperList},
      {"PAGE_NO", "1"},
      {"WORD_NO", four[3].substr(8)},
  };
  for (const auto& [key, value] : keys) {
    ASSERT_EQ(platform::test::RunToolTo({"crudini", "--get", utf8, "DOCUMENT", key}, out), 0)
        << key;
    EXPECT_EQ(ReadWholeFile(out), value + "\n") << key;
  }
  ASSERT_EQ(platform::test::RunToolTo({"crudini", "--get", utf8, "REQUEST", "DOC_NAME"}, out), 0);
  EXPECT_EQ(ReadWholeFile(out), "示範公文\n");
}

// A parameter file that cannot be read leaves both files as they were; one that cannot be
// replaced leaves the caller's file whole; a document without a file writes nothing.
TEST_F(QelEditViewCloseTest, AParameterFileThatCannotBeReplacedStaysWhole) {
  OpenSavedLetter();
  view->SetOutsideCaller(1, false, parameterFile.c_str(), 0, 0, {});
  EXPECT_FALSE(view->WriteBackParameterFile());  // not there: nothing written
  EXPECT_FALSE(FileExists((savedDirectory + "/letter.ppf").c_str()));

  ASSERT_TRUE(WriteWholeFile(parameterFile, parameterText));
  ASSERT_TRUE(SetReadOnly(parameterFile.c_str()));
  ExpectMessageBox("", platform::IDOK);  // the writer's error
  EXPECT_FALSE(view->WriteBackParameterFile());
  EXPECT_EQ(ReadWholeFile(parameterFile), parameterText);
  ASSERT_TRUE(SetWritable(parameterFile.c_str()));

  // A document never saved names no file: the caller's file stays as it was.
  frame.reset();
  frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
  ASSERT_TRUE(frame->Create());
  EditViewRequest request = SampleLetterRequest();
  request.openFileType = request.saveBackType = DOC_FILE_QEL;
  request.sourcePath.clear();
  OpenView(request);
  view->SetOutsideCaller(1, false, parameterFile.c_str(), 0, 0, {});
  EXPECT_FALSE(view->WriteBackParameterFile());
  EXPECT_EQ(ReadWholeFile(parameterFile), parameterText);
}

}  // namespace
}  // namespace editor_test

// Closing the form view and what it hands back: the word count in every [DOCUMENT] section of
// an outside caller's request file, read back by crudini and iconv; the untitled form's timed
// backup name; and the enablers that a read-only form keeps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/FileUtil.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "testsupport/PosixSupport.h"

namespace formeditor_test {
namespace {

using QrnEditViewCloseTest = FormViewTest;

/// The standard output of a shell command; empty when it could not run.
std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  return out;
}

// Every WORD_NO line goes wherever it stood; one follows each [DOCUMENT] line; the other lines
// stay as they were, in Big5, with CR LF.
TEST_F(QrnEditViewCloseTest, TheWordCountFollowsEachDocumentSection) {
  const std::string requestFile = temp / "request.ini";
  ASSERT_TRUE(WriteWholeFile(requestFile, "WORD_NO=7\r\n[DOCUMENT]\r\nTITLE=" + B5("公函") +
                                              "\r\nword_no=1\r\n[DOCUMENT]\r\nX=1\r\n"));
  FormViewRequest request = FormRequest();
  request.requestFilePath = requestFile;
  OpenForm(request);
  const std::int32_t count = form->GetForm().CountTextWords();
  ASSERT_GT(count, 0);
  EXPECT_TRUE(form->CanClose());
  const std::string word = "WORD_NO=" + std::to_string(count) + "\r\n";
  EXPECT_EQ(ReadWholeFile(requestFile), "[DOCUMENT]\r\n" + word + "TITLE=" + B5("公函") +
                                            "\r\n[DOCUMENT]\r\n" + word + "X=1\r\n");
  if (std::system("command -v crudini >/dev/null 2>&1 && command -v iconv >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "crudini or iconv is not installed";
  const std::string utf8 = temp / "request.utf8.ini";
  ASSERT_EQ(std::system(("iconv -f CP950 -t UTF-8 '" + requestFile + "' > '" + utf8 + "'").c_str()),
            0);
  EXPECT_EQ(CommandOutput("crudini --get '" + utf8 + "' DOCUMENT WORD_NO"),
            std::to_string(count) + "\n");
}

// Closing without edits asks nothing; a view that is not editing drops its changes unasked.
TEST_F(QrnEditViewCloseTest, AnUnchangedOrLockedFormClosesUnasked) {
  for (int mode : {QrnEditView::kModeNormal, QrnEditView::kModeReadOnly}) {
    FormViewRequest request = FormRequest();
    request.viewMode = mode;
    OpenForm(request);
    EXPECT_TRUE(form->CanClose());
  }
}

// A form with a file goes on the desktop's recent files when its window closes.
TEST_F(QrnEditViewCloseTest, AFormWithAFileGoesOnTheDesktopsRecentFiles) {
  ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", temp / "share"));
  OpenForm(FormRequest());
  ASSERT_FALSE(form->GetFilePath().empty());
  EXPECT_TRUE(form->CanClose());
  const std::string text = ReadWholeFile(temp / "share/recently-used.xbel");
  const std::string path = form->GetFilePath();
  EXPECT_NE(text.find(path.substr(path.rfind('/')) + "\""), std::string::npos) << text;
  EXPECT_NE(text.find("application/x-zavon-qrn"), std::string::npos);
}

// The untitled form's backup goes to the table directory under a name no file has, kept for
// the view's life; a form with a file backs up beside it.
TEST_F(QrnEditViewCloseTest, TheTimedBackupIsNamedOnceForTheViewsLife) {
  OpenForm(UntitledRequest());
  const std::string backup = form->TimedBackupFile();
  EXPECT_TRUE(backup.starts_with(paperDirectory + "/")) << backup;
  EXPECT_TRUE(backup.ends_with(".zv@")) << backup;
  EXPECT_FALSE(FileExists(backup.c_str()));
  ASSERT_TRUE(WriteWholeFile(backup, "left by another run"));
  EXPECT_EQ(form->TimedBackupFile(), backup);
  OpenForm(FormRequest());
  EXPECT_EQ(form->TimedBackupFile(), paperDirectory + "/letter.zv@");
}

}  // namespace
}  // namespace formeditor_test

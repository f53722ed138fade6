// The database command driven offscreen: the file selector, the overwrite question, the
// progress window and the warning after a failed build.
#include "exchange/ui/BuildLtdIDDatabase.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/ui/FileSelector.h"
#include "exchange/LtdIDDatabase.h"
#include "platform/MessageBox.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dialogtest::Click;

constexpr const char* kQuestion = "機關代碼資料已存在，是否要將之覆蓋？";
constexpr const char* kFailed = "無法建立機關代碼資料庫";

// Each test works in a directory of its own. Message boxes are answered by a hook, and the file
// selector by a handler that Run installs.
class BuildLtdIDDatabaseTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    // Without a directory the set-up stops here, before the environment variable could be given an
    // empty path.
    ASSERT_FALSE(dir.path().empty());
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    DialogTest::SetUp();
    RegisterDialogs({100, 112, 113});
    ClearError();
    // The hook notes the text of each box and returns `answer` as it stands at that moment, so a
    // test can change the reply between two runs.
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return answer;
    });
  }

  // Runs the command, choosing `name` in the file selector (or cancelling it when empty).
  void Run(const std::string& name) {
    // The handler is handed over before the command starts, since BuildLtdIDDatabase returns only
    // after its selector has been answered. It also checks that porgan.doc is the name offered.
    Drive([name](platform::TDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(FileSelector::IDC_NAME), "porgan.doc");
      if (name.empty()) {
        Click(dialog, platform::IDCANCEL);
        return;
      }
      dialog.SetDlgItemText(FileSelector::IDC_NAME, name.c_str());
      Click(dialog, platform::IDOK);
    });
    BuildLtdIDDatabase(nullptr, dir.path().c_str());
  }

  // Opens a new database object for each lookup, so that the answer comes from the files the
  // command left and not from an earlier object's state.
  std::string CodeOf(const char* name) {
    LtdIDDatabase database(dir.path().c_str());
    char code[18];
    return database.FindCodeByName(name, code) ? code : "<none>";
  }

  platform::test::TempDir dir;
  std::vector<std::string> boxes;
  int answer = platform::IDOK;
};

// Three runs in one directory: the first finds no database and asks nothing, the second is refused
// and keeps code 100, the third is accepted. The old name is gone after that, which shows that a
// build replaces the entries and does not add to them.
TEST_F(BuildLtdIDDatabaseTest, BuildsFromTheChosenFileAndAsksBeforeReplacing) {
  ASSERT_TRUE(WriteWholeFile(dir / "porgan.doc", "100              總統府\r\n"));
  ASSERT_TRUE(WriteWholeFile(dir / "new.doc", "200              行政院\r\n"));
  Run("porgan.doc");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(CodeOf("總統府"), "100");

  answer = platform::IDCANCEL;
  Run("new.doc");
  EXPECT_EQ(boxes, (std::vector<std::string>{kQuestion}));
  EXPECT_EQ(CodeOf("總統府"), "100");

  answer = platform::IDOK;
  Run("new.doc");
  // `boxes` is not emptied between runs, so the second question appears as a second entry.
  EXPECT_EQ(boxes, (std::vector<std::string>{kQuestion, kQuestion}));
  EXPECT_EQ(CodeOf("行政院"), "200");
  EXPECT_EQ(CodeOf("總統府"), "<none>");
}

TEST_F(BuildLtdIDDatabaseTest, CancelledSelectionDoesNothingAndAFailedBuildIsReported) {
  // The source exists but is empty, so the same file serves both the cancelled selection and the
  // failing build.
  ASSERT_TRUE(WriteWholeFile(dir / "porgan.doc", ""));
  Run("");
  EXPECT_TRUE(boxes.empty());
  LtdIDDatabase database(dir.path().c_str());
  EXPECT_FALSE(database.Exists());

  Run("porgan.doc");  // an empty source builds nothing
  EXPECT_EQ(boxes, (std::vector<std::string>{kFailed}));
  EXPECT_FALSE(database.Exists());
}

}  // namespace

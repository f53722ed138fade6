/*
 * Checks the two copies that can go with a save: the previous version kept beside the target under
 * another extension, and the path of a backup copy in a configured directory. The first works on
 * real files in the test directory and reports failure both by its result and by a pending error.
 * The second is checked only as a path built from a list of directories.
 */
#include "editor/SaveGuards.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "editor/tests/SettingsTestBase.h"
#include "platform/MessageBox.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Replaces the message box with a hook that records caption and text, checks the style and returns
// the preset answer, so that no test waits for a user.
class SaveGuardsTest : public SettingsTestBase {
 protected:
  void SetUp() override {
    SettingsTestBase::SetUp();
    ClearError();
    previousHook = platform::SetMessageBoxHook(
        [this](std::string_view text, std::string_view caption, unsigned style) {
          boxes.push_back(std::string(caption) + "|" + std::string(text));
          EXPECT_EQ(style, platform::MB_OKCANCEL | platform::MB_ICONQUESTION);
          return answer;
        });
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    platform::SetMessageBoxHook(previousHook);
    ClearError();
    SettingsTestBase::TearDown();
  }

  platform::MessageBoxHook previousHook;
  std::vector<std::string> boxes;
  int answer = platform::IDOK;
};

TEST_F(SaveGuardsTest, PreviousVersionIsACopyBesideTheTarget) {
  struct Case {
    const char* name;
    bool targetThere;
    const char* previousBefore;  ///< null: no previous version yet
    bool previousReadOnly;
    bool kept;
  };
  const Case cases[] = {
      {"first save over an old file", true, nullptr, false, true},
      {"an older previous version is replaced", true, "older", false, true},
      {"a read-only previous version is replaced too", true, "older", true, true},
      {"no file to keep: the copy fails, its error pending", false, nullptr, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed for each row, because an error left pending would make the check of HasError below
    // fail for a row that succeeds.
    ClearError();
    // A new base name for each row, so that files left by one row are not found by the next.
    const std::string base = dir / ("doc" + std::to_string(++n));
    const std::string target = base + ".qel";
    const std::string previous = base + ".qe#";
    if (c.targetThere) {
      ASSERT_TRUE(WriteWholeFile(target, "current bytes"));
    }
    if (c.previousBefore != nullptr) {
      ASSERT_TRUE(WriteWholeFile(previous, c.previousBefore));
    }
    if (c.previousReadOnly) {
      ASSERT_TRUE(SetReadOnly(previous.c_str()));
    }
    EXPECT_EQ(KeepPreviousVersion(target, "qe#"), c.kept);
    // The result and the pending error must agree: an error is set exactly when nothing was kept.
    EXPECT_EQ(HasError(), !c.kept) << GetErrorText();
    if (c.kept) {
      EXPECT_EQ(ReadWholeFile(previous), "current bytes");
      EXPECT_EQ(ReadWholeFile(target), "current bytes");  // the file itself stays
    }
  }
}

TEST_F(SaveGuardsTest, BackupCopyGoesIntoTheFirstDirectoryOfTheList) {
  const std::string first = dir / "backup";
  const std::string second = dir / "other";
  // 301 characters, so the joined path with "/a.qel" would be 307 long.
  const std::string longDirectory = "/" + std::string(300, 'd');
  struct Case {
    std::string list;
    std::string path;
  };
  // The list is split at ";" and only its first entry counts. An entry that already ends in a
  // slash gets no second one, and an empty list gives an empty path.
  const Case cases[] = {
      {"", ""},
      {first, first + "/a.qel"},
      {first + ";" + second, first + "/a.qel"},
      {first + "/;" + second, first + "/a.qel"},
      {longDirectory, ""},  // the joined path would be cut: no copy anywhere else
  };
  for (const Case& c : cases) EXPECT_EQ(BackupCopyPath(c.list.c_str(), "a.qel"), c.path) << c.list;
}

}  // namespace

#include "editor/SaveGuards.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "editor/tests/SettingsTestBase.h"
#include "input/InputAidSettings.h"
#include "platform/MessageBox.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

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
    ClearError();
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
  const std::string longDirectory = "/" + std::string(300, 'd');
  struct Case {
    std::string list;
    std::string path;
  };
  const Case cases[] = {
      {"", ""},
      {first, first + "/a.qel"},
      {first + ";" + second, first + "/a.qel"},
      {first + "/;" + second, first + "/a.qel"},
      {longDirectory, ""},  // the joined path would be cut: no copy anywhere else
  };
  for (const Case& c : cases) EXPECT_EQ(BackupCopyPath(c.list.c_str(), "a.qel"), c.path) << c.list;
}

// An existing file is replaced only when someone asked about that very name: the desktop's
// dialog about the name it handed back, or the question here about the final name (the
// extension added after the dialog makes another name). The view's own file asks nothing.
TEST_F(SaveGuardsTest, AnExistingFileIsAskedAboutByItsFinalName) {
  const std::string there = dir / "there.qel";
  ASSERT_TRUE(WriteWholeFile(there, "x"));
  struct Case {
    const char* name;
    std::string path;
    std::string dialogAsked;  ///< the path the dialog asked about
    std::string own;          ///< the window's own file
    int answer;
    bool mayReplace;
    bool questioned;
  };
  const std::string typedBare = dir / "there";
  const Case cases[] = {
      {"a new file", dir / "new.qel", "", "", platform::IDCANCEL, true, false},
      {"the desktop's dialog asked about that name", there, there, "", platform::IDCANCEL, true,
       false},
      {"typed without its extension, agreed", there, typedBare, "", platform::IDOK, true, true},
      {"typed without its extension, cancelled", there, typedBare, "", platform::IDCANCEL, false,
       true},
      {"the system's own dialog, agreed", there, "", "", platform::IDOK, true, true},
      {"the system's own dialog, cancelled", there, "", "", platform::IDCANCEL, false, true},
      {"the window's own file", there, "", there, platform::IDCANCEL, true, false},
      {"another window's file", there, "", dir / "other.qel", platform::IDCANCEL, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    // The setting no longer decides: what the dialog handed back does.
    SetOpenSaveFlag(true);
    answer = c.answer;
    EXPECT_EQ(MayReplace(c.path, c.dialogAsked, c.own), c.mayReplace);
    ASSERT_EQ(boxes.size(), c.questioned ? 1u : 0u);
    if (c.questioned) {
      EXPECT_EQ(boxes[0], std::string("注意|") + ErrorMessage(ERR_ASK_OVERWRITE, "there.qel"));
    }
  }
}

}  // namespace

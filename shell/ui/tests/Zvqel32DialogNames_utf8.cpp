// Names that Big5 cannot write typed into the built zvqel32's file dialogs, driven from
// outside through the X server alone by tests/data/dialog-names.sh: 開啟舊檔 on an existing
// "café é.qel" and 另存新檔 as "café 2.qel" are each refused in a box (whose wording
// PlatformFileDialogNames checks offscreen), nothing is opened or written under another name,
// and the dialog comes back, where a Chinese name with blanks is then saved. Only under a
// virtual X
// server (QT_QPA_PLATFORM=xcb) with a screen of 1280x1024, where the script's clicks find
// the menu and the subject.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "shell/ui/tests/XServerDay.h"

namespace apptest {
namespace {

class Zvqel32DialogNames : public XServerDay {
 protected:
  void SetUp() override { SetUpDay({"xdotool", "xclip"}); }

  /// The documents in the test's folder, the user's document folder, named in UTF-8 ('?' for
  /// what Big5 lacks).
  std::set<std::string> Documents() const {
    std::vector<platform::FileInfo> files;
    EXPECT_TRUE(platform::ListDirectory(dir.path(), "*.qel", files));
    std::set<std::string> names;
    for (const platform::FileInfo& file : files) names.insert(platform::Big5ToUtf8(file.name));
    return names;
  }
};

TEST_F(Zvqel32DialogNames, ANameWithoutABig5FormIsRefusedInTheOpenAndSaveDialogs) {
  const std::string opened = "café é.qel";
  std::ofstream(dir / opened) << "not read";
  const platform::test::ToolRun day =
      RunInMachine({"/bin/sh", ZV_TEST_DATA "/dialog-names.sh", ZV_BIN_DIR "/zvqel32", fresh,
                    opened, "café 2.qel", "存 檔 2.qel", std::to_string(kStepLimitSeconds)});
  ASSERT_FALSE(day.timedOut) << day.err;
  // No refusal box, or a dialog that does not come back, stop the script with its reason.
  ASSERT_EQ(0, day.status) << day.err;

  // The letter was saved under the second name alone: nothing under the '?' form of the
  // first, nor under a name made up for it.
  EXPECT_EQ(Documents(), (std::set<std::string>{"caf? ?.qel", "存 檔 2.qel"}));
}

}  // namespace
}  // namespace apptest

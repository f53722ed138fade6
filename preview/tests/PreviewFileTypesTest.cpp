// The built program registers documents and forms for itself at its start: the system's own
// file-type keys and the desktop's file types, written into the test's own settings and
// desktop directories and read back through the commands the system and the desktop find for
// each extension.
#include <string>
#include <vector>

#include "content/RegistryFile.h"
#include "content/ShellFileTypes.h"
#include "platform/DesktopFileTypes.h"
#include "preview/tests/PreviewFixture.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ToolRunner.h"

namespace previewtest {
namespace {

using PreviewFileTypes = PreviewFixture;

TEST_F(PreviewFileTypes, TheStartRegistersDocumentsAndFormsForThisProgram) {
  ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", dir / "desktop"));
  ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_HOME", dir / "config"));
  const std::string program = std::string(ZV_BIN_DIR) + "/qelview";
  const std::string request =
      Request({"IN_FILE=" + document, "EXECUTE=5", "USE_PAPER=" + paperHeader});
  platform::test::ToolOptions options;
  options.timeoutSeconds = 150;
  const platform::test::ToolRun run =
      platform::test::RunToolCapturing({program, "/F", request}, options);
  ASSERT_EQ(0, run.status) << run.err;

  struct Case {
    const char* extension;
    const char* description;
  } cases[] = {{"qel", "Zavon公文文案卷"}, {"qrn", "Zavon表格檔"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    const std::string type = std::string(c.extension) + "file";
    std::string description;
    EXPECT_TRUE(RegistryQueryValue(kClassesRoot, type.c_str(), nullptr, description));
    EXPECT_EQ(c.description, description);
    // Opened and printed alike: the program shows the file, it has no command of its own.
    char open[256] = "";
    char print[256] = "";
    ASSERT_TRUE(GetShellCommands(c.extension, open, print));
    EXPECT_EQ(program + " \"%s\"", std::string(open));
    EXPECT_EQ(program + " \"%s\"", std::string(print));

    EXPECT_TRUE(platform::test::NativeExists(
        dir / ("desktop/applications/" + platform::DesktopEntryName(c.extension))));
    if (!platform::test::OnPath("update-mime-database")) continue;  // no type of the desktop's
    std::vector<std::string> words;
    ASSERT_TRUE(platform::DesktopOpenCommand(c.extension, words));
    EXPECT_EQ((std::vector<std::string>{program, "%s"}), words);
  }
}

}  // namespace
}  // namespace previewtest

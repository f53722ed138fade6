// A help page shown by the desktop's viewer of web pages on a plain desktop, where no
// mimeapps.list names one and the desktop's cache of the types its programs declare does; with
// no viewer anywhere the user is asked for one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "platform/Big5.h"
#include "platform/MessageBox.h"
#include "shell/HelpViewer.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/ui/StandInViewer.h"

namespace {

class HelpViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", dir / "windows"));
    ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_HOME", dir / "config"));
    ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_DIRS", dir / "etc"));
    ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", dir / "data"));
    ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_DIRS", dir / "share"));
    ASSERT_TRUE(MakeDirectory((dir / "windows").c_str()));
    ASSERT_TRUE(MakeDirectory((dir / "share").c_str()));
    ASSERT_TRUE(WriteWholeFile(page, "<html></html>\n"));
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
  }

  platform::test::TempDir dir;
  const std::string page = dir / "使用 說明.html";
  platform::test::StandInViewer viewer{dir.path()};
  std::vector<std::string> boxes;
};

TEST_F(HelpViewerTest, TheViewerThatThePlainDesktopsCacheNamesShowsThePage) {
  // Installed by the system, declared in the system's cache, named in no mimeapps.list.
  ASSERT_NO_FATAL_FAILURE(viewer.Register(dir / "share", dir / "config"));
  ASSERT_TRUE(RemoveFile((dir / "config/mimeapps.list").c_str(), false));
  ASSERT_TRUE(WriteWholeFile(dir / "share/applications/mimeinfo.cache",
                             "[MIME Cache]\ntext/html=stand-in-viewer.desktop;\n"));
  EXPECT_TRUE(OpenHelpFile(page.c_str()));
  EXPECT_EQ(platform::Big5ToUtf8(page) + "\n", viewer.Arguments(20000));
  EXPECT_EQ(std::vector<std::string>{}, boxes);
}

TEST_F(HelpViewerTest, AViewerThatEndedIsNoDefunctChildOfOurs) {
  ASSERT_NO_FATAL_FAILURE(viewer.Register(dir / "share", dir / "config"));
  for (int shown = 0; shown < 3; ++shown) ASSERT_TRUE(OpenHelpFile(page.c_str()));
  ASSERT_NE("<nothing>", viewer.Arguments(20000));
  // The stand-in ends once it has written its arguments; a viewer is reaped as it ends,
  // not when the program that showed the help does.
  std::vector<long> defunct = platform::test::DefunctChildren("viewer.sh");
  for (int waited = 0; !defunct.empty() && waited < 200; ++waited) {
    platform::test::SleepMicroseconds(50000);
    defunct = platform::test::DefunctChildren("viewer.sh");
  }
  EXPECT_EQ(std::vector<long>{}, defunct);
}

TEST_F(HelpViewerTest, WithoutAViewerTheUserIsAskedForOne) {
  // The desktop knows web pages, but no program to show them.
  ASSERT_TRUE(MakeDirectory((dir / "share/mime").c_str()));
  ASSERT_TRUE(WriteWholeFile(dir / "share/mime/globs2", "50:text/html:*.html\n"));
  EXPECT_FALSE(OpenHelpFile(page.c_str()));
  EXPECT_FALSE(OpenWebPage("http://localhost/secretary/demo.htm"));
  EXPECT_EQ(std::vector<std::string>(2, "找不到該說明檔的顯示程式，請另行指定"), boxes);
}

}  // namespace

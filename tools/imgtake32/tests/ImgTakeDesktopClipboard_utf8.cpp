// The converter's clipboard source beside the desktop's clipboard: a picture that another
// program copied is the one it takes; the picture in the clipboard store counts only while
// the desktop still holds a copy of one of our programs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/ClipboardStore.h"
#include "platform/draw/DesktopClipboard.h"
#include "platform/draw/tests/DesktopClipboardSupport.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "tools/imgtake32/RunImgTake.h"
#include "tools/imgtake32/tests/ConverterReply.h"

namespace {

using imgtake32::test::Reply;
using platform::DesktopClipboard;

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

class ImgTakeDesktopClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
    DesktopClipboard::UseDesktop(true);  // the offscreen clipboard stands for the desktop's
  }

  /// One of our programs with windows copies text: the desktop holds our copy.
  static void CopyInOurProgram() {
    DesktopClipboard::InstallStoreBridge();
    ASSERT_TRUE(DesktopClipboard::Put({{platform::kClipboardText, std::string("ours\0", 5)}}));
    DesktopClipboard::RemoveStoreBridge();
  }

  platform::test::TempDir runtime;
  platform::test::TempDir temp;
};

TEST_F(ImgTakeDesktopClipboardTest, TakesAnotherProgramsPictureOverTheStoredOneUnlessOursIsThere) {
  struct Step {
    const char* what;
    std::function<void()> before;
    std::string reply;
    std::uint32_t left, right;  ///< the colours of the picture taken
  };
  const std::string first = temp / "taken1.bmp";
  const Step steps[] = {
      {"another program copied red and blue",
       [] { platform::test::CopyPictureElsewhere(8, 4, 0xFF000000 | kRed, 0xFF000000 | kBlue); },
       "ok", kRed, kBlue},
      {"our copy on the desktop, the red and blue picture stored beside it",
       [&] {
         CopyInOurProgram();
         ASSERT_EQ(RunImgTake({first, "CLIPBOARD"}), 0);
       },
       "ok", kRed, kBlue},
      {"another program copies green over our copy",
       [] { platform::test::CopyPictureElsewhere(8, 4, 0xFF000000 | kGreen, 0xFF000000 | kGreen); },
       "ok", kGreen, kGreen},
      {"another program copies text: the stored picture is not taken",
       [] { platform::test::CopyTextElsewhere("words"); },
       platform::Utf8ToBig5("剪貼薄上沒有影像資料"), 0, 0},
  };
  int number = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.before();
    const std::string target = temp / ("taken" + std::to_string(++number) + ".bmp");
    const int exit = RunImgTake({"CLIPBOARD", target});
    EXPECT_EQ(Reply(), step.reply);
    if (step.reply != "ok") {
      EXPECT_EQ(exit, 1);
      continue;
    }
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(platform::test::PictureFilePixel(target, 0, 0), step.left);
    EXPECT_EQ(platform::test::PictureFilePixel(target, 7, 3), step.right);
  }
}

}  // namespace

// The handshake with the image-conversion program: "wait" put, the program started, the
// answer read from the clipboard while messages are pumped; the clock is the test clock, so
// the 60-second wait takes no real time.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/Error.h"
#include "platform/ClipboardStore.h"
#include "platform/Clock.h"
#include "render/GDI.h"
#include "render/ImageFormats.h"
#include "render/RunImageConverter.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

// What the pump does each time it runs: answer (when `answer` is set) or let a second pass.
const char* gAnswer = nullptr;
int gPumps = 0;

void Put(unsigned format, std::string_view bytes) {
  ASSERT_TRUE(platform::ClipboardOpen());
  EXPECT_TRUE(platform::ClipboardPut(format, bytes));
  platform::ClipboardClose();
}

void AnsweringPump() {
  ++gPumps;
  if (gAnswer != nullptr && gPumps == 3) {
    Put(platform::RegisterClipboardFormat(kImageConverterReturn),
        std::string_view(gAnswer, std::char_traits<char>::length(gAnswer) + 1));
  }
  platform::AdvanceTestClock(1000);
}

class RunImageConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()));
    std::ofstream(programs / kImageConverterName) << "#!/bin/sh\nexit 0\n";
    std::ofstream(programs / kImageConverterFormats) << "png 1 Portable Network Graphics\n";
    ASSERT_TRUE(platform::test::MakeExecutable(programs / kImageConverterName));
    LoadImageFormats(programs.path().c_str());
    ASSERT_FALSE(ImageConverterPath().empty());
    gAnswer = nullptr;
    gPumps = 0;
    GDI::SetPumpHook(&AnsweringPump);
    // Just before midnight: the wait crosses into the next day.
    platform::SetTestClock({2026, 12, 31, 23, 59, 30, 0, 0});
    ClearError();
  }

  // Seconds of the test clock that the handshake took.
  double Run(bool expected) {
    const std::uint32_t before = platform::TickCount();
    EXPECT_EQ(RunImageConverter("in.png", "out.bmp"), expected);
    return (platform::TickCount() - before) / 1000.0;
  }

  platform::test::TempDir runtime;
  platform::test::TempDir programs;
};

TEST_F(RunImageConverterTest, OkEndsTheWaitAndLeavesTheOtherFormats) {
  Put(platform::kClipboardText, std::string_view("text\0", 5));
  gAnswer = "ok";
  EXPECT_LT(Run(true), 4.0);
  EXPECT_FALSE(HasError());
  EXPECT_EQ(gPumps, 3);
  std::string text;
  EXPECT_TRUE(platform::ClipboardGet(platform::kClipboardText, text));
  EXPECT_EQ(text, std::string("text\0", 5));
}

TEST_F(RunImageConverterTest, AnotherAnswerIsTheErrorShown) {
  gAnswer = "找不到來源影像檔";
  EXPECT_LT(Run(false), 4.0);
  EXPECT_STREQ(GetErrorText(), "找不到來源影像檔");
}

TEST_F(RunImageConverterTest, NoAnswerButWaitEndsAfterSixtySeconds) {
  const double waited = Run(false);
  EXPECT_GE(waited, 60.0);
  EXPECT_LT(waited, 61.1);
  EXPECT_STREQ(GetErrorText(), "無法轉換影像資料格式");
  EXPECT_EQ(platform::Now().day, 1);  // the wait crossed midnight
}

TEST_F(RunImageConverterTest, AnEmptyAnswerIsAFailureWithAMessage) {
  gAnswer = "";
  EXPECT_LT(Run(false), 4.0);
  EXPECT_STREQ(GetErrorText(), "無法轉換影像資料格式");
}

TEST_F(RunImageConverterTest, AProgramThatCannotStartFailsAtOnce) {
  ASSERT_TRUE(platform::test::SetMode(programs / kImageConverterName, 0644));
  EXPECT_EQ(Run(false), 0.0);
  EXPECT_TRUE(HasError());
  EXPECT_EQ(gPumps, 0);
}

}  // namespace

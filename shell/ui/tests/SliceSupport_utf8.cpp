#include "shell/ui/tests/SliceSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "dialogs/ui/tests/PictureCompare.h"
#include "editor/ui/tests/ViewGolden.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/QtImageReader.h"
#include "platform/ui/WindowSnapshot.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/TempDir.h"

namespace apptest {

namespace {

// The share of a frame's pixels that may differ from its golden: the window platform's fonts
// and the few pixels by which Qt's margins around the bars may move them.
constexpr double kFrameTolerance = 0.05;
// The part of the view compared exactly.
constexpr int kViewWidth = 700;
constexpr int kViewHeight = 600;

}  // namespace

void CommitUtf8Text(const platform::TWindow& window, const char* utf8) {
  platform::test::CommitText(window, utf8);
}

void ExpectGoldenViewStore(const platform::TWindow& view, const std::string& name) {
  // The view's top-left part, the same on every window platform: the width of the frames
  // around it may differ by a few pixels.
  platform::RasterDevice device(kViewWidth, kViewHeight);
  editor_test::DrawStore(device, view, {0, 0});
  const std::string golden = std::string(ZV_TEST_DATA) + "/" + name;
  if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(device.SavePng(golden));
    return;
  }
  const platform::test::TempDir scratch;
  const std::string mine = scratch.path() + "/" + name;
  ASSERT_TRUE(device.SavePng(mine));
  const auto want = platform::test::ReadImageWithQt(platform::test::ReadWholeFile(golden), "PNG");
  const auto got = platform::test::ReadImageWithQt(platform::test::ReadWholeFile(mine), "PNG");
  ASSERT_FALSE(want.pixels.empty()) << "no golden picture " << golden;
  std::size_t differ = 0;
  for (std::size_t i = 0; i < want.pixels.size() && i < got.pixels.size(); ++i) {
    differ += want.pixels[i] != got.pixels[i];
  }
  EXPECT_EQ(want.pixels.size(), got.pixels.size());
  EXPECT_EQ(0u, differ) << name << ": " << differ << " pixels differ; drawn: " << mine;
}

void ExpectGoldenFrame(const platform::TWindow& frame, const std::string& name) {
  const std::string golden = std::string(ZV_TEST_DATA) + "/" + name;
  if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(platform::SaveWindowSnapshot(frame, golden.c_str()));
    return;
  }
  const platform::test::TempDir scratch;
  const std::string mine = scratch.path() + "/" + name;
  ASSERT_TRUE(platform::SaveWindowSnapshot(frame, mine.c_str()));
  const dialogstest::PictureDifference difference = dialogstest::ComparePngFiles(mine, golden);
  ASSERT_TRUE(difference.read) << "no golden picture of the same size " << golden;
  if (difference.differing <= kFrameTolerance * difference.pixels) return;
  // The picture drawn stays in build/screenshots/ to be looked at.
  const std::string shots = std::string(ZV_BIN_DIR) + "/../screenshots";
  ASSERT_EQ(platform::test::RunTool({"mkdir", "-p", shots}), 0);
  ASSERT_EQ(platform::test::RunTool({"cp", mine, shots + "/" + name}), 0);
  ADD_FAILURE() << name << ": " << difference.differing << " pixels differ; drawn: " << shots << "/"
                << name;
}

std::string PrintedText(const std::string& pdf) {
  std::string text =
      platform::test::RunToolCapturing({"/usr/bin/pdftotext", "-enc", "UTF-8", pdf, "-"}).out;
  // Lines and the blanks set between spaced-out characters are dropped.
  std::erase_if(text, [](char c) { return c == '\n' || c == ' '; });
  return text;
}

std::string WindowPlatform() {
  const char* name = std::getenv("QT_QPA_PLATFORM");
  return name != nullptr && *name != '\0' ? name : "offscreen";
}

}  // namespace apptest

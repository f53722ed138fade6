// The clipboard store's bridge: what a write changed, reported once at its close, and another
// program's copy from the desktop taken in when the store is taken or read, never from inside
// the bridge.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ClipboardStore.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

class ClipboardBridgeTest : public ::testing::Test {
 protected:
  // The state reset before each test removes the bridge, lets the store go and puts the
  // environment back.
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
    frame_ = RegisterClipboardFormat("ZAVON Frame Text");
  }

  // Puts the formats as one write, without the bridge.
  static void Seed(const std::vector<std::pair<unsigned, std::string>>& formats) {
    const ClipboardBridge saved = SetClipboardBridge({});
    ASSERT_TRUE(ClipboardOpen());
    ASSERT_TRUE(ClipboardEmpty());
    for (const auto& [id, bytes] : formats) ASSERT_TRUE(ClipboardPut(id, bytes));
    ClipboardClose();
    SetClipboardBridge(saved);
  }

  static std::string Read(unsigned format) {
    std::string bytes = "<none>";
    static_cast<void>(ClipboardGet(format, bytes));  // "<none>" stays when it is not held
    return bytes;
  }

  test::TempDir dir_;
  unsigned frame_ = 0;
};

TEST_F(ClipboardBridgeTest, AWriteIsReportedOnceAtItsCloseWithWhatItChanged) {
  struct Report {
    bool emptied;
    std::vector<unsigned> formats;
    std::string textSeen;
  };
  std::vector<Report> reports;
  int asked = 0;
  ClipboardBridge bridge;
  bridge.written = [&](const ClipboardChange& change) {
    EXPECT_TRUE(ClipboardOpen());  // the store is free again, and may be taken
    ClipboardClose();              // no second report from inside the bridge
    reports.push_back({change.emptied, change.formats, Read(kClipboardText)});
  };
  bridge.foreignContent = [&](ForeignContent&) {
    ++asked;
    return false;
  };
  SetClipboardBridge(bridge);

  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardEmpty());
  ASSERT_TRUE(ClipboardPut(kClipboardText, "one"));
  ASSERT_TRUE(ClipboardPut(frame_, "frame"));
  ASSERT_TRUE(ClipboardPut(kClipboardText, "two"));
  EXPECT_TRUE(reports.empty());
  ClipboardClose();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].emptied);
  EXPECT_EQ(reports[0].formats, (std::vector<unsigned>{kClipboardText, frame_}));
  EXPECT_EQ(reports[0].textSeen, "two");

  // A put without emptying, as the image-conversion handshake writes its "wait".
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(frame_, "wait"));
  ClipboardClose();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FALSE(reports[1].emptied);
  EXPECT_EQ(reports[1].formats, std::vector<unsigned>{frame_});

  // Taking the store only to read it, and a refused put, change nothing.
  ASSERT_TRUE(ClipboardOpen());
  EXPECT_EQ(Read(frame_), "wait");
  EXPECT_FALSE(ClipboardPut(0x7777, "unknown format"));
  ClipboardClose();
  ClipboardClose();  // closing twice reports nothing either
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(asked, 3);  // once per taking of the store; never from inside the bridge
}

TEST_F(ClipboardBridgeTest, TextFromTheDesktopReplacesTheStoresContentOnce) {
  Seed({{kClipboardText, "ours"}, {frame_, "frame"}});
  std::vector<std::string> offers{"", std::string("desktop\r\n\0", 10)};
  int reports = 0;
  ClipboardBridge bridge;
  bridge.written = [&](const ClipboardChange&) { ++reports; };
  bridge.foreignContent = [&](ForeignContent& content) {
    if (offers.empty()) return false;
    const std::string text = offers.back();
    offers.pop_back();
    if (text.empty()) return false;
    content.formats.emplace_back(kClipboardText, text);
    return true;
  };
  SetClipboardBridge(bridge);

  const std::uint32_t before = ClipboardSequence();
  EXPECT_FALSE(ClipboardHasFormat(frame_));  // a read without the lock takes it first
  EXPECT_GT(ClipboardSequence(), before);
  EXPECT_EQ(Read(kClipboardText), std::string("desktop\r\n\0", 10));
  EXPECT_EQ(reports, 0);  // the desktop's own text does not go back to it

  // Nothing new on the desktop: what this program writes stays.
  Seed({{frame_, "frame"}});
  EXPECT_TRUE(ClipboardHasFormat(frame_));
  EXPECT_EQ(Read(kClipboardText), "<none>");
}

TEST_F(ClipboardBridgeTest, DesktopTextIsTakenWhenTheStoreIsTakenNotDuringAWrite) {
  Seed({{frame_, "frame"}});
  bool offer = false;
  ClipboardBridge bridge;
  bridge.foreignContent = [&](ForeignContent& content) {
    if (!offer) return false;
    offer = false;
    content.formats.emplace_back(kClipboardText, std::string("new\0", 4));
    return true;
  };
  SetClipboardBridge(bridge);

  ASSERT_TRUE(ClipboardOpen());
  offer = true;  // appears while this program holds the store: left for later
  ASSERT_TRUE(ClipboardPut(kClipboardText, "mine"));
  EXPECT_EQ(Read(kClipboardText), "mine");
  EXPECT_TRUE(ClipboardHasFormat(frame_));
  ClipboardClose();

  ASSERT_TRUE(ClipboardOpen());  // the paste of the system's clipboard stream
  EXPECT_EQ(Read(kClipboardText), std::string("new\0", 4));
  EXPECT_FALSE(ClipboardHasFormat(frame_));
  ClipboardClose();
}

TEST_F(ClipboardBridgeTest, TextWithoutABig5FormIsHeldButNeverGivenUntilTheStoreChanges) {
  Seed({{kClipboardText, "ours"}, {frame_, "frame"}});
  bool offer = true;
  ClipboardBridge bridge;
  bridge.foreignContent = [&](ForeignContent& content) {
    if (!std::exchange(offer, false)) return false;
    content.textRefused = true;  // with a picture beside it
    content.formats.emplace_back(RegisterClipboardFormat(kClipboardPictureName), "dib");
    return true;
  };
  SetClipboardBridge(bridge);

  EXPECT_TRUE(ClipboardHasFormat(kClipboardText));  // a paste is offered, and refused
  EXPECT_EQ(Read(kClipboardText), "<none>");
  EXPECT_FALSE(ClipboardHasFormat(frame_));
  EXPECT_EQ(Read(RegisterClipboardFormat(kClipboardPictureName)), "dib");

  Seed({{frame_, "frame"}});  // a later copy of ours
  EXPECT_FALSE(ClipboardHasFormat(kClipboardText));
  EXPECT_TRUE(ClipboardHasFormat(frame_));
}

}  // namespace
}  // namespace platform

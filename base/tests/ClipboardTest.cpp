// The clipboard stream over a private clipboard store: several formats in one flush,
// reading back, a missing format, and an empty write.
#include "base/Clipboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "platform/ClipboardStore.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// GoogleTest builds a new fixture for each test, so each gets its own directory and no clipboard
// content passes from one test to the next.
class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never the user's real clipboard: the store lives under XDG_RUNTIME_DIR.
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    // The error state is not part of the fixture, so one posted by an earlier test could otherwise
    // still be seen by HasError.
    ClearError();
  }

  // Queues one format without sending it to the store; that takes Flush or the destructor. A
  // failed ASSERT leaves just this helper, and the calling test goes on.
  static void Put(Clipboard& clipboard, const char* format, const std::string& bytes) {
    clipboard.SetFormat(format);
    ASSERT_TRUE(clipboard.Open("w"));
    ASSERT_TRUE(clipboard.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
    ASSERT_TRUE(clipboard.Close());
  }
  // Reads through a new Clipboard, so the bytes come from the store and not from a writer's queue.
  // "<absent>" tells a missing format from an empty one. The checks are EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  static std::string Get(const char* format) {
    Clipboard clipboard;
    clipboard.SetFormat(format);
    if (!clipboard.Open("r")) return "<absent>";
    std::string bytes(static_cast<std::size_t>(clipboard.GetSize()), '\0');
    EXPECT_EQ(clipboard.Read(bytes.data(), clipboard.GetSize()), clipboard.GetSize());
    EXPECT_TRUE(clipboard.Close());
    EXPECT_EQ(clipboard.GetSize(), 0);  // Close frees the bytes
    return bytes;
  }

  platform::test::TempDir dir;
};

TEST_F(ClipboardTest, TwoFormatsInOneFlushReplaceTheContent) {
  {
    Clipboard earlier;
    // Flushed first so that its absence later proves that a flush replaces the whole content
    // instead of adding to it.
    Put(earlier, "ZvOld", "old");
    ASSERT_TRUE(earlier.Flush());
  }
  ASSERT_TRUE(ClipboardHasFormat("ZvOld"));

  Clipboard clipboard;
  Put(clipboard, "Text", "plain text");
  const std::string big = Pattern(40000);  // more than one 16384-byte piece
  Put(clipboard, "ZvPrivate", big);
  EXPECT_FALSE(ClipboardHasFormat("ZvPrivate"));  // queued until the flush
  EXPECT_TRUE(clipboard.Flush());
  EXPECT_TRUE(clipboard.Flush());  // nothing left queued

  EXPECT_TRUE(ClipboardHasFormat("Text"));
  EXPECT_TRUE(ClipboardHasFormat("ZvPrivate"));
  EXPECT_FALSE(ClipboardHasFormat("ZvOld"));
  EXPECT_EQ(Get("Text"), "plain text");
  EXPECT_TRUE(SameBytes(Get("ZvPrivate"), big));
  EXPECT_FALSE(HasError());
}

// "Text" is still open when the scope ends, so the destructor has to finish that stream as well as
// flush the format already queued.
TEST_F(ClipboardTest, DestructionFlushesTheQueue) {
  {
    Clipboard clipboard;
    Put(clipboard, "ZvPrivate", "queued");
    clipboard.SetFormat("Text");
    ASSERT_TRUE(clipboard.Open("w"));
    ASSERT_TRUE(clipboard.Write("open", 4));
  }
  EXPECT_EQ(Get("ZvPrivate"), "queued");
  EXPECT_EQ(Get("Text"), "open");
}

TEST_F(ClipboardTest, MissingFormatPosts27) {
  Clipboard clipboard;
  clipboard.SetFormat("ZvNeverPut");
  EXPECT_FALSE(clipboard.Open("r"));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_CLIP_FORMAT)));
  EXPECT_EQ(clipboard.GetSize(), 0);
}

TEST_F(ClipboardTest, EmptyWritePostsNoDataAndQueuesNothing) {
  {
    Clipboard earlier;
    Put(earlier, "Text", "kept");
    ASSERT_TRUE(earlier.Flush());
  }
  // The failed Close queues nothing, so the Flush after it succeeds with an empty queue and must
  // leave the earlier "kept" in place. The capital "W" opens for writing like "w".
  Clipboard clipboard;
  ASSERT_TRUE(clipboard.Open("W"));
  EXPECT_FALSE(clipboard.Close());
  EXPECT_EQ(Big5(GetErrorText()), Big5("沒有資料可送至剪貼簿"));
  EXPECT_FALSE(clipboard.Close());  // not open any more
  EXPECT_TRUE(clipboard.Flush());
  EXPECT_EQ(Get("Text"), "kept");
}

TEST_F(ClipboardTest, OpeningForWritingFailsWithoutMemoryForTheBytes) {
  Clipboard clipboard;
  {
    // The inner scope limits the failure object to the Open call, so the checks after it run
    // without it.
    NothrowFailure failure(0);
    EXPECT_FALSE(clipboard.Open("w"));
  }
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_NO_MEMORY)));
  EXPECT_FALSE(clipboard.Close());  // never open
}

TEST_F(ClipboardTest, FormatIds) {
  EXPECT_EQ(ClipboardFormatId("Text"), platform::kClipboardText);
  const unsigned id = ClipboardFormatId("ZvPrivate");
  // Windows numbers registered formats from 0xC000 up, apart from predefined ones such as text.
  // Asking again for a name must give the same id, and another name a different one.
  EXPECT_GE(id, 0xC000u);
  EXPECT_EQ(ClipboardFormatId("ZvPrivate"), id);
  EXPECT_NE(ClipboardFormatId("ZvOther"), id);
}

}  // namespace

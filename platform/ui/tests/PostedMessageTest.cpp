// A posted message reaches its window once the loop comes back to its events, after the
// handler at hand; one posted to a window that went meanwhile is dropped.
#include "platform/ui/PostedMessage.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/MessageLoop.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {
namespace {

constexpr unsigned kMessage = WM_USER + 7;

class PostedMessageTest : public UiTest {};

TEST_F(PostedMessageTest, ArrivesLaterAndNeverAtAWindowThatWent) {
  RecordingWindow window({kMessage});
  ASSERT_TRUE(window.Create());
  PostMessage(window, kMessage, 3, -4);
  EXPECT_TRUE(window.messages.empty());
  PumpMessages();
  ASSERT_EQ(1u, window.messages.size());
  EXPECT_EQ(3u, window.messages[0].WParam);
  EXPECT_EQ(-4, window.messages[0].LParam);

  auto gone = std::make_unique<RecordingWindow>(std::vector<unsigned>{kMessage});
  ASSERT_TRUE(gone->Create());
  PostMessage(*gone, kMessage);
  gone.reset();
  PumpMessages();  // nothing reaches the deleted window

  RecordingWindow unmade({kMessage});
  PostMessage(unmade, kMessage);
  PumpMessages();
  EXPECT_TRUE(unmade.messages.empty());
}

}  // namespace
}  // namespace platform::test

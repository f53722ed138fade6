// The program channel: windows found by title, messages posted and received with the
// sender's handle, closed windows' files cleared away, odd datagrams dropped, and the
// channel directory kept private.
#include "platform/ProgramChannel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

class ProgramChannelTest : public ::testing::Test {
 protected:
  void SetUp() override { test::SetEnv("XDG_RUNTIME_DIR", runtime.path()); }
  test::TempDir runtime;
};

// Sends raw bytes to a window's socket from an unbound socket.
void SendRaw(const std::string& path, const std::string& bytes) {
  const int sock = socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(static_cast<ssize_t>(bytes.size()),
            sendto(sock, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address),
                   sizeof address));
  close(sock);
}

TEST_F(ProgramChannelTest, WindowsFoundByTitleTradeMessages) {
  ProgramChannel peer;
  ProgramChannel client;
  ASSERT_TRUE(peer.Register("AddressBook"));
  ASSERT_TRUE(client.Register("ZVQEL"));
  EXPECT_NE(peer.Handle(), client.Handle());
  EXPECT_EQ(peer.Handle(), ProgramChannel::FindWindow("AddressBook"));
  EXPECT_EQ(0u, ProgramChannel::FindWindow("Address"));
  EXPECT_EQ(0u, ProgramChannel::FindWindow("Book"));
  EXPECT_TRUE(ProgramChannel::IsWindow(client.Handle()));

  ASSERT_TRUE(client.Post(peer.Handle(), 0x400, 17, -5));
  ChannelMessage message;
  ASSERT_TRUE(peer.Receive(message, 1000));
  EXPECT_EQ(0x400u, message.message);
  EXPECT_EQ(17, message.wParam);
  EXPECT_EQ(-5, message.lParam);
  EXPECT_EQ(client.Handle(), message.from);
  EXPECT_FALSE(peer.Receive(message, 0)) << "nothing more waits";

  struct stat st {};
  ASSERT_EQ(0, stat(ProgramChannel::Directory().c_str(), &st));
  EXPECT_EQ(runtime / "zavon", ProgramChannel::Directory());
  EXPECT_EQ(0700u, st.st_mode & 07777);

  const std::uint32_t gone = peer.Handle();
  peer.Close();
  EXPECT_FALSE(ProgramChannel::IsWindow(gone));
  EXPECT_FALSE(client.Post(gone, 0x400, 0, 0));
  EXPECT_FALSE(ProgramChannel().Register("a/b"));
}

TEST_F(ProgramChannelTest, OddDatagramsAreDroppedAndUnboundSendersHaveNoHandle) {
  ProgramChannel window;
  ASSERT_TRUE(window.Register("W"));
  const std::string path =
      ProgramChannel::Directory() + "/" + std::to_string(window.Handle()) + ".W";
  SendRaw(path, std::string(11, 'x'));
  SendRaw(path, std::string(13, 'x'));
  ChannelMessage message;
  EXPECT_FALSE(window.Receive(message, 100));
  EXPECT_FALSE(window.Receive(message, 100));
  SendRaw(path, std::string("\x00\x04\x00\x00\x01\x00\x00\x00\xff\xff\xff\xff", 12));
  ASSERT_TRUE(window.Receive(message, 1000));
  EXPECT_EQ(0x400u, message.message);
  EXPECT_EQ(1, message.wParam);
  EXPECT_EQ(-1, message.lParam);
  EXPECT_EQ(0u, message.from);
}

// Another user who reaches the socket all the same (the directory opened up on purpose) is
// not heard.
TEST_F(ProgramChannelTest, AnotherUsersMessageIsDropped) {
  ASSERT_TRUE(test::SetMode(runtime.path(), 0755));
  const std::string why = test::WhyNoTestUsers(runtime.path());
  if (!why.empty()) GTEST_SKIP() << why;
  ProgramChannel window;
  ASSERT_TRUE(window.Register("W"));
  const std::string directory = ProgramChannel::Directory();
  const std::string path = directory + "/" + std::to_string(window.Handle()) + ".W";
  ASSERT_TRUE(test::SetMode(directory, 0755));
  ASSERT_TRUE(test::SetMode(path, 0777));
  const std::string datagram("\x00\x04\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00", 12);
  const int sent = test::RunInChild([&] {
    if (!test::BecomeUser(test::kTestUser)) return 1;
    const int sock = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return sendto(sock, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&address),
                  sizeof address) == 12
               ? 0
               : 2;
  });
  ASSERT_EQ(0, sent);
  ChannelMessage message;
  EXPECT_FALSE(window.Receive(message, 200));
  SendRaw(path, datagram);
  EXPECT_TRUE(window.Receive(message, 1000)) << "the same datagram of this user is heard";
  ASSERT_TRUE(test::SetMode(directory, 0700));
}

TEST_F(ProgramChannelTest, TheFileOfAClosedWindowIsClearedAway) {
  // A socket whose program ended without removing it.
  const std::string stale = ProgramChannel::Directory() + "/12345.Stale";
  const int sock = socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, stale.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(0, bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address));
  EXPECT_EQ(12345u, ProgramChannel::FindWindow("Stale"));
  close(sock);
  EXPECT_EQ(0u, ProgramChannel::FindWindow("Stale"));
  EXPECT_FALSE(test::NativeExists(stale));
}

TEST_F(ProgramChannelTest, WithoutARuntimeDirectoryThePrivateTemporaryOneServes) {
  test::UnsetEnv("XDG_RUNTIME_DIR");
  test::SetEnv("TMPDIR", runtime.path());
  ProgramChannel window;
  ASSERT_TRUE(window.Register("W"));
  EXPECT_EQ(runtime.path() + "/zavon-" + std::to_string(geteuid()) + "/channel",
            ProgramChannel::Directory());
  EXPECT_EQ(window.Handle(), ProgramChannel::FindWindow("W"));
}

}  // namespace
}  // namespace platform

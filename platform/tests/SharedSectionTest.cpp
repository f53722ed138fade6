// Shared sections handed over the program channel: a section we write is read by a Python
// peer that got it with our message, one Python wrote comes back at its own size, a section
// has no name in the file system and its size cannot be cut, and a descriptor that is no
// section of ours is not taken for one.
#include "platform/SharedSection.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Process.h"
#include "platform/ProgramChannel.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform {
namespace {

class SharedSectionTest : public ::testing::Test {
 protected:
  void SetUp() override { test::SetEnv("XDG_RUNTIME_DIR", runtime.path()); }
  test::TempDir runtime;
};

// A window "Py" that takes one message with its section, writes "<bytes in hex> <size>" to
// the file, and answers with a section of 40000 bytes whose last byte is 0x5a.
constexpr char kPythonPeer[] = R"(
import array, mmap, os, random, socket, struct, sys
directory, out = sys.argv[1], sys.argv[2]
sock = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
sock.bind(os.path.join(directory, "%d.Py" % random.randint(1, 0x7FFFFFFF)))
data, fds, _, sender = socket.recv_fds(sock, 64, 4)
size = os.fstat(fds[0]).st_size
with mmap.mmap(fds[0], size, prot=mmap.PROT_READ) as view:
    open(out, "w").write("%s %d" % (view[:].hex(), size))
reply = os.memfd_create("reply")
os.ftruncate(reply, 40000)
os.pwrite(reply, b"\x5a", 39999)
rights = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", [reply]))]
sock.sendmsg([struct.pack("<Iii", 0x400, 0, 40000)], rights, 0, sender)
)";

TEST_F(SharedSectionTest, PythonReadsWhatWeSentAndAnswersAtItsOwnSize) {
  ProgramChannel window;
  ASSERT_TRUE(window.Register("T"));
  const long python = StartProcess(
      {"/usr/bin/python3", "-c", kPythonPeer, ProgramChannel::Directory(), runtime / "seen"});
  ASSERT_GT(python, 0);
  std::uint32_t peer = 0;
  for (int i = 0; i < 400 && peer == 0; ++i) {
    peer = ProgramChannel::FindWindow("Py");
    if (peer == 0) test::SleepMicroseconds(10000);
  }
  ASSERT_NE(0u, peer) << "the Python window did not open";

  SharedSection section;
  ASSERT_TRUE(section.Create("request", 6));
  std::memcpy(section.Data(), "hello", 6);
  ASSERT_TRUE(window.Post(peer, 0x400, 6, 0, &section));
  ChannelMessage answer;
  ASSERT_TRUE(window.Receive(answer, 10000));
  EXPECT_EQ(0, WaitProcess(python));
  EXPECT_EQ("68656c6c6f00 6", test::ReadWholeFile(runtime / "seen"));
  ASSERT_NE(nullptr, answer.section);
  ASSERT_EQ(40000u, answer.section->Size());
  EXPECT_EQ(0x5a, answer.section->Data()[39999]);

  // Nothing of it has a name another user could take first or anyone could open later, and
  // no holder can cut it under our writes.
  EXPECT_EQ(-1, ::ftruncate(section.Descriptor(), 2));
  std::vector<FileInfo> names;
  ASSERT_TRUE(ListDirectory("/dev/shm", "*request*", names));
  EXPECT_TRUE(names.empty());
  EXPECT_FALSE(section.Create("empty", 0));
}

// Sends a message with the descriptors from an unbound socket of this user.
void SendWith(const std::string& path, const std::vector<int>& descriptors) {
  const int sock = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const unsigned char datagram[12] = {0, 4, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  iovec part{const_cast<unsigned char*>(datagram), sizeof datagram};
  std::vector<unsigned char> control(CMSG_SPACE(sizeof(int) * descriptors.size()));
  msghdr header{};
  header.msg_name = &address;
  header.msg_namelen = sizeof address;
  header.msg_iov = &part;
  header.msg_iovlen = 1;
  header.msg_control = control.data();
  header.msg_controllen = control.size();
  cmsghdr* item = CMSG_FIRSTHDR(&header);
  item->cmsg_level = SOL_SOCKET;
  item->cmsg_type = SCM_RIGHTS;
  item->cmsg_len = CMSG_LEN(sizeof(int) * descriptors.size());
  std::memcpy(CMSG_DATA(item), descriptors.data(), sizeof(int) * descriptors.size());
  EXPECT_EQ(12, ::sendmsg(sock, &header, 0));
  ::close(sock);
}

TEST_F(SharedSectionTest, WhatIsNoSectionOfOursIsNotTakenForOne) {
  ProgramChannel window;
  ASSERT_TRUE(window.Register("W"));
  const std::string path =
      ProgramChannel::Directory() + "/" + std::to_string(window.Handle()) + ".W";
  int pipeEnds[2];
  ASSERT_EQ(0, ::pipe(pipeEnds));
  const int empty = ::memfd_create("empty", 0);
  const int full = ::memfd_create("full", 0);
  ASSERT_EQ(0, ::ftruncate(full, 8));
  const std::string others = runtime / "others";
  const int foreign = ::open(others.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(0, ::ftruncate(foreign, 8));
  const bool canGive = test::RunningAsRoot() && test::GiveTo(others, test::kTestUser);
  struct Case {
    const char* what;
    std::vector<int> descriptors;
    bool heard;  // the message itself comes through
  } cases[] = {
      {"a pipe", {pipeEnds[0]}, true},
      {"an empty section", {empty}, true},
      {"two descriptors", {full, full}, false},
  };
  for (const Case& c : cases) {
    SendWith(path, c.descriptors);
    ChannelMessage message;
    EXPECT_EQ(c.heard, window.Receive(message, 1000)) << c.what;
    EXPECT_EQ(nullptr, message.section) << c.what;
  }
  if (canGive) {
    SendWith(path, {foreign});
    ChannelMessage message;
    ASSERT_TRUE(window.Receive(message, 1000));
    EXPECT_EQ(nullptr, message.section) << "another user's file";
  }
  SendWith(path, {full});
  ChannelMessage message;
  ASSERT_TRUE(window.Receive(message, 1000));
  ASSERT_NE(nullptr, message.section);
  EXPECT_EQ(8u, message.section->Size());
  for (const int descriptor : {pipeEnds[0], pipeEnds[1], empty, full, foreign}) ::close(descriptor);
}

}  // namespace
}  // namespace platform

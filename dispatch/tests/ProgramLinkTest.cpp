// The link's request section against a program played in this process: what a request held
// is wiped however the request ends, a killed client leaves it in no file, and objects that
// another user made under the names sections once had block nothing.
#include "dispatch/ProgramLink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "dispatch/tests/PeerTestSupport.h"
#include "platform/ProgramChannel.h"
#include "platform/QuitRequest.h"
#include "platform/SharedSection.h"
#include "render/GDI.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

constexpr char kPeerTitle[] = "ZVTESTPEER";
constexpr char kRequest[] = "SETFTPIP\r\n127.0.0.1:21\r\nclerk\r\npw-Secret-7";
constexpr ProgramLinkNames kNames{"ZVTESTCLIENT", kPeerTitle, "QELDDE", false};

enum class WayOut { kAnswered, kCancelled, kQuit, kProgramGone };

// The program: it takes the request with its section, keeps the section, and ends the
// request the case's way. Driven from the client's wait through the pump hook.
struct Program {
  platform::ProgramChannel window;
  WayOut way = WayOut::kAnswered;
  std::unique_ptr<platform::SharedSection> held;
  std::string seen;
  std::uint8_t cancel = 0;
};
Program* gProgram = nullptr;

void ProgramPump() {
  Program& program = *gProgram;
  if (program.held != nullptr) return;
  platform::ChannelMessage message;
  if (!program.window.Receive(message, 1000) || message.section == nullptr) return;
  program.held = std::move(message.section);
  program.seen = reinterpret_cast<const char*>(program.held->Data());
  switch (program.way) {
    case WayOut::kAnswered:
      static_cast<void>(program.window.Post(message.from, kLinkMessage, 0, 0));
      break;
    case WayOut::kCancelled:
      program.cancel = 1;
      break;
    case WayOut::kQuit:
      platform::PostQuitRequest(3);
      break;
    case WayOut::kProgramGone:
      program.window.Close();
      break;
  }
}

// One request to the program of this process; true when it was answered.
bool AskProgram(Program& program, ProgramLink& link) {
  gProgram = &program;
  const GDI::PumpHook previous = GDI::SetPumpHook(&ProgramPump);
  const bool answered = link.Request(kRequest, nullptr, &program.cancel);
  GDI::SetPumpHook(previous);
  gProgram = nullptr;
  int code = 0;
  static_cast<void>(platform::TakeQuitRequest(code));
  return answered;
}

class ProgramLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::test::SetEnv("XDG_RUNTIME_DIR", runtime.path()); }
  platform::test::TempDir runtime;
};

TEST_F(ProgramLinkTest, EveryWayOutOfARequestWipesItsSection) {
  for (const WayOut way :
       {WayOut::kAnswered, WayOut::kCancelled, WayOut::kQuit, WayOut::kProgramGone}) {
    SCOPED_TRACE(static_cast<int>(way));
    Program program;
    program.way = way;
    ASSERT_TRUE(program.window.Register(kPeerTitle));
    ProgramLink link(kNames);
    ASSERT_EQ(ProgramLink::Connection::kConnected, link.Connect(nullptr));
    EXPECT_EQ(way == WayOut::kAnswered, AskProgram(program, link));
    ClearError();
    EXPECT_EQ(kRequest, program.seen) << "the program read the request while it waited";
    ASSERT_NE(nullptr, program.held);
    // The program still holds the section; nothing of the request is left in it.
    EXPECT_EQ(
        std::string(program.held->Size(), '\0'),
        std::string(reinterpret_cast<const char*>(program.held->Data()), program.held->Size()));
  }
}

TEST_F(ProgramLinkTest, AClientKilledWhileItWaitsLeavesTheRequestInNoFile) {
  Program program;
  ASSERT_TRUE(program.window.Register(kPeerTitle));
  const int status = platform::test::RunInChildKilledAfter(
      [] {
        ProgramLink link(kNames);
        if (link.Connect(nullptr) != ProgramLink::Connection::kConnected) return 1;
        static_cast<void>(link.Request(kRequest, nullptr, nullptr));
        return 2;
      },
      500000);
  EXPECT_EQ(-1, status) << "killed while it waited";
  platform::ChannelMessage message;
  ASSERT_TRUE(program.window.Receive(message, 1000)) << "the request reached the program";
  std::vector<std::string> holding;
  peertest::FindText("/dev/shm", "pw-Secret-7", holding);
  peertest::FindText(runtime.path(), "pw-Secret-7", holding);
  EXPECT_EQ(std::vector<std::string>{}, holding);
}

// Another user made objects under the names this user's sections once had, before any
// request: a request runs all the same.
TEST_F(ProgramLinkTest, AnotherUsersObjectsUnderOurNamesBlockNothing) {
  ASSERT_TRUE(platform::test::SetMode(runtime.path(), 0755));
  const std::string why = platform::test::WhyNoTestUsers(runtime.path());
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string home = runtime / "home";
  ASSERT_TRUE(platform::MakeDirectory(home));
  ASSERT_TRUE(platform::test::GiveTo(home, platform::test::kOtherTestUser));
  const std::string victim = std::to_string(platform::test::kOtherTestUser);
  std::vector<std::string> squatted;
  for (const char* name : {"QELDDE", "ZVQELDB", "VANTELQELDDE", "VANTELZVQELDB"}) {
    squatted.push_back("/dev/shm/zavon-" + victim + "-" + name);
    std::ofstream(squatted.back()) << "taken";
    ASSERT_TRUE(platform::test::GiveTo(squatted.back(), platform::test::kTestUser));
    ASSERT_TRUE(platform::test::SetMode(squatted.back(), 0600));
  }
  const int answered = platform::test::RunInChild([&home] {
    if (!platform::test::BecomeUser(platform::test::kOtherTestUser) ||
        !platform::test::SetEnv("XDG_RUNTIME_DIR", home))
      return 1;
    Program program;
    ProgramLink link(kNames);
    if (!program.window.Register(kPeerTitle) ||
        link.Connect(nullptr) != ProgramLink::Connection::kConnected)
      return 2;
    return AskProgram(program, link) && program.seen == kRequest ? 0 : 3;
  });
  for (const std::string& path : squatted) std::remove(path.c_str());
  EXPECT_EQ(0, answered);
}

}  // namespace

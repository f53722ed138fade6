// The start through OwlMain: the switches that end at once, the rights a file opened from
// the command line gets from its sign-in, a batch request refused for its rights or its
// failed sign-in, and the closing steps that run when an outside caller's last window has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docfile/QRNPaper.h"
#include "editor/ui/QelEditView.h"
#include "platform/ui/TMDIChild.h"
#include "shell/RunContext.h"
#include "shell/ui/OwlMain.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/QelMDIClient.h"
#include "shell/ui/RequestAhead.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/WindowEvents.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "users/OnlinePresence.h"

namespace apptest {
namespace {

class OwlMainTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    strictDialogs = false;
  }
  /// `ahead`: as the program's main starts, the request read before OwlMain.
  int Run(std::vector<std::string> arguments, bool ahead = false) {
    arguments.insert(arguments.begin(), std::string(ZV_BIN_DIR) + "/zvqel32");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const int argc = static_cast<int>(argv.size());
    if (!ahead) return OwlMain(argc, argv.data());
    RequestAhead read(argc, argv.data());
    EXPECT_TRUE(boxes.empty()) << "a box before the windows are up";
    return OwlMain(argc, argv.data(), 1, &read);
  }
  std::int32_t OnlineUsers() {
    std::int32_t count = -1;
    EXPECT_TRUE(ReadOnlineUsers(system.c_str(), count, nullptr));
    return count;
  }
};

TEST_F(OwlMainTest, SwitchesThatEndTheStart) {
  struct Case {
    std::vector<std::string> arguments;
    int result;
    std::vector<std::string> boxes;
  } cases[] = {
      {{"/X"}, 1, {"不正確之呼叫參數"}},
      {{"/E", "12", "a.qel"}, 1, {"不正確之呼叫參數"}},
      {{"/F"}, 1, {"不正確之呼叫參數"}},
      // A lone file of another kind ends quietly.
      {{"Note.TXT"}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    boxes.clear();
    EXPECT_EQ(c.result, Run(c.arguments));
    EXPECT_EQ(c.boxes, boxes);
  }
}

TEST_F(OwlMainTest, ASwitchOpensItsFileInTheModeItsSignInAllows) {
  struct Case {
    std::int32_t user;
    const char* password;  ///< null: no password asked
    bool cancel;
    int mode;
  } cases[] = {
      {0, "pw", false, 0},     // the clerk edits
      {1, nullptr, false, 3},  // the reader may only read
      {0, nullptr, true, 3},   // no sign-in: read only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const std::int32_t user = c.user == 0 ? clerk : reader;
    ASSERT_TRUE(SetSetting("ZVQEL", "UserIndex", std::to_string(user).c_str()));
    if (c.cancel) {
      steps.push_back(
          [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDCANCEL); });
    } else {
      SignInSteps(c.password);
    }
    int mode = -1;
    IdleScript script;
    ASSERT_TRUE(script.Create());
    script.steps.push_back([&mode, &c, this, user] {
      QelApp* app = QelApp::Current();
      ASSERT_NE(nullptr, app);
      QelMDIChild* child = app->GetActiveChild();
      ASSERT_NE(nullptr, child);
      mode = dynamic_cast<QelEditView&>(child->GetView()).GetOpenMode();
      if (!c.cancel) {
        ASSERT_TRUE(MarkUserOnline(system.c_str(), user));
      }
      child->CloseWindow();
    });
    // The caller's last window gone, the run ends with 1 after the closing steps.
    EXPECT_EQ(1, Run({"/E", "0", sample}));
    EXPECT_EQ(c.mode, mode);
    EXPECT_EQ(0, OnlineUsers());
    script.Destroy();
    EXPECT_TRUE(steps.empty());
    steps.clear();
  }
}

// A window request that signs nobody in has no user's paper folder: its document's papers are
// found in the system directory's paper folder, as a conversion's are, not in the folder the
// caller runs in.
TEST_F(OwlMainTest, AWindowRequestWithoutASignInFindsPapersInTheSystemDirectory) {
  const std::string parameters = dir / "request.txt";
  ASSERT_TRUE(WriteWholeFile(parameters, "EXECUTE=0\r\nIN_FORMAT=0\r\nIN_FILE=" + sample +
                                             "\r\nOUT_FORMAT=0\r\nOUT_FILE=" + sample + "\r\n"));
  std::string paper = "no window";
  IdleScript script;
  ASSERT_TRUE(script.Create());
  script.steps.push_back([&paper] {
    QelApp* app = QelApp::Current();
    ASSERT_NE(nullptr, app);
    QelMDIChild* child = app->GetActiveChild();
    ASSERT_NE(nullptr, child);
    paper = dynamic_cast<QelEditView&>(child->GetView())
                .GetDocument()
                .GetMainPapers()
                .GetFirstPaper()
                ->GetPath();
    child->CloseWindow();
  });
  EXPECT_EQ(1, Run({"/F", parameters}));
  script.Destroy();
  EXPECT_EQ(paper, system + "/letter.qrn");
}

TEST_F(OwlMainTest, ABatchRequestNeedingMoreThanItsSignInIsRefused) {
  const std::string parameters = dir / "request.txt";
  const std::string edit = "EXECUTE=2\r\nIN_FORMAT=0\r\nIN_FILE=" + sample +
                           "\r\nOUT_FORMAT=0\r\nOUT_FILE=" + sample + "\r\n";
  // Editing without a sign-in, and with the sign-in of a reader.
  for (const std::string& user :
       {std::string(), std::string("USER_ID=B01\r\nUSER_UNIT=人事室\r\nUSER_NAME=陳美\r\n")}) {
    SCOPED_TRACE(user);
    ASSERT_TRUE(WriteWholeFile(parameters, edit + user));
    boxes.clear();
    EXPECT_EQ(1, Run({"/F", parameters}));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ("使用者權限不足", boxes.back());
    EXPECT_EQ(nullptr, QelApp::Current());
  }
}

// The password is checked while the frame is made: a failed sign-in shows its message and
// nothing else, the frame included, and opens nothing; the clerk's own opens the letter. The
// same whether the request was read before the window system was up (as the program starts)
// or by OwlMain; a password given as an argument is refused with a box that waits until the
// windows are up.
TEST_F(OwlMainTest, ABatchRequestOpensItsDocumentOnlyOnceItsSignInSucceeded) {
  // The users' default dictionary, which the start loads once signed in.
  ASSERT_TRUE(MakeDirectory((system + "/dic").c_str()));
  ASSERT_TRUE(
      CopyFileTo(ZV_BIN_DIR "/dic/公文基本詞庫.dic", (system + "/dic/公文基本詞庫.dic").c_str()));
  const std::string parameters = dir / "request.txt";
  const std::string open = "EXECUTE=5\r\nIN_FORMAT=0\r\nIN_FILE=" + sample +
                           "\r\nOUT_FORMAT=0\r\nOUT_FILE=" + sample + "\r\n";
  const std::string clerkName = "USER_ID=A01\r\nUSER_UNIT=秘書室\r\nUSER_NAME=王小明\r\n";
  const struct Case {
    std::string user;
    std::vector<std::string> boxes;
  } cases[] = {
      {clerkName + "PASSWORD=wrong\r\n", {"使用者密碼錯誤"}},
      {clerkName, {"使用者密碼錯誤"}},
      {"USER_ID=A02\r\nUSER_UNIT=秘書室\r\nUSER_NAME=王小明\r\nPASSWORD=pw\r\n",
       {"找不到指定的使用者"}},
      {clerkName + "PASSWORD=pw\r\n", {}},
  };
  for (const bool ahead : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.user + (ahead ? " (read ahead)" : ""));
      ASSERT_TRUE(WriteWholeFile(parameters, open + c.user));
      boxes.clear();
      const ShownWindowCount shown;
      // The caller's run ends with 1 whether it was refused or its window closed.
      EXPECT_EQ(1, Run({"/F", parameters}, ahead));
      EXPECT_EQ(c.boxes, boxes);
      EXPECT_EQ(c.boxes.empty(), shown.Count() > 0) << shown.Count() << " windows shown";
      EXPECT_EQ(nullptr, QelApp::Current());
    }
  }
  ASSERT_TRUE(WriteWholeFile(parameters, open + clerkName));
  std::vector<std::vector<std::string>> said;
  for (const bool ahead : {false, true}) {
    boxes.clear();
    EXPECT_EQ(1, Run({"/F", parameters, "PASSWORD=pw"}, ahead));
    said.push_back(boxes);
  }
  ASSERT_EQ(said[0].size(), 2u) << "the argument refused, then the sign-in";
  EXPECT_EQ(said[0], said[1]);
}

}  // namespace
}  // namespace apptest

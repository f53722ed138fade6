// Shell file types: the registry keys and win.ini entry that registering writes, the commands
// found for an extension, the desktop's file type (checked with the freedesktop.org tools
// when installed), a registration at every start that rebuilds the desktop's MIME database
// only when it lacks the type, and commands expanded into argument vectors.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProfileFile.h"
#include "content/RegistryFile.h"
#include "content/ShellFileTypes.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

constexpr const char* kProgram = "/opt/zavon/zvqel32";

class ShellFileTypesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", data / "home"));
    ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_HOME", config.path()));
    ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_DIRS", data / "none"));
    ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_DIRS", config / "none"));
  }

  static std::string Key(const std::string& subkey) {
    std::string value;
    return RegistryQueryValue(kClassesRoot, subkey.c_str(), nullptr, value) ? value : "<none>";
  }

  static std::pair<std::string, std::string> Commands(const char* extension) {
    char open[256] = "";
    char print[256] = "";
    if (!GetShellCommands(extension, open, print)) return {"<none>", "<none>"};
    return {open, print};
  }

  platform::test::TempDir windows;
  platform::test::TempDir data;
  platform::test::TempDir config;
};

TEST_F(ShellFileTypesTest, RegisteringWritesTheKeysAndTheExtensionsEntry) {
  RegisterFile("qel", kProgram, "Zavon公文文案卷", nullptr, "/ed %s");
  const std::string program = kProgram;
  EXPECT_EQ(Key(".qel"), "qelfile");
  EXPECT_EQ(Key("qelfile"), "Zavon公文文案卷");
  EXPECT_EQ(Key("qelfile\\DefaultIcon"), program + ",1");
  EXPECT_EQ(Key("qelfile\\shell\\open\\command"), program + " \"%1\"");
  EXPECT_EQ(Key("qelfile\\shell\\print\\command"), program + " /ed \"%1\"");
  char entry[256] = "";
  ReadProfileString("Extensions", "qel", "", entry, 256, (windows / "win.ini").c_str());
  EXPECT_EQ(std::string(entry), program + " ^.qel");
  EXPECT_EQ(Commands("qel"), std::make_pair(program + " \"%s\"", program + " /ed \"%s\""));

  RegisterFile("nod", kProgram, nullptr, nullptr, nullptr);
  EXPECT_EQ(Key("nodfile"), "nodfile");
  EXPECT_EQ(Commands("nod"), std::make_pair(program + " \"%s\"", program + " \"%s\""));

  UnregisterFile("qel");
  for (const char* key : {".qel", "qelfile", "qelfile\\DefaultIcon",
                          "qelfile\\shell\\open\\command", "qelfile\\shell\\print\\command"})
    EXPECT_EQ(Key(key), "<none>") << key;
  EXPECT_EQ(Key(".nod"), "nodfile");  // the other type stays
  EXPECT_EQ(Commands("qel"), std::make_pair(program + " %s", program + " %s"));
  EXPECT_EQ(Commands("xyz"), std::make_pair(std::string("<none>"), std::string("<none>")));

  int size = 256;
  char value[256] = "";
  EXPECT_TRUE(ReadRegistryValue(kClassesRoot, ".nod", nullptr, value, size));
  EXPECT_EQ(size, 8);
  size = 4;
  EXPECT_FALSE(ReadRegistryValue(kClassesRoot, ".nod", nullptr, value, size));
  EXPECT_FALSE(ReadRegistryValue(kClassesRoot, ".qel", nullptr, value, size));
}

TEST_F(ShellFileTypesTest, RegisteredCommandsGetThePlaceholder) {
  struct Case {
    const char* open;
    const char* print;  // null: no print command
    const char* wantOpen;
    const char* wantPrint;
  } cases[] = {
      {"viewer \"%1\"", nullptr, "viewer \"%s\"", "viewer \"%s\""},
      {"viewer %1", "viewer /p %1", "viewer %s", "viewer /p %s"},
      {"viewer", "printer", "viewer %s", "printer %s"},
      {"viewer %", nullptr, "viewer %s", "viewer %s"},
      {"viewer %L %1", nullptr, "viewer %s %1", "viewer %s %1"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(RegistrySetValue(kClassesRoot, ".abc", nullptr, "abcfile"));
    ASSERT_TRUE(RegistryDeleteKey(kClassesRoot, "abcfile"));
    ASSERT_TRUE(RegistrySetValue(kClassesRoot, "abcfile\\shell\\open\\command", nullptr, c.open));
    if (c.print != nullptr) {
      ASSERT_TRUE(
          RegistrySetValue(kClassesRoot, "abcfile\\shell\\print\\command", nullptr, c.print));
    }
    char open[256] = "";
    char print[256] = "";
    ASSERT_TRUE(GetRegisteredCommands(".abc", open, print)) << c.open;
    EXPECT_STREQ(open, c.wantOpen);
    EXPECT_STREQ(print, c.wantPrint);
  }
}

// Wherever the suite is installed, its program stays one word of the open and print commands
// found for its type, from the registry and from win.ini alike: a clerk's attachment reaches
// that program alone. Values that earlier versions stored, unquoted, still read as they did.
TEST_F(ShellFileTypesTest, AProgramInAFolderWithBlanksStaysOneWordOfItsCommands) {
  using Words = std::vector<std::string>;
  const std::string attachment = "/home/clerk/公文 資料/開會 通知.qel";
  struct Case {
    const char* what;
    std::string program;
    bool storedBefore;  // the keys and win.ini entry as earlier versions wrote them
  } cases[] = {
      {"plain path", kProgram, false},
      {"path with blanks", "/opt/Zavon Suite/bin/zvqel32", false},
      {"Chinese path with blanks", "/opt/公文 套件/bin/zvqel32", false},
      // Second bytes that read as '^' (英) and '\\' (蓋), the last right before the end.
      {"second bytes of '^' and '\\'", "/opt/英文 公文/bin/許功蓋", false},
      {"stored unquoted, without blanks", "/opt/公文套件/bin/zvqel32", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.storedBefore) {
      ASSERT_TRUE(RegistrySetValue(kClassesRoot, ".qel", nullptr, "qelfile"));
      ASSERT_TRUE(RegistrySetValue(kClassesRoot, "qelfile\\shell\\open\\command", nullptr,
                                   (c.program + " \"%1\"").c_str()));
      ASSERT_TRUE(RegistrySetValue(kClassesRoot, "qelfile\\shell\\print\\command", nullptr,
                                   (c.program + " /ed \"%1\"").c_str()));
      ASSERT_TRUE(WriteProfileString("Extensions", "qel", (c.program + " ^.qel").c_str(),
                                     (windows / "win.ini").c_str()));
    } else {
      RegisterFile("qel", c.program.c_str(), "Zavon公文文案卷", nullptr, "/ed %s");
    }
    const auto [open, print] = Commands("qel");
    EXPECT_EQ(ExpandShellCommand(open.c_str(), attachment.c_str()), (Words{c.program, attachment}))
        << open;
    EXPECT_EQ(ExpandShellCommand(print.c_str(), attachment.c_str()),
              (Words{c.program, "/ed", attachment}))
        << print;
    // Without the registry's keys, win.ini's entry names the program.
    UnregisterFileClass("qel");
    const std::string fromWinIni = Commands("qel").first;
    EXPECT_EQ(ExpandShellCommand(fromWinIni.c_str(), attachment.c_str()),
              (Words{c.program, attachment}))
        << fromWinIni;
  }
}

TEST_F(ShellFileTypesTest, CommandsExpandIntoArgumentVectors) {
  using Words = std::vector<std::string>;
  const char* hostile = "C:\\文件\\a \"b\" %s; rm -rf ~.qel";
  struct Case {
    const char* command;
    Words want;
  } cases[] = {
      {"/opt/zavon/zvqel32 \"%s\"", {"/opt/zavon/zvqel32", hostile}},
      {"viewer /ed %s", {"viewer", "/ed", hostile}},
      {"\"C:\\Program Files\\viewer.exe\" /x", {"C:\\Program Files\\viewer.exe", "/x", hostile}},
      {"viewer --file=%s", {"viewer", std::string("--file=") + hostile}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandShellCommand(c.command, hostile), c.want) << c.command;
}

TEST_F(ShellFileTypesTest, OtherExtensionsAreAnsweredByTheDesktop) {
  const std::string share = data / "home";
  ASSERT_TRUE(platform::test::RunTool({"mkdir", "-p", share + "/mime", share + "/applications"}) ==
              0);
  std::ofstream(share + "/mime/globs2") << "# comment\n40:text/x-foo-low:*.foo\n"
                                        << "50:text/x-foo:*.foo\n";
  std::ofstream(share + "/applications/fooview.desktop")
      << "[Desktop Entry]\nType=Application\nName=Foo\n"
      << "Exec=\"/usr/bin/foo view\" --open %U %i\n";
  std::ofstream(config / "mimeapps.list")
      << "[Default Applications]\ntext/x-foo=missing.desktop;fooview.desktop;\n";
  EXPECT_EQ(Commands("FOO"), std::make_pair(std::string("\"/usr/bin/foo view\" --open %s"),
                                            std::string("\"/usr/bin/foo view\" --open %s")));
  char open[256] = "";
  char print[256] = "";
  ASSERT_TRUE(GetShellCommands("foo", open, print));
  EXPECT_EQ(ExpandShellCommand(open, "/tmp/a b.foo"),
            (std::vector<std::string>{"/usr/bin/foo view", "--open", "/tmp/a b.foo"}));
}

TEST_F(ShellFileTypesTest, TheDesktopToolsAcceptOurFileType) {
  // With a blank in the test's folders, xdg-mime finds a default program only through
  // mimeapps.list (its other searches split the list of data folders at blanks), and there
  // only for an entry whose program exists: one that every machine has stands in for ours.
  const char* installed = "/bin/true";
  RegisterFile("qel", installed, "Zavon公文文案卷", nullptr, "/ed %s");
  const std::string entry = data / "home/applications/zavon-qel.desktop";
  if (platform::test::OnPath("desktop-file-validate")) {
    const platform::test::ToolRun run =
        platform::test::RunToolCapturing({"/usr/bin/desktop-file-validate", entry});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
  }
  if (!platform::test::OnPath("xdg-mime") || !platform::test::OnPath("mimetype") ||
      !platform::test::OnPath("update-mime-database"))
    GTEST_SKIP() << "xdg-utils, libfile-mimeinfo-perl or shared-mime-info missing";
  std::ofstream(windows / "a.qel") << "document";
  const platform::test::ToolRun type = platform::test::RunToolCapturing(
      {"/usr/bin/xdg-mime", "query", "filetype", windows / "a.qel"});
  EXPECT_EQ(type.out, "application/x-zavon-qel\n") << type.err;
  const platform::test::ToolRun app = platform::test::RunToolCapturing(
      {"/usr/bin/xdg-mime", "query", "default", "application/x-zavon-qel"});
  EXPECT_EQ(app.out, "zavon-qel.desktop\n") << app.err;

  UnregisterFile("qel");
  EXPECT_FALSE(platform::test::NativeExists(entry));
  const platform::test::ToolRun gone = platform::test::RunToolCapturing(
      {"/usr/bin/xdg-mime", "query", "default", "application/x-zavon-qel"});
  EXPECT_EQ(gone.out, "");
}

// The programs register their types at every start; the MIME database's rebuild (a program
// run) comes only when the database lacks the type.
TEST_F(ShellFileTypesTest, RegisteringAgainRebuildsTheDesktopsTypesOnlyWhenTheyLackOurs) {
  if (!platform::test::OnPath("update-mime-database")) GTEST_SKIP() << "shared-mime-info missing";
  const std::string globs = data / "home/mime/globs2";
  const auto read = [&globs] {
    std::stringstream text;
    text << std::ifstream(globs).rdbuf();
    return text.str();
  };
  const char kMark[] = "# left as it was\n";
  RegisterFile("qel", kProgram, "Zavon公文文案卷", nullptr, "/ed %s");
  ASSERT_NE(std::string::npos, read().find("*.qel"));
  std::ofstream(globs, std::ios::app) << kMark;
  RegisterFile("qel", kProgram, "Zavon公文文案卷", nullptr, "/ed %s");
  EXPECT_NE(std::string::npos, read().find(kMark)) << "the database was rebuilt";
  // A database without the type.
  std::ofstream(globs) << kMark;
  RegisterFile("qel", kProgram, "Zavon公文文案卷", nullptr, "/ed %s");
  EXPECT_EQ(std::string::npos, read().find(kMark)) << "the database was not rebuilt";
  EXPECT_NE(std::string::npos, read().find("*.qel"));
}

}  // namespace

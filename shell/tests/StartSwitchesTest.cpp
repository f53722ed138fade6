// The document program's command line read by the switch table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/StartSwitches.h"
#include "testsupport/Big5Print.h"

namespace {

// Checks how the command line is turned into one action with its path, format, mode and the place
// where the remaining words begin. Parse puts a program name in front, as a real argument list
// has, so the words of a case start at index 1; Show joins them for the failure messages. The
// tests run tables of cases through Parse, except the last, which calls ReadInstallDirectories
// with a list that already holds the program name.
StartSwitches Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "/opt/zavon/zvqel32");
  return ParseStartSwitches(static_cast<int>(args.size()), args.data());
}

std::string Show(const std::vector<const char*>& args) {
  std::string text;
  for (const char* arg : args) text += std::string(" ") + arg;
  return text;
}

TEST(StartSwitches, TheSwitchTable) {
  using A = StartAction;
  struct Case {
    std::vector<const char*> args;
    StartAction action;
    const char* path;
    int format;
    int wantedMode;
    // Index in the whole argument list, program name included: /F with a request file and IN_FILE=
    // has its rest at 3. It can equal the argument count, as for /IC alone, where it is 2 and
    // nothing follows.
    int restFrom;
  };
  // /E takes the format from its digit. Elsewhere the file's ending gives it, in capitals or not:
  // .nod is 10, .qrn is 100 and the others are 0. /ED also asks for mode 5.
  const Case cases[] = {
      {{}, A::kSignIn, "", 0, 0, 0},
      {{"/E", "1", "/Docs/Reply.TXT"}, A::kOpenFile, "/Docs/Reply.TXT", 1, 0, 0},
      {{"/e", "3", "/Docs/a.ofm"}, A::kOpenFile, "/Docs/a.ofm", 3, 0, 0},  // any case
      {{"/E", "5", "/Docs/a.txt"}, A::kBadSwitch, "", 0, 0, 0},            // digits 0 to 3 only
      {{"/E", "12", "/Docs/a.txt"}, A::kBadSwitch, "", 0, 0, 0},           // one character only
      {{"/E", "1"}, A::kBadSwitch, "", 0, 0, 0},                           // too few
      {{"/ED", "/Tpl/Notice.NOD"}, A::kOpenFile, "/Tpl/Notice.NOD", 10, 5, 0},
      {{"/Ed", "/Docs/Letter.qel"}, A::kOpenFile, "/Docs/Letter.qel", 0, 5, 0},
      {{"/ED", "/Forms/Leave.qrn"}, A::kOpenFile, "/Forms/Leave.qrn", 100, 5, 0},
      {{"/ED", "/Docs/Word.doc"}, A::kOpenFile, "/Docs/Word.doc", 0, 5, 0},  // as a document
      {{"/F", "/Req/Job.par", "IN_FILE=/Docs/A.qel"}, A::kBatchRequest, "/Req/Job.par", 0, 0, 3},
      {{"/f", "job.par"}, A::kBatchRequest, "job.par", 0, 0, 3},
      {{"/C", "../Server", "/qrn=x"}, A::kInstallWorkstation, "../Server", 0, 0, 3},
      {{"/IC"}, A::kInstallWorkstation, "", 0, 0, 2},
      {{"/IC", "/dic=/D"}, A::kInstallWorkstation, "", 0, 0, 2},
      {{"/I", "/srv/Zavon"}, A::kInstallSystem, "/srv/Zavon", 0, 0, 3},
      {{"/IS"}, A::kInstallSystem, "", 0, 0, 2},
      {{"/home/Clerk/Letter.QEL"}, A::kOpenDocument, "/home/Clerk/Letter.QEL", 0, 0, 0},
      {{"Notice.nod"}, A::kOpenDocument, "Notice.nod", 10, 0, 0},
      {{"/srv/Leave.qrn"}, A::kOpenDocument, "/srv/Leave.qrn", 100, 0, 0},
      {{"/home/Clerk/notes.txt"}, A::kEndQuietly, "/home/Clerk/notes.txt", 0, 0, 0},
      {{"/ED"}, A::kEndQuietly, "/ED", 0, 0, 0},  // too few for the switch: a path
      {{"/F"}, A::kBadSwitch, "", 0, 0, 0},
      {{"/X", "a"}, A::kBadSwitch, "", 0, 0, 0},
      {{"a.qel", "b.qel"}, A::kBadSwitch, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    const StartSwitches start = Parse(c.args);
    EXPECT_EQ(start.action, c.action) << Show(c.args);
    EXPECT_EQ(Big5(start.path), Big5(c.path)) << Show(c.args);
    EXPECT_EQ(start.format, c.format) << Show(c.args);
    EXPECT_EQ(start.wantedMode, c.wantedMode) << Show(c.args);
    EXPECT_EQ(start.restFrom, c.restFrom) << Show(c.args);
  }
}

TEST(StartSwitches, PaperListsOfTheOpeningSwitches) {
  struct Case {
    std::vector<const char*> args;
    const char* paperList;
    bool clearPaperList;
  };
  // /ED clears the paper list for .qel and .nod but not for .qrn or .doc; a bare .qel path clears
  // it too, a bare .qrn does not. /E leaves it alone with or without a list named.
  const Case cases[] = {
      {{"/E", "0", "/Docs/A.qel", "/Papers/List.PPF"}, "/Papers/List.PPF", false},
      {{"/E", "0", "/Docs/A.qel"}, "", false},
      {{"/ED", "/Docs/A.qel"}, "", true},
      {{"/ED", "/Tpl/A.nod"}, "", true},
      {{"/ED", "/Forms/A.qrn"}, "", false},
      {{"/ED", "/Docs/A.doc"}, "", false},
      {{"/Docs/A.qel"}, "", true},
      {{"/Forms/A.qrn"}, "", false},
  };
  for (const Case& c : cases) {
    const StartSwitches start = Parse(c.args);
    EXPECT_EQ(start.paperList, c.paperList) << Show(c.args);
    EXPECT_EQ(start.clearPaperList, c.clearPaperList) << Show(c.args);
  }
}

TEST(StartSwitches, OnlyInstallingWithAPathPassesTheServerLock) {
  struct Case {
    std::vector<const char*> args;
    bool checksServer;
  };
  // /I and /C with a path, and /IS with a directory, go past the lock. /IS alone does not, and /IC
  // checks the server even with a directory given.
  const Case cases[] = {
      {{}, true},
      {{"/I", "/srv"}, false},
      {{"/C", "/srv"}, false},
      {{"/IS", "/qrn=/q"}, false},
      {{"/is", "/qrn=/q"}, false},
      {{"/IS"}, true},
      {{"/IC"}, true},
      {{"/IC", "/qrn=/q"}, true},
      {{"/F", "job.par"}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.args).checksServer, c.checksServer) << Show(c.args);
}

TEST(StartSwitches, InstallDirectoriesKeepTheirCase) {
  const char* args[] = {"zvqel32", "/IS", "/QRN=/srv/Zavon/Papers", "other", "/dic=/srv/Zavon/Dic"};
  std::string papers, dictionaries;
  // Reading starts at index 2, after the switch. The names match in capitals or not, the word
  // other is passed over, and the values keep their capitals.
  EXPECT_TRUE(ReadInstallDirectories(5, args, 2, papers, dictionaries));
  EXPECT_EQ(papers, "/srv/Zavon/Papers");
  EXPECT_EQ(dictionaries, "/srv/Zavon/Dic");
  // A count of 4 stops before /dic= at index 4, and both directories must be found for a true
  // result.
  EXPECT_FALSE(ReadInstallDirectories(4, args, 2, papers, dictionaries));  // no /dic=
  EXPECT_FALSE(ReadInstallDirectories(5, args, 3, papers, dictionaries));  // /qrn= not read
}

}  // namespace

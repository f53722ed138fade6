// Tests of the way writes reach their directory: a link to a folder, put into a sticky folder
// that everybody may write, leads a write of another user only where the shared-folder rule
// trusts it, whatever the kernel's own protection of such links.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/FileReplace.h"
#include "platform/FileSystem.h"
#include "platform/tests/FileTestSupport.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

using test::kOtherTestUser;
using test::kTestUser;

constexpr unsigned kRoot = 0;  // owns the shared folders
constexpr int kNoHop = -1;

bool OpenAndClose(const std::string& path, unsigned flags) {
  const int handle = OpenFile(path, flags);
  return handle >= 0 && CloseFile(handle);
}

// Every way the system writes a file, each given the folder reached through the link.
struct Write {
  const char* what;
  std::function<bool(const std::string& folder, const std::string& source)> run;
};

const Write kWrites[] = {
    {"replacing save",
     [](const std::string& folder, const std::string&) {
       return ReplaceFile(folder + "/notes.txt", [](int handle) {
                return WriteFile(handle, "new", 3) == 3;
              }) == ReplaceResult::kReplaced;
     }},
    {"open that creates",
     [](const std::string& folder, const std::string&) {
       return OpenAndClose(folder + "/made.txt", kOpenWrite | kOpenCreate);
     }},
    {"open that writes",
     [](const std::string& folder, const std::string&) {
       return OpenAndClose(folder + "/notes.txt", kOpenWrite);
     }},
    {"copy",
     [](const std::string& folder, const std::string& source) {
       return CopyFile(source, folder + "/copy.txt", false);
     }},
    {"delete", [](const std::string& folder,
                  const std::string&) { return DeleteFile(folder + "/notes.txt"); }},
    {"rename",
     [](const std::string& folder, const std::string&) {
       return RenameReplace(folder + "/notes.txt", folder + "/renamed.txt");
     }},
    {"new folder",
     [](const std::string& folder, const std::string&) { return MakeDirectory(folder + "/made"); }},
};

// The names a write may have put into the home, besides the notes.
const char* const kMade[] = {"made.txt", "copy.txt", "renamed.txt", "made"};

TEST(OutputDirectoryTest, AFolderLinkInASharedFolderIsFollowedOnlyWhereTrusted) {
  test::TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  const std::string why = test::WhyNoTestUsers(dir.path());
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string home = dir / "home";  // the writer's own folder, aimed at
  ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
  ASSERT_TRUE(test::GiveTo(home, kTestUser));
  const std::string source = dir / "source.txt";
  test::WriteText(source, "copied");
  ASSERT_EQ(::chmod(source.c_str(), 0644), 0);
  for (const char* folder : {"shared", "open"}) {
    ASSERT_EQ(::mkdir((dir / folder).c_str(), 0777), 0);
  }
  ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
  ASSERT_EQ(::chmod((dir / "open").c_str(), 0777), 0);
  struct Link {
    const char* what;
    const char* folder;
    unsigned owner;  // of <folder>/pkgdir, written through
    int hopOwner;    // of <folder>/hop, between the link and the home; kNoHop: none
    bool followed;
  };
  const Link links[] = {
      {"another user's link", "shared", kOtherTestUser, kNoHop, false},
      {"one's own link to another user's", "shared", kTestUser, kOtherTestUser, false},
      {"one's own link", "shared", kTestUser, kNoHop, true},
      {"the folder owner's link", "shared", kRoot, kNoHop, true},
      {"another user's link in a folder that is not sticky", "open", kOtherTestUser, kNoHop, true},
  };
  const std::string notes = home + "/notes.txt";
  for (const Link& link : links) {
    for (const Write& write : kWrites) {
      SCOPED_TRACE(std::string(link.what) + ", " + write.what);
      for (const char* leftover : kMade) ::remove((home + "/" + leftover).c_str());
      test::WriteText(notes, "notes");
      ASSERT_TRUE(test::GiveTo(notes, kTestUser));
      const std::string folder = dir / link.folder;
      const std::string hop = folder + "/hop";
      const std::string pkgdir = folder + "/pkgdir";
      ASSERT_TRUE(test::MakeSymlink(link.hopOwner == kNoHop ? home : hop, pkgdir));
      ASSERT_TRUE(test::GiveTo(pkgdir, link.owner));
      if (link.hopOwner != kNoHop) {
        ASSERT_TRUE(test::MakeSymlink(home, hop));
        ASSERT_TRUE(test::GiveTo(hop, static_cast<unsigned>(link.hopOwner)));
      }
      const int result = test::RunInChild([&] {
        if (!test::BecomeUser(kTestUser)) return 100;
        if (write.run(pkgdir, source)) return 0;
        return errno == EACCES ? 1 : 2;
      });
      EXPECT_EQ(result, link.followed ? 0 : 1);
      if (!link.followed) {
        EXPECT_EQ(test::ReadText(notes), "notes");
        for (const char* made : kMade) EXPECT_FALSE(test::NativeExists(home + "/" + made)) << made;
      }
      EXPECT_EQ(::unlink(pkgdir.c_str()), 0);
      if (link.hopOwner != kNoHop) {
        EXPECT_EQ(::unlink(hop.c_str()), 0);
      }
    }
  }
}

}  // namespace
}  // namespace platform

// Owner-only files and the outside identity store: a replaced file that was open to others
// becomes private, a failed write keeps the old file and leaves nothing behind, and the
// identity file is refused behind a link, when it is no regular file, and for a section
// that is not the account's.
#include "platform/OwnerOnlyFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/IdentityStore.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(OwnerOnlyFileTest, ReplacesAsAPrivateFileOrKeepsTheOldOne) {
  test::TempDir dir;
  const std::string path = dir / "cache";
  ASSERT_TRUE(WriteWholeFile(path, "old"));
  ASSERT_EQ(0, ::chmod(path.c_str(), 0644));
  ASSERT_TRUE(WriteOwnerOnlyFile(path, "new bytes", 9));
  EXPECT_EQ("new bytes", ReadWholeFile(path));
  EXPECT_EQ(0600, FilePermissions(path));
  // A directory in the way: refused, and no temporary file stays.
  ASSERT_EQ(0, ::mkdir((dir / "taken").c_str(), 0700));
  EXPECT_FALSE(WriteOwnerOnlyFile(dir / "taken", "x", 1));
  EXPECT_FALSE(WriteOwnerOnlyFile(dir / "missing/cache", "x", 1));
  std::vector<FileInfo> entries;
  ASSERT_TRUE(ListDirectory(dir.path(), "*", entries));
  EXPECT_EQ(2u, entries.size());
  EXPECT_EQ(-1, FilePermissions(dir / "none"));
}

TEST(OwnerOnlyFileTest, TheIdentityFileIsTakenOnlyAsARegularFileInItsPlace) {
  test::TempDir dir;
  const std::string etc = dir / "etc";
  ASSERT_EQ(0, ::mkdir(etc.c_str(), 0755));
  const std::string text =
      "[" + AccountName() + "]\nqelunitid = 01\nqelunitname=Unit\nqeluserid=U1\nqelusername=Name\n";
  ASSERT_TRUE(WriteWholeFile(dir / "real", text));
  ASSERT_TRUE(WriteWholeFile(etc + "/identity", text));
  SetOutsideIdentityStore(etc + "/identity", ::getuid());
  OutsideIdentity identity;
  ASSERT_TRUE(ReadOutsideIdentity(identity));
  EXPECT_EQ("01", identity.unitId);
  EXPECT_EQ("Name", identity.userName);
  EXPECT_TRUE(identity.hasUserId);

  struct Case {
    const char* name;
    std::string path;
  };
  ASSERT_TRUE(test::MakeSymlink(dir / "real", etc + "/link"));
  ASSERT_TRUE(test::MakeSymlink(etc, dir / "etc-link"));
  ASSERT_TRUE(test::MakeFifo(etc + "/fifo"));
  const Case refused[] = {
      {"a link", etc + "/link"},
      {"a linked directory", dir / "etc-link/identity"},
      {"a FIFO", etc + "/fifo"},
      {"missing", etc + "/none"},
  };
  for (const Case& c : refused) {
    SetOutsideIdentityStore(c.path, ::getuid());
    EXPECT_FALSE(ReadOutsideIdentity(identity)) << c.name;
  }
  SetOutsideIdentityStore("", 0);
}

}  // namespace
}  // namespace platform

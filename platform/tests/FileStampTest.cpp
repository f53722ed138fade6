// Tests of file stamps: only regular files have one, and a file is settled only once its
// last change lies seconds in the past.
#include "platform/FileStamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

bool WriteBytes(const std::string& path, const std::string& bytes) {
  const int handle = OpenFile(path, kOpenCreate);
  if (handle < 0) return false;
  const bool written = WriteFile(handle, bytes.data(), static_cast<std::int64_t>(bytes.size())) ==
                       static_cast<std::int64_t>(bytes.size());
  return CloseFile(handle) && written;
}

TEST(FileStampTest, OnlyRegularFilesHaveOneAndOnlyOldChangesAreSettled) {
  test::TempDir dir;
  const std::string path = dir / "a.ini";
  FileStamp stamp;
  EXPECT_FALSE(GetFileStamp(path, stamp));        // missing
  EXPECT_FALSE(GetFileStamp(dir.path(), stamp));  // a directory

  ASSERT_TRUE(WriteBytes(path, "12345"));
  ASSERT_TRUE(GetFileStamp(path, stamp));
  EXPECT_EQ(stamp.size, 5);
  EXPECT_FALSE(IsStampSettled(stamp));

  ASSERT_TRUE(SetModifiedTime(path, {2020, 1, 2, 12, 0, 0, 50, 0}));
  FileStamp old;
  ASSERT_TRUE(GetFileStamp(path, old));
  EXPECT_TRUE(IsStampSettled(old));
  EXPECT_EQ(old.modifiedNanoseconds % 1'000'000'000, 500'000'000);  // the hundredths kept
  EXPECT_EQ(old.inode, stamp.inode);
  EXPECT_NE(old, stamp);
}

}  // namespace
}  // namespace platform

// The document published for the send programs: the keys that name it, nothing the desktop
// or win.ini would offer as a program, and all of it gone when withdrawn.
#include "dispatch/PublishedDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ProfileFile.h"
#include "content/RegistryFile.h"
#include "platform/FileSystem.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

std::string Key(const std::string& subkey) {
  std::string value;
  return RegistryQueryValue(kClassesRoot, subkey.c_str(), nullptr, value) ? value : "<none>";
}

TEST(PublishedDocumentTest, ThePathIsPublishedAsDataAndWithdrawn) {
  platform::test::TempDir windows;
  platform::test::TempDir data;
  ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
  ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", data.path()));
  platform::ResetFileSystemCaches();  // the Windows directory may have been taken before
  PublishDocumentName("/home/clerk/my letter.qel");
  EXPECT_EQ(Key(".qeldataname"), "qeldatanamefile");
  EXPECT_EQ(Key("qeldatanamefile"), "Zavon公文file_name");
  EXPECT_EQ(Key("qeldatanamefile\\shell\\open\\command"), "\"/home/clerk/my letter.qel\" \"%1\"");
  char entry[64] = "";
  ReadProfileString("Extensions", "qeldataname", "", entry, sizeof entry,
                    (windows / "win.ini").c_str());
  EXPECT_STREQ(entry, "");
  EXPECT_FALSE(platform::test::NativeExists(data / "applications/zavon-qeldataname.desktop"));
  PublishDocumentName("/home/clerk/next.qel");
  EXPECT_EQ(Key("qeldatanamefile\\shell\\open\\command"), "\"/home/clerk/next.qel\" \"%1\"");
  WithdrawDocumentName();
  for (const char* key :
       {".qeldataname", "qeldatanamefile", "qeldatanamefile\\shell\\open\\command"})
    EXPECT_EQ(Key(key), "<none>") << key;
}

}  // namespace

// The shared open-file list: one object per path with its holders, the releases with and
// without the save-now flag, and saving or reloading every open file.
#include "input/OpenDictionFileList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/LinkList.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/tests/DictionBytes.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace dictiontest {
namespace {

class OpenDictionFileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return 1;
    });
    // Two directories; the title is found in the second, by the title stored in the file.
    ASSERT_TRUE(platform::MakeDirectory(dir / "a") && platform::MakeDirectory(dir / "b"));
    ASSERT_TRUE(WriteWholeFile(path, DictionBytes(257, "共用詞庫", {{"甲", {{1, "一"}}}})));
  }

  /// Whether the file on disk still holds what SetUp wrote.
  bool Unsaved() {
    return ReadWholeFile(path) == DictionBytes(257, "共用詞庫", {{"甲", {{1, "一"}}}});
  }

  platform::test::TempDir dir;
  const std::string path = dir / "b/shared.dic";
  const std::string directories = dir / "a" + ";" + dir / "b";
  std::vector<std::string> boxes;
};

TEST_F(OpenDictionFileListTest, TheSameTitleGivesTheSameObjectSavedByTheLastRelease) {
  DictionFile* first = OpenDictionFile(directories.c_str(), "共用詞庫");
  ASSERT_NE(first, nullptr) << GetErrorText();
  DictionFile* second = OpenDictionFile(directories.c_str(), "共用詞庫");
  EXPECT_EQ(second, first);
  EXPECT_EQ(first->GetRefCount(), 2);
  EXPECT_EQ(Big5(first->GetPath()), Big5(path));
  EXPECT_EQ(OpenDictionFileList().GetCount(), 1);

  ASSERT_NE(first->FieldAt(0)->AppendWord("二"), nullptr);
  EXPECT_TRUE(ReleaseDictionFile(second, false));  // another holder remains: nothing saved
  EXPECT_EQ(first->GetRefCount(), 1);
  EXPECT_TRUE(Unsaved());
  EXPECT_TRUE(ReleaseDictionFile(first, false));  // the last one saves and deletes
  EXPECT_EQ(OpenDictionFileList().GetCount(), 0);
  EXPECT_TRUE(SameBytes(ReadWholeFile(path),
                        DictionBytes(257, "共用詞庫", {{"甲", {{1, "一"}, {0, "二"}}}})));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OpenDictionFileListTest, SaveNowSavesAtOnceWhateverTheCountAndShowsAFailure) {
  DictionFile* first = OpenDictionFile(directories.c_str(), "共用詞庫");
  DictionFile* second = OpenDictionFile(directories.c_str(), "共用詞庫");
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->FindOrAddField("乙") != nullptr);
  EXPECT_TRUE(ReleaseDictionFile(second, true));
  EXPECT_FALSE(Unsaved());
  EXPECT_EQ(OpenDictionFileList().GetCount(), 1);

  // The last release with the flag saves once; a failure is shown, and the object goes.
  ASSERT_TRUE(platform::DeleteFile(path) && platform::RemoveDirectory(dir / "b"));
  EXPECT_FALSE(ReleaseDictionFile(first, true));
  EXPECT_EQ(OpenDictionFileList().GetCount(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0]), Big5(ErrorMessage(ERR_CREATE_FILE, path.c_str())));
  EXPECT_FALSE(HasError());
  EXPECT_TRUE(ReleaseDictionFile(nullptr, true));
}

TEST_F(OpenDictionFileListTest, ATitleThatNoFileBearsOpensNothing) {
  EXPECT_EQ(OpenDictionFile(directories.c_str(), "沒有這個"), nullptr);
  EXPECT_TRUE(HasError());
  EXPECT_EQ(OpenDictionFileList().GetCount(), 0);
}

TEST_F(OpenDictionFileListTest, SaveAllAndReloadAllActOnEveryOpenFile) {
  ASSERT_TRUE(WriteWholeFile(dir / "a/other.dic", DictionBytes(257, "另一", {})));
  DictionFile* shared = OpenDictionFile(directories.c_str(), "共用詞庫");
  DictionFile* other = OpenDictionFile(directories.c_str(), "另一");
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other, shared);
  ASSERT_TRUE(other->FindOrAddField("新") != nullptr);
  SaveAllDictionFiles();
  EXPECT_TRUE(
      SameBytes(ReadWholeFile(dir / "a/other.dic"), DictionBytes(257, "另一", {{"新", {}}})));

  ASSERT_TRUE(shared->FindOrAddField("未存") != nullptr);
  ReloadAllDictionFiles();
  EXPECT_EQ(shared->GetCount(), 1);
  EXPECT_EQ(other->GetCount(), 1);
  EXPECT_TRUE(ReleaseDictionFile(shared, false));
  EXPECT_TRUE(ReleaseDictionFile(other, false));
}

}  // namespace
}  // namespace dictiontest

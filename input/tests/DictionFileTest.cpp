// The dictionary file: the reader over every version and over corrupt copies that each break
// one thing, the writer's bytes, and the save that replaces the old file only when the new
// one is whole.
#include "input/DictionFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "input/DictionField.h"
#include "input/DictionWord.h"
#include "input/tests/DictionBytes.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace dictiontest {
namespace {

/// The dictionaries of a file in the byte builder's form (texts as read).
std::vector<FieldBytes> Contents(DictionFile& file) {
  std::vector<FieldBytes> fields;
  for (std::int32_t i = 0; i < file.GetCount(); ++i) {
    DictionField* field = file.FieldAt(i);
    FieldBytes copy{field->GetName(), {}};
    for (std::int32_t j = 0; j < field->GetCount(); ++j)
      copy.phrases.push_back({field->WordAt(j)->GetCount(), field->WordAt(j)->GetText()});
    fields.push_back(copy);
  }
  return fields;
}

class DictionFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  /// Writes the bytes as a file and reads it into `file`.
  bool ReadBytes(const std::string& bytes, DictionFile& file) {
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    return file.Read(path.c_str());
  }

  platform::test::TempDir dir;
  const std::string path = dir / "test.dic";
};

TEST_F(DictionFileTest, ReadsOldTextsIn40BytesAndLaterVersionsWithTheirLengths) {
  const std::string full40(40, 'x');  // no terminator at all
  const std::vector<FieldBytes> old = {
      {"期望語", {{3, std::string("請查照\0garbage", 14)}, {-5, full40}}},
      {"", {{0, ""}}},
  };
  const std::vector<FieldBytes> current = {
      {"結束語", {{7, std::string(255, 'y')}, {0, ""}, {10000000, "謹陳"}}},
  };
  struct Case {
    int version;
    const std::vector<FieldBytes>& fields;
    std::vector<FieldBytes> read;
  };
  const Case cases[] = {
      {1, old, {{"期望語", {{3, "請查照"}, {-5, full40}}}, {"", {{0, ""}}}}},
      {256, old, {{"期望語", {{3, "請查照"}, {-5, full40}}}, {"", {{0, ""}}}}},
      {257, current, current},
      {258, current, current},  // a later version reads as this one
  };
  for (const Case& c : cases) {
    DictionFile file;
    ASSERT_TRUE(ReadBytes(DictionBytes(c.version, "公文詞庫", c.fields), file)) << c.version;
    EXPECT_EQ(Big5(file.GetTitle()), Big5("公文詞庫"));
    EXPECT_EQ(Big5(file.GetPath()), Big5(path));
    EXPECT_EQ(Contents(file), c.read) << c.version;
  }
  EXPECT_FALSE(HasError()) << GetErrorText();
}

TEST_F(DictionFileTest, CorruptCopiesFailWithTheirErrorAndLeaveNoDictionary) {
  const std::vector<FieldBytes> fields = {{"甲", {{1, "一"}}}, {"乙", {{2, "二"}, {3, "三"}}}};
  const std::string good = DictionBytes(257, "標題", fields);
  const std::size_t second = 96 + 80 + 4 + 4 + 4 + 2 + 2;  // the second dictionary's record
  const std::size_t phrases = second + 84;                 // its phrase count
  const auto patched = [&](std::size_t at, std::string bytes) {
    return good.substr(0, at) + bytes + good.substr(at + bytes.size());
  };
  const std::string badData = ErrorMessage(ERR_BAD_DATA, "詞庫");
  struct Case {
    const char* name;
    std::string bytes;
    std::string error;
  };
  const Case cases[] = {
      {"wrong magic", patched(0, "ZAVOM"), ErrorMessage(ERR_BAD_FORMAT)},
      {"wrong kind", patched(6, "DOC"), ErrorMessage(ERR_BAD_FORMAT)},
      {"too short for a kind", good.substr(0, 8), ErrorMessage(ERR_READ, path.c_str())},
      {"stored length 256", patched(phrases + 4 + 4, std::string("\x00\x01", 2)), badData},
      {"negative length", patched(phrases + 4 + 4, "\xFF\xFF"), badData},
      {"more dictionaries than bytes", patched(92, "\x03"), badData},
      {"a million dictionaries", patched(92, std::string("\x40\x42\x0F\x00", 4)), badData},
      {"negative dictionaries", patched(92, "\xFF\xFF\xFF\xFF"), badData},
      {"more phrases than bytes", patched(phrases, "\x04"), badData},
      {"negative phrases", patched(phrases, "\xFE\xFF\xFF\xFF"), badData},
      {"cut inside a phrase", good.substr(0, good.size() - 1),
       ErrorMessage(ERR_READ, path.c_str())},
  };
  for (const Case& c : cases) {
    ClearError();
    DictionFile file;
    EXPECT_FALSE(ReadBytes(c.bytes, file)) << c.name;
    EXPECT_EQ(file.GetCount(), 0) << c.name;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error)) << c.name;
  }
  // A read that fails keeps the title it read, and replaces what the object held.
  DictionFile file;
  ASSERT_TRUE(ReadBytes(good, file));
  ASSERT_EQ(file.GetCount(), 2);
  EXPECT_FALSE(ReadBytes(patched(phrases, "\x04"), file));
  EXPECT_EQ(file.GetCount(), 0);
  EXPECT_EQ(Big5(file.GetTitle()), Big5("標題"));
}

TEST_F(DictionFileTest, WritesVersion257AndAnEmptyFileIs96Bytes) {
  DictionFile empty;
  empty.SetTitle("空白詞庫");
  ASSERT_TRUE(empty.Save(path.c_str()));
  EXPECT_EQ(ReadWholeFile(path).size(), 96u);
  EXPECT_TRUE(SameBytes(ReadWholeFile(path), DictionBytes(257, "空白詞庫", {})));
  EXPECT_STREQ(empty.GetPath(), "");  // saving does not give the object a path

  // An old file saved after a change comes out in the current form, its texts as they were
  // read; unchanged, it is left as it is.
  DictionFile old;
  const std::string oldBytes = DictionBytes(256, "舊", {{"甲", {{9, std::string("一二\0xy", 6)}}}});
  ASSERT_TRUE(ReadBytes(oldBytes, old));
  ASSERT_TRUE(old.Save());
  EXPECT_TRUE(SameBytes(ReadWholeFile(path), oldBytes));
  ASSERT_NE(old.FieldAt(0)->AppendWord("三"), nullptr);
  ASSERT_TRUE(old.Save());
  EXPECT_TRUE(
      SameBytes(ReadWholeFile(path), DictionBytes(257, "舊", {{"甲", {{9, "一二"}, {0, "三"}}}})));
}

// Another program's save taken in changes only what that program changed: its gain is added,
// and a counter neither program touched keeps its value, an old file's negative one too.
TEST_F(DictionFileTest, TakingInAnotherSaveLeavesTheCountersNeitherChanged) {
  ASSERT_TRUE(WriteWholeFile(path, DictionBytes(257, "共用", {{"甲", {{-5, "舊"}, {3, "常"}}}})));
  DictionFile ours;
  DictionFile theirs;
  ASSERT_TRUE(ours.Read(path.c_str()) && theirs.Read(path.c_str())) << GetErrorText();
  theirs.FieldAt(0)->FindWord("常")->SetCount(7);
  ASSERT_NE(theirs.FieldAt(0)->AppendWord("他"), nullptr);
  ASSERT_TRUE(theirs.Save()) << GetErrorText();
  ASSERT_NE(ours.FieldAt(0)->AppendWord("我"), nullptr);
  ASSERT_TRUE(ours.Save()) << GetErrorText();
  DictionFile saved;
  ASSERT_TRUE(saved.Read(path.c_str())) << GetErrorText();
  EXPECT_EQ(Contents(saved),
            (std::vector<FieldBytes>{{"甲", {{-5, "舊"}, {7, "常"}, {0, "我"}, {0, "他"}}}}));
}

TEST_F(DictionFileTest, NamesTitlesAndTextsAreCutOnCharacterBoundaries) {
  std::string long80;
  for (int i = 0; i < 40; ++i) long80 += "詞";  // 80 bytes: the 40th character straddles 79
  std::string long300;
  for (int i = 0; i < 150; ++i) long300 += "語";
  DictionFile file;
  file.SetTitle(long80.c_str());
  DictionField* field = file.FindOrAddField(long80.c_str());
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->AppendWord(long300.c_str()), nullptr);
  EXPECT_EQ(std::string(file.GetTitle()), long80.substr(0, 78));
  EXPECT_EQ(std::string(field->GetName()), long80.substr(0, 78));
  EXPECT_EQ(std::string(field->WordAt(0)->GetText()), long300.substr(0, 254));
  // The name is found by the text cut the same way, and what is written reads back.
  EXPECT_EQ(file.FindField(long80.c_str()), field);
  ASSERT_TRUE(file.Save(path.c_str()));
  DictionFile again;
  ASSERT_TRUE(again.Read(path.c_str())) << GetErrorText();
  EXPECT_EQ(Contents(again), Contents(file));
}

TEST_F(DictionFileTest, SaveReplacesAReadOnlyTargetThatWriteRefuses) {
  ASSERT_TRUE(WriteWholeFile(path, "old"));
  ASSERT_TRUE(platform::SetReadOnly(path, true));
  DictionFile file;
  file.SetTitle("新");
  EXPECT_FALSE(file.Write(path.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_CREATE_FILE, path.c_str())));
  EXPECT_EQ(ReadWholeFile(path), "old");
  ClearError();
  ASSERT_TRUE(file.Save(path.c_str())) << GetErrorText();
  EXPECT_TRUE(SameBytes(ReadWholeFile(path), DictionBytes(257, "新", {})));
  EXPECT_EQ(dir.List(), std::vector<std::string>{"test.dic"});
}

// In a child whose files may not grow beyond 4 KB: a save that cannot be written whole keeps
// the old file as it was, read-only too, and leaves nothing beside it.
TEST_F(DictionFileTest, AFailedSaveLeavesTheOldFile) {
  enum Outcome { kKept = 0, kSaved, kNoLimit, kChanged, kLeftover };
  ASSERT_TRUE(WriteWholeFile(path, "old"));
  ASSERT_TRUE(platform::SetReadOnly(path, true));
  const int outcome = platform::test::RunInChild([&]() -> int {
    if (!platform::test::LimitFileSize(4096)) return kNoLimit;
    DictionFile file;
    DictionField* field = file.FindOrAddField("大");
    for (int i = 0; field != nullptr && i < 40; ++i)
      static_cast<void>(field->AppendWord((std::to_string(i) + std::string(200, 'z')).c_str()));
    if (file.Save(path.c_str())) return kSaved;
    platform::FileInfo info;
    if (ReadWholeFile(path) != "old" || !platform::GetFileInfo(path, info) || !info.readOnly)
      return kChanged;
    return dir.List() == std::vector<std::string>{"test.dic"} ? kKept : kLeftover;
  });
  EXPECT_EQ(outcome, kKept);
}

TEST_F(DictionFileTest, ReloadReadsTheOwnPathAgainWhenItExists) {
  DictionFile file;
  EXPECT_TRUE(file.Reload());  // no path: nothing to do
  ASSERT_TRUE(ReadBytes(DictionBytes(257, "甲", {{"一", {{1, "a"}}}}), file));
  ASSERT_TRUE(file.FindOrAddField("二") != nullptr);
  ASSERT_TRUE(file.Reload());
  EXPECT_EQ(Contents(file), (std::vector<FieldBytes>{{"一", {{1, "a"}}}}));
  ASSERT_TRUE(platform::DeleteFile(path));
  ASSERT_TRUE(file.FindOrAddField("二") != nullptr);
  EXPECT_TRUE(file.Reload());  // gone from disk: the object stays as it is
  EXPECT_EQ(file.GetCount(), 2);
}

}  // namespace
}  // namespace dictiontest

// The Notes field map: each fault of a map with its message and the common line, the map
// emptied after a fault, the look-up of literals around each reference, loading once, and
// the separator byte.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "platform/StateReset.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/NotesNames.h"

namespace {

// The map is kept behind free functions, so every test shares it; setting up and tearing down
// around each one keeps a loaded map from answering for the next.
class NotesNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    InitNotesNames();
  }
  void TearDown() override { DoneNotesNames(); }

  // Returns the result of the load alone; a failed write is reported by its own expectation.
  bool Load(const std::string& map) {
    EXPECT_TRUE(WriteWholeFile(dir / "notes.nam", map));
    return LoadNotesNames(dir.path().c_str());
  }

  platform::test::TempDir dir;
};

struct FaultCase {
  const char* map;
  const char* message;
};

TEST_F(NotesNamesTest, EachFaultStopsTheLoadWithItsMessage) {
  // Blanks after a lone field name count as nothing, hence the same message for the first two
  // maps. A line that starts with a blank continues the field above it, so as the first line it
  // has no field name to belong to. A type line may name only references already seen: [SUBJECT] 0
  // ahead of its field is undefined.
  const FaultCase cases[] = {
      {"主旨\n", "找不到資料組合格式字串：主旨"},
      {"主旨   \r\n", "找不到資料組合格式字串：主旨"},
      {"主旨 [A]\n主旨 [B]\n", "重複的中文欄位名稱：主旨"},
      {"  [A]\n", "沒有中文欄位名稱"},
      {"\n主旨 [A]\n", "沒有中文欄位名稱"},
      {"主旨 [名稱]\n", "Notes欄位名稱帶有中文字：名稱"},
      {"主旨 [A]\n[A也] 0\n", "Notes欄位名稱帶有中文字：A也"},
      {"主旨 前文[A\n", "找不到對應的右括號：前文[A"},
      {"主旨 [A]\n 續[B\n", "找不到對應的右括號：續[B"},
      {"主旨 [A]\n[A 0\n", "找不到對應的右括號：[A 0"},
      {"主旨 []\n", "空的Notes欄位名稱"},
      {"主旨 [A]\n[] 0\n", "空的Notes欄位名稱"},
      {"主旨 [SUBJECT]\n說明 [SUBJECT]\n", "重複出現的Notes欄位名稱：SUBJECT"},
      {"主旨 [A][A]\n", "重複出現的Notes欄位名稱：A"},
      {"主旨 [A]\n  [A]\n", "重複出現的Notes欄位名稱：A"},
      {"[SUBJECT] 0\n主旨 [SUBJECT]\n", "未定義的Notes欄位名稱：SUBJECT"},
      {"主旨 [SUBJECT]\n[SUBJECT]   \n", "缺少資料處理形態值字串：SUBJECT"},
      {"主旨 [SUBJECT]\n[SUBJECT] 2\n", "不合法的資料處理形態值：SUBJECT"},
      {"主旨 [SUBJECT]\n[SUBJECT] 99999999999\n", "不合法的資料處理形態值：SUBJECT"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.map));
    ClearError();
    // No DoneNotesNames is needed between the cases: a failed load leaves the map unloaded, so the
    // next call reads its file afresh.
    EXPECT_FALSE(Load(c.map));
    EXPECT_EQ(Big5(GetErrorText()), Big5(std::string(c.message) + "\nNotes文字檔轉換格式有問題"));
    EXPECT_FALSE(NotesNamesLoaded());
    // What was read before the fault is gone.
    int type = 0, position = 0;
    std::string prefix, suffix;
    // Several maps define [A] correctly before the faulty line, as in the one ending in "[A 0", so
    // a map kept in part would answer here.
    EXPECT_EQ(LookupNotesName("A", type, prefix, suffix, position), nullptr);
    EXPECT_EQ(FindNotesComposition("主旨"), nullptr);
  }
}

// The expected outputs of one look-up; type and the fields after it are compared only when field
// is not null.
struct LookupCase {
  const char* notesName;
  const char* field;  // null: not mapped
  int type;
  const char* prefix;
  const char* suffix;
  int position;
};

TEST_F(NotesNamesTest, LookupGivesTheLiteralsAroundEachReference) {
  // The type lines vary on purpose: the number may follow the bracket directly or after blanks,
  // may be negative, and reads as 0 when it is no number (abc). TAIL has no type line and gets -1.
  ASSERT_TRUE(
      Load("; 公文欄位\n"
           "主旨 [SUBJECT]\n"
           "發文日期 中華民國[YEAR]年[MONTH]月[DAY]日\r\n"
           "[YEAR] 0\n[MONTH]0\n[DAY]  1\n[SUBJECT] -3\n"
           "說明 久[BODY]也\n"
           "   第二行[TAIL]\n"
           "\n"
           "[BODY] abc\n"));
  EXPECT_TRUE(NotesNamesLoaded());
  // Text between two references belongs to the later one as its prefix: 年 goes to MONTH, and YEAR
  // has an empty suffix. Only the last reference of a field has a suffix, such as 日 for DAY.
  // Positions count the references of one field from 0, and names match by case.
  const LookupCase cases[] = {
      {"SUBJECT", "主旨", -3, "", "", 0},    {"YEAR", "發文日期", 0, "中華民國", "", 0},
      {"MONTH", "發文日期", 0, "年", "", 1}, {"DAY", "發文日期", 1, "月", "日", 2},
      {"BODY", "說明", 0, "久", "", 0},      {"TAIL", "說明", -1, "也\n第二行", "\n", 1},
      {"subject", nullptr, 0, "", "", 0},    {"", nullptr, 0, "", "", 0},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.notesName);
    // The outputs start with values that no case expects, so a look-up that leaves one unset fails
    // even where the expected text is empty.
    int type = 99, position = 99;
    std::string prefix = "old", suffix = "old";
    const char* field = LookupNotesName(c.notesName, type, prefix, suffix, position);
    if (c.field == nullptr) {
      EXPECT_EQ(field, nullptr);
      continue;
    }
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Big5(field), Big5(c.field));
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(Big5(prefix), Big5(c.prefix));
    EXPECT_EQ(Big5(suffix), Big5(c.suffix));
    EXPECT_EQ(position, c.position);
  }
  // The continuation line loses its leading blanks and is joined with a line break, which is why
  // the prefix of TAIL spans two lines.
  const std::string* composition = FindNotesComposition("說明");
  ASSERT_NE(composition, nullptr);
  EXPECT_EQ(Big5(*composition), Big5("久[BODY]也\n第二行[TAIL]\n"));
}

TEST_F(NotesNamesTest, MapIsLoadedOnceUntilDone) {
  ASSERT_TRUE(Load("主旨 [SUBJECT]\n"));
  // The new map is faulty, so a load that succeeds shows that the file was not read again; after
  // DoneNotesNames the same file is read and refused.
  ASSERT_TRUE(WriteWholeFile(dir / "notes.nam", "主旨\n"));
  EXPECT_TRUE(LoadNotesNames(dir.path().c_str()));
  DoneNotesNames();
  EXPECT_FALSE(NotesNamesLoaded());
  EXPECT_FALSE(LoadNotesNames(dir.path().c_str()));
}

TEST_F(NotesNamesTest, MissingMapFailsWithTheFilesError) {
  EXPECT_FALSE(LoadNotesNames(dir.path().c_str()));
  EXPECT_TRUE(HasError());
  EXPECT_FALSE(NotesNamesLoaded());
}

TEST_F(NotesNamesTest, LineOfTheLongestLengthIsOneLine) {
  // The field name and blank take 2 bytes, the reference 3 and the filler 251, which makes 256
  // before the line end. Reading the line in two pieces would change the stored text.
  const std::string composition = "[A]" + std::string(256 - 5, 'x');
  ASSERT_TRUE(Load("F " + composition + "\r\n[A] 1\n"));
  const std::string* stored = FindNotesComposition("F");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(*stored, composition);
}

TEST_F(NotesNamesTest, SeparatorIgnoresLineBytesAndIsReset) {
  EXPECT_EQ(GetNotesSeparator(), 0x12);
  // These bytes are refused silently, and the separator in force stays.
  for (int ignored : {0, int{'\n'}, int{'\r'}, int{' '}}) {
    SetNotesSeparator(ignored);
    EXPECT_EQ(GetNotesSeparator(), 0x12) << ignored;
  }
  SetNotesSeparator('|');
  EXPECT_EQ(GetNotesSeparator(), '|');
  ASSERT_TRUE(Load("主旨 [SUBJECT]\n"));
  // The reset must drop the loaded map as well as the separator, with no call of DoneNotesNames.
  platform::ResetAllState();
  EXPECT_EQ(GetNotesSeparator(), 0x12);
  EXPECT_FALSE(NotesNamesLoaded());
  EXPECT_EQ(FindNotesComposition("主旨"), nullptr);
}

}  // namespace

// The field history: editing runs numbered and stamped as they are opened, field entries
// found by name, change records refused for code 0, and the stream form read back exactly,
// with every count bounded by the bytes left.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/BakDateData.h"
#include "docfile/BakDateList.h"
#include "docfile/BakFramedata.h"
#include "docfile/BakWord.h"
#include "platform/Clock.h"

namespace {

// The low byte goes first, as the stream form stores its numbers: Long(5) gives 05 00 00 00. The
// mask keeps one byte of each shift, so a negative count such as -1 becomes four FF bytes.
std::string Long(std::int32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}
std::string Short(std::int32_t value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}
// Pads a name with zero bytes to the 80 the stream form gives it. The text must not exceed 80
// bytes, since the unsigned subtraction would wrap around.
std::string Field(const std::string& text) { return text + std::string(80 - text.size(), '\0'); }

std::string Bytes(Memory& stream) {
  std::string bytes(static_cast<std::size_t>(stream.GetSize()), '\0');
  EXPECT_EQ(stream.Seek(0, 0), 0);
  EXPECT_EQ(stream.Read(bytes.data(), stream.GetSize()), stream.GetSize());
  return bytes;
}

std::string Written(BakDateList& history) {
  Memory stream;
  EXPECT_TRUE(stream.Open("c"));
  EXPECT_TRUE(history.Write(stream));
  return Bytes(stream);
}

bool ReadFrom(BakDateList& history, const std::string& bytes) {
  Memory stream;
  EXPECT_TRUE(stream.Open("c"));
  EXPECT_TRUE(stream.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
  // Opening again with a null mode keeps the bytes just written and lets the history read them
  // from the start.
  EXPECT_TRUE(stream.Open(nullptr));
  return history.Read(stream);
}

// A run of unit 甲, user 乙, 2026-03-04 05:06:07, index 5, holding the field 主旨 with one
// record: position 7, the character 字 (0xA672), deleted.
std::string OneRunBlock(std::int32_t runs = 1, std::int32_t fields = 1, std::int32_t words = 1) {
  // By offset: run count at 0, unit at 4, user at 84, date at 164, time at 168, index at 172,
  // field count at 176, field name at 180, record count at 260 and the record at 264, 272 bytes in
  // all. The parameters change only the stored counts, not what follows them, so a caller can
  // promise more than the block holds.
  return Long(runs) + Field("甲") + Field("乙") + Long(2026 << 16 | 3 << 8 | 4) +
         Long(5 << 24 | 6 << 16 | 7 << 8) + Long(5) + Long(fields) + Field("主旨") + Long(words) +
         Long(7) + Short(0xA672) + Short(1);
}

TEST(BakDateListTest, ANewRunTakesTheNextIndexAndIsStampedNow) {
  platform::SetTestClock({2026, 12, 14, 9, 30, 15, 0, 0});
  BakDateList history;
  for (int i = 0; i < 3; ++i) ASSERT_NE(history.AddSession(), nullptr);
  BakDateData* run = history.AddSession();
  ASSERT_NE(run, nullptr);
  run->SetSession("研考會", std::string(90, 'u').c_str());
  EXPECT_EQ(run->GetIndex(), 3);
  EXPECT_EQ(history.GetAt(3), run);
  EXPECT_EQ(history.GetAt(4), nullptr);
  EXPECT_STREQ(run->GetUnit(), "研考會");
  EXPECT_EQ(std::string(run->GetUser()), std::string(79, 'u'));
  PackedDate date = 0;
  PackedTime time = 0;
  run->GetDateTime(date, time);
  // The date packs the year above the low 16 bits, the month in the next byte and the day in the
  // lowest; the time puts hour, minute and second in the top three bytes and leaves the lowest
  // zero.
  EXPECT_EQ(date, 2026 << 16 | 12 << 8 | 14);
  EXPECT_EQ(time, 9 << 24 | 30 << 16 | 15 << 8);
}

TEST(BakDateListTest, FieldEntriesAreFoundByTheirNameAsStored) {
  BakDateData run;
  BakFramedata* subject = run.FindOrAddFrame("主旨");
  ASSERT_NE(subject, nullptr);
  EXPECT_EQ(run.FindOrAddFrame("主旨"), subject);
  EXPECT_NE(run.FindOrAddFrame("主旨 "), subject);
  // A name longer than an entry holds finds the entry made for it, not a new one each time.
  const std::string longName = std::string(78, 'n') + "欄";
  BakFramedata* cut = run.FindOrAddFrame(longName.c_str());
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(std::string(cut->GetName()), std::string(78, 'n'));
  EXPECT_EQ(run.FindOrAddFrame(longName.c_str()), cut);
  EXPECT_EQ(run.GetFrameList().GetCount(), 3);
}

TEST(BakDateListTest, ChangeRecordsOfCodeZeroOrNoneAreRefused) {
  BakWordList words;
  EXPECT_FALSE(words.AddChange(3, 0, BakWord::kAdded));
  EXPECT_FALSE(words.AddChangeCopy(nullptr));
  EXPECT_TRUE(words.AddChange(3, 0xA4A4, BakWord::kModified));
  const BakWord copy(9, 'x', BakWord::kDeleted);
  EXPECT_TRUE(words.AddChangeCopy(&copy));
  ASSERT_EQ(words.GetCount(), 2);
  EXPECT_EQ(words.GetAt(1)->GetPosition(), 9);
  EXPECT_EQ(words.GetAt(1)->GetCode(), 'x');
  EXPECT_EQ(words.GetAt(1)->GetKind(), BakWord::kDeleted);
  EXPECT_EQ(words.GetAt(2), nullptr);
  EXPECT_FALSE(HasError());
}

TEST(BakDateListTest, TheStreamFormIsLaidOutFieldByField) {
  BakDateList history;
  ASSERT_TRUE(ReadFrom(history, OneRunBlock()));
  EXPECT_EQ(Written(history), OneRunBlock());
  BakDateData* run = history.GetAt(0);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->GetIndex(), 5);  // the stored index, not the position
  BakWord* word = run->GetFrameList().GetAt(0)->GetWords().GetAt(0);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->GetCode(), 0xA672);
}

TEST(BakDateListTest, AHistoryReadsBackExactlyAndWritesTheSameBytes) {
  platform::SetTestClock({2025, 1, 2, 3, 4, 5, 0, 0});
  BakDateList history;
  BakDateData* first = history.AddSession();
  ASSERT_NE(first, nullptr);
  first->SetSession("秘書室", "王小明");
  ASSERT_TRUE(first->FindOrAddFrame("主旨")->GetWords().AddChange(0, 0xA5DF, BakWord::kAdded));
  // The second look-up finds the entry made one line above, so both records land in one 主旨 entry
  // and the run holds two entries, not three.
  ASSERT_TRUE(first->FindOrAddFrame("主旨")->GetWords().AddChange(1, 'A', BakWord::kAdded));
  ASSERT_TRUE(first->FindOrAddFrame("說明")->GetWords().AddChange(12, 'b', BakWord::kDeleted));
  BakDateData* second = history.AddSession();
  ASSERT_NE(second, nullptr);
  second->SetSession("", "");
  ASSERT_NE(second->FindOrAddFrame("主旨"), nullptr);  // an entry without records
  const std::string bytes = Written(history);

  BakDateList back;
  ASSERT_TRUE(ReadFrom(back, bytes));
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_STREQ(back.GetAt(0)->GetUnit(), "秘書室");
  EXPECT_STREQ(back.GetAt(0)->GetUser(), "王小明");
  PackedDate date = 0;
  PackedTime time = 0;
  back.GetAt(0)->GetDateTime(date, time);
  EXPECT_EQ(date, 2025 << 16 | 1 << 8 | 2);
  EXPECT_EQ(time, 3 << 24 | 4 << 16 | 5 << 8);
  EXPECT_EQ(back.GetAt(1)->GetIndex(), 1);
  BakFrameList& frames = back.GetAt(0)->GetFrameList();
  ASSERT_EQ(frames.GetCount(), 2);
  EXPECT_STREQ(frames.GetAt(1)->GetName(), "說明");
  BakWordList& words = frames.GetAt(0)->GetWords();
  ASSERT_EQ(words.GetCount(), 2);
  EXPECT_EQ(words.GetAt(0)->GetCode(), 0xA5DF);
  EXPECT_EQ(words.GetAt(1)->GetPosition(), 1);
  EXPECT_EQ(back.GetAt(1)->GetFrameList().GetAt(0)->GetWords().GetCount(), 0);
  // Comparing the bytes covers what the checks above skip, such as the second run's stamp and its
  // entry with a record count of 0.
  EXPECT_EQ(Written(back), bytes);

  // Reading replaces what was there; an empty block empties the history.
  ASSERT_TRUE(ReadFrom(back, Long(0)));
  EXPECT_EQ(back.GetCount(), 0);
}

TEST(BakDateListTest, ARecordRemovedByAnUndoLeavesAWritableCount) {
  BakDateList history;
  BakDateData* run = history.AddSession();
  ASSERT_NE(run, nullptr);
  BakWordList& words = run->FindOrAddFrame("主旨")->GetWords();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(words.AddChange(i, 'a' + i, BakWord::kAdded));
  // Three records less one must be written with a count of 2. A stale 3 would promise 24 bytes
  // where 16 are left, and the read would fail.
  words.DeleteAt(2);
  BakDateList back;
  ASSERT_TRUE(ReadFrom(back, Written(history)));
  EXPECT_EQ(back.GetAt(0)->GetFrameList().GetAt(0)->GetWords().GetCount(), 2);
}

TEST(BakDateListTest, CutOrHostileBlocksFailWithBadDataAndKeepWhatWasRead) {
  const std::string block = OneRunBlock();
  const std::size_t wordsAt = block.size() - 12;  // the record count of the field
  struct Case {
    const char* name;
    std::string bytes;
    int runs;  // runs kept after the failure
  };
  // The least sizes are 176 bytes for a run, 84 for a field and 8 for a record. Two runs would
  // need 352 bytes where 268 follow, so no run is kept. The second field that is only named gets
  // past such a bound, with 172 bytes for 168, and fails at its missing record count.
  const Case cases[] = {
      {"no count", "", 0},
      {"negative run count", Long(-1), 0},
      {"run count 2^31-1", Long(0x7FFFFFFF) + block.substr(4), 0},
      {"two runs, one there", OneRunBlock(2), 0},
      {"cut in the unit", block.substr(0, 50), 0},
      {"cut before the field count", block.substr(0, 4 + 172), 0},
      {"field count beyond the bytes", OneRunBlock(1, 2), 1},
      {"negative field count", OneRunBlock(1, -3), 1},
      {"cut in the field name", block.substr(0, 4 + 176 + 40), 1},
      {"second field cut before its record count", OneRunBlock(1, 2) + Field("說明"), 1},
      {"record count beyond the bytes", OneRunBlock(1, 1, 2), 1},
      {"record count 2^31-1",
       block.substr(0, wordsAt) + Long(0x7FFFFFFF) + block.substr(wordsAt + 4), 1},
      {"cut in the record", block.substr(0, block.size() - 3), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The error state outlives a round, so an error left by the case before would satisfy HasError
    // without this.
    ClearError();
    BakDateList history;
    ASSERT_NE(history.AddSession(), nullptr);  // replaced by the read
    EXPECT_FALSE(ReadFrom(history, c.bytes));
    EXPECT_TRUE(HasError());
    EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_BAD_DATA));
    // A run counts as kept once its fixed part is read, so cuts among its fields or records leave
    // 1 and earlier ones leave 0. The run added above is gone in either case.
    EXPECT_EQ(history.GetCount(), c.runs);
  }
}

TEST(BakDateListTest, RecordsOfCodeZeroInTheStreamAreSkipped) {
  std::string block = OneRunBlock(1, 1, 2);
  // The count of 2 is met with a second record of 8 bytes whose code is 0. It is consumed but not
  // kept, so the read succeeds with one record.
  block += Long(8) + Short(0) + Short(0);
  BakDateList history;
  ASSERT_TRUE(ReadFrom(history, block));
  BakWordList& words = history.GetAt(0)->GetFrameList().GetAt(0)->GetWords();
  ASSERT_EQ(words.GetCount(), 1);
  EXPECT_EQ(words.GetAt(0)->GetPosition(), 7);
}

}  // namespace

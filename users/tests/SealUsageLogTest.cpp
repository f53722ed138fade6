// The seal usage log: its layout read by an outside reader, the entries' names, marking and
// change counts, compaction and its backup, and workstations appending and compacting at
// the same moment.
#include "users/SealUsageLog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/StateReset.h"
#include "testsupport/RunTogether.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "users/SealUsageLogFile.h"
#include "users/SealUsageRecord.h"

namespace {

// The log's table read with Python's struct module: the size, the count and the change
// count, then one line an entry.
constexpr char kOutsideLogReader[] = R"(
import struct, sys
b = open(sys.argv[1], 'rb').read()
assert b[:6] == b'ZAVON\0' and b[6:11] == b'ELEC\0' and b[13:93] == bytes(80)
version, = struct.unpack_from('<h', b, 11)
count, changes = struct.unpack_from('<ii', b, 93)
assert version == 256
out = ['%d %d %d' % (len(b), count, changes)]
for n in range(count):
    r = b[101 + 200 * n:301 + 200 * n]
    assert len(r) == 200 and r[175:] == bytes(25)
    kind, = struct.unpack_from('<h', r, 1)
    name = lambda at: r[at:at + 80].split(b'\0')[0].decode('cp950')
    out.append('%d %d %s %s %04d-%02d-%02d %02d:%02d:%02d' % ((r[0], kind, name(3), name(83)) +
               struct.unpack_from('<6h', r, 163)))
sys.stdout.buffer.write('\n'.join(out).encode('cp950'))
)";

// Every test starts with an empty log under a fixed clock, so whole entries can be compared as
// text. The log's path is shared state: CreateSealUsageLog sets it, and appending and compacting
// take no path of their own. Results are checked from two sides, through SealUsageLogFile and
// through the Python reader, which knows only the stored layout.
class SealUsageLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    ASSERT_TRUE(MakeDirectory(system.c_str()));
    platform::SetTestClock({2026, 5, 6, 7, 8, 9, 0, 0});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
    CreateSealUsageLog(system.c_str());
    ASSERT_EQ(system + "/data/zveleic.cfg", GetSealUsageLogPath());
  }

  std::string OutsideRead() const {
    // The path arrives in the script as sys.argv[1]. A layout that breaks one of its assertions
    // ends in a nonzero status, and the tool's error text is shown with the failure.
    const auto run = platform::test::RunToolCapturing(
        {"/usr/bin/python3", "-c", kOutsideLogReader, GetSealUsageLogPath()});
    EXPECT_EQ(0, run.status) << run.err;
    return run.out;
  }

  /// Appends entries "d0".."dN-1" by "u", alternating signature and seal.
  static void AppendNumbered(int count) {
    for (int i = 0; i < count; ++i) {
      // Even numbers become kind 0 and odd ones kind 1, so the kind of a surviving entry can be
      // told from its name.
      ASSERT_TRUE(AppendSealUsageLog(static_cast<std::int16_t>(i % 2),
                                     ("d" + std::to_string(i)).c_str(), "u"));
    }
  }

  // Sets only the deletion mark; the change count stays as it was, and a test that needs it raised
  // calls AddChanges itself. A failed assertion leaves this helper but not the test that called
  // it.
  static void Mark(std::int32_t number, bool deleted) {
    SealUsageLogFile log;
    ASSERT_TRUE(log.Open(GetSealUsageLogPath(), SealUsageLogFile::Locking::None));
    ASSERT_TRUE(log.SetDeleted(number, deleted));
    ASSERT_TRUE(log.Close());
  }

  platform::test::TempDir dir;
  // Built from `dir`, which therefore has to be declared before it.
  std::string system = dir / "sys";
  std::vector<std::string> boxes;
};

TEST_F(SealUsageLogTest, ANewLogAndItsFirstEntryAsAnOutsideReaderSeesThem) {
  // An empty log has 121 bytes, 20 more than the 101 in front of the entries. The first entry is
  // written over those 20, which is why two entries of 200 give 501 and not 521.
  EXPECT_EQ("121 0 0", OutsideRead());
  LogSignatureUse("公文一", "王小明");
  LogSealUse("公文二", "李大同");
  EXPECT_EQ(
      "501 2 0\n"
      "0 0 公文一 王小明 2026-05-06 07:08:09\n"
      "0 1 公文二 李大同 2026-05-06 07:08:09",
      OutsideRead());
  // Created once a run: another directory changes nothing, and an existing log is kept.
  CreateSealUsageLog((dir / "elsewhere").c_str());
  EXPECT_EQ(system + "/data/zveleic.cfg", GetSealUsageLogPath());
}

TEST_F(SealUsageLogTest, WithoutASystemDirectoryThereIsNoLog) {
  // SetUp has already created this run's log, and a second creation would be ignored; the reset
  // makes the next call count as the first.
  platform::ResetAllState();
  CreateSealUsageLog((dir / "missing").c_str());
  EXPECT_EQ("", GetSealUsageLogPath());
  EXPECT_FALSE(AppendSealUsageLog(0, "公文", "王小明"));
  // Without a log an append reports failure by its result alone and leaves no error behind.
  EXPECT_FALSE(HasError());
}

TEST_F(SealUsageLogTest, NamesAreCutToTheirFieldsAndTheViewersColumns) {
  const std::string long85(85, 'x');
  // 79 single bytes then a double-byte character: the character does not fit whole.
  const std::string straddling = std::string(79, 'y') + "章";
  ASSERT_TRUE(AppendSealUsageLog(0, long85.c_str(), straddling.c_str()));
  ASSERT_TRUE(AppendSealUsageLog(2, "一二三四五六七八九十甲", "王小明李大同"));
  const std::string bytes = ReadWholeFile(GetSealUsageLogPath());
  // Entry 0 starts at 101 and its document name at 104, followed directly by the user name at 184,
  // each 80 bytes wide. The 85 letters fill their field with no zero at the end, so a reader must
  // stop at the width; the user name loses the character that would need bytes 80 and 81.
  EXPECT_EQ(std::string(80, 'x') + std::string(79, 'y') + '\0', bytes.substr(104, 160));
  SealUsageLogFile log;
  ASSERT_TRUE(log.Open(GetSealUsageLogPath(), SealUsageLogFile::Locking::None));
  SealUsageRecord record;
  ASSERT_TRUE(log.ReadRecord(0, record));
  EXPECT_EQ(" 0     電子簽名 [" + std::string(20, 'x') + "] [yyyyyyyyyy] 2026/05/06 07/08/09",
            record.Line(0));
  // Ten characters of two bytes are cut after the tenth byte, not inside the eleventh; a kind
  // other than 0 is a seal.
  ASSERT_TRUE(log.ReadRecord(1, record));
  EXPECT_EQ(" 1     電子印章 [一二三四五六七八九十] [王小明李大] 2026/05/06 07/08/09",
            record.Line(1));
  // The number shown comes from the argument and not from the record: the same entry is printed
  // again with a number that fills the five columns.
  EXPECT_EQ(" 12345 電子印章 [一二三四五六七八九十] [王小明李大] 2026/05/06 07/08/09",
            record.Line(12345));
}

TEST_F(SealUsageLogTest, CompactingDropsDeletedEntriesAndKeepsABackup) {
  AppendNumbered(5);
  Mark(1, true);
  Mark(3, true);
  {
    SealUsageLogFile log;
    ASSERT_TRUE(log.Open(GetSealUsageLogPath(), SealUsageLogFile::Locking::None));
    // Makes the change count nonzero, so that the 0 expected after compacting proves it was reset.
    ASSERT_TRUE(log.AddChanges(2));
    ASSERT_TRUE(log.Close());
  }
  // Taken with the marks and the change count in place: the backup must be this file byte for
  // byte, not the compacted one.
  const std::string before = ReadWholeFile(GetSealUsageLogPath());
  ASSERT_TRUE(CompactSealUsageLog()) << GetErrorText();
  EXPECT_EQ(
      "701 3 0\n"
      "0 0 d0 u 2026-05-06 07:08:09\n"
      "0 0 d2 u 2026-05-06 07:08:09\n"
      "0 0 d4 u 2026-05-06 07:08:09",
      OutsideRead());
  EXPECT_EQ(before, ReadWholeFile(system + "/data/zveleic.cf1"));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SealUsageLogTest, ACompactionWithoutItsBackupLeavesTheLog) {
  AppendNumbered(3);
  Mark(0, true);
  // A directory that already has the backup's name keeps the backup file from being written.
  ASSERT_TRUE(MakeDirectory((system + "/data/zveleic.cf1").c_str()));
  const std::string before = ReadWholeFile(GetSealUsageLogPath());
  EXPECT_FALSE(CompactSealUsageLog());
  EXPECT_EQ(before, ReadWholeFile(GetSealUsageLogPath()));
  EXPECT_EQ(std::vector<std::string>{"資料整理有誤，請稍候再執行本功能"}, boxes);
  // Appends go on as before.
  ASSERT_TRUE(AppendSealUsageLog(1, "d3", "u"));
  // Searching from position 0 tests only the start of the text. Entry 0 is still in the file
  // although marked, so the append makes four entries: 101 + 4 * 200 = 901.
  EXPECT_EQ(0, OutsideRead().rfind("901 4 0", 0));
}

TEST_F(SealUsageLogTest, WorkstationsAppendingAndCompactingAtOnceLoseNothing) {
  AppendNumbered(10);
  // Five of the ten entries are marked, leaving the five odd ones to survive whichever moment the
  // compaction takes.
  for (const int n : {0, 2, 4, 6, 8}) Mark(n, true);
  constexpr int kAppenders = 3;
  constexpr int kEach = 15;
  const std::vector<int> statuses =
      platform::test::RunTogether(kAppenders + 1, [](int index, const auto& waitForStart) {
        platform::ResetTestClock();  // the lock's retries wait for real
        waitForStart();
        // The last worker compacts once while the other three append. The status tells what went
        // wrong: 1 for the compaction, 2 for an append.
        if (index == kAppenders) return CompactSealUsageLog() ? 0 : 1;
        for (int i = 0; i < kEach; ++i) {
          const std::string name = "p" + std::to_string(index) + "-" + std::to_string(i);
          if (!AppendSealUsageLog(1, name.c_str(), "u")) return 2;
        }
        return 0;
      });
  EXPECT_EQ(std::vector<int>(kAppenders + 1, 0), statuses);
  SealUsageLogFile log;
  ASSERT_TRUE(log.Open(GetSealUsageLogPath(), SealUsageLogFile::Locking::None));
  // The five unmarked entries and 3 * 15 new ones make 50, whether an append came before or after
  // the compaction.
  ASSERT_EQ(5 + kAppenders * kEach, log.GetCount());
  std::set<std::string> names;
  SealUsageRecord record;
  for (std::int32_t n = 0; n < log.GetCount(); ++n) {
    ASSERT_TRUE(log.ReadRecord(n, record));
    EXPECT_FALSE(record.deleted) << n;
    names.insert(record.document);
  }
  // As many different names as entries means that none was written twice and none replaced
  // another.
  EXPECT_EQ(static_cast<std::size_t>(5 + kAppenders * kEach), names.size());
  EXPECT_EQ(0u, names.count("d0"));
  EXPECT_EQ(1u, names.count("p2-14"));
}

}  // namespace

// The roster check-in routines over hand-written dBase III tables: the files named in
// "zved.ini", the search by identifier whatever its case, the unit look-up, and each
// message on the way out.
#include "users/RosterCheckIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Error.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

/// A table of one character field holding the whole record.
std::string Table(const std::vector<std::string>& records, int length) {
  // The table header is 32 bytes: the version byte, a date of three bytes with the year counted
  // from 1900, the record count, two lengths and 20 zeros.
  std::string header = {3, 126, 5, 6};
  const auto count = static_cast<std::uint32_t>(records.size());
  // The count is stored low byte first; the shift binds tighter than the mask, so each pass takes
  // one byte.
  for (int i = 0; i < 4; ++i) header += static_cast<char>(count >> (8 * i) & 0xff);
  // The header length 65 is 32 bytes of header, 32 for the single field and 1 for the closing
  // 0x0d. A record is one byte longer than its text because of the deletion flag, so 45 characters
  // give 46.
  header += std::string{65, 0, static_cast<char>((length + 1) & 0xff),
                        static_cast<char>((length + 1) >> 8)};  // header and record lengths
  header += std::string(20, '\0');
  std::string field = "DATA";
  field.resize(11, '\0');
  // The field descriptor must also come to 32 bytes: 11 for the name, 1 for the type, 4 zeros, 1
  // for the length and 15 zeros. The length has a single byte, so this helper suits only short
  // records.
  field += "C" + std::string(4, '\0') + static_cast<char>(length) + std::string(15, '\0');
  std::string table = header + field + "\x0d";
  for (std::string record : records) {
    record.resize(static_cast<std::size_t>(length), ' ');
    // The leading blank is the deletion flag of a live record.
    table += " " + record;
  }
  return table;
}

/// A personnel record: unit code, identifier at 12, 8-character code at 22, 3 at 42.
std::string Person(const char* unit, const char* id, const char* code, const char* three) {
  // The unit code must have exactly two characters and the last text three; any other size would
  // shift the columns behind it or change the record's length.
  std::string r(45, ' ');
  r.replace(0, 2, unit);
  r.replace(12, std::string(id).size(), id);
  r.replace(22, std::string(code).size(), code);
  r.replace(42, 3, three);
  return r;
}

/// A unit record: unit code, name at 2 (14 bytes), 2-character code at 55.
std::string Unit(const char* unit, const char* name, const char* code) {
  std::string r(57, ' ');
  r.replace(0, 2, unit);
  r.replace(2, std::string(name).size(), name);
  r.replace(55, 2, code);
  return r;
}

// Sets up the whole chain that a check-in follows: "zved.ini" names "info.ini", which names the
// roster and the unit table. Message boxes are caught in `shown`, and `asked` counts the
// identifiers handed out, so a test can tell whether a dialog was reached at all.
class RosterCheckInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      shown.emplace_back(text);
      return 1;
    });
    // The second identifier is stored in lower case so that typing "B222" matches only if case is
    // ignored.
    ASSERT_TRUE(WriteWholeFile(
        dir / "roster.dbf",
        Table({Person("01", "A123456789", "E0000001", "abc"), Person("02", "b222", "E2", "xyz")},
              45)));
    // The units stand in the opposite order to the roster, so a look-up by position instead of by
    // code would give the wrong name.
    ASSERT_TRUE(WriteWholeFile(
        dir / "unit.dbf", Table({Unit("02", "第二科", "K2"), Unit("01", "第一科", "K1")}, 57)));
    ASSERT_TRUE(WriteWholeFile(dir / "zved.ini", "[SYSTEM]\nSystemInfo=" + dir / "info.ini\n"));
    ASSERT_TRUE(WriteWholeFile(
        dir / "info.ini", "[DBF]\nUserList=" + dir / "roster.dbf\nUnit=" + dir / "unit.dbf\n"));
  }
  // The hook holds a pointer to this fixture and must be gone before the fixture is destroyed.
  void TearDown() override { platform::SetMessageBoxHook({}); }

  /// Answers the dialogs with the identifiers in turn, then cancels.
  CheckInAsk Typing(std::vector<std::string> ids) {
    // The position is kept in the fixture and not in the lambda, so copies of the callback share
    // it and tests can read it afterwards.
    return [this, ids](std::string& id, std::string& second) {
      if (asked >= ids.size()) return false;
      id = ids[asked++];
      second = "SECOND";
      return true;
    };
  }

  platform::test::TempDir dir;
  std::vector<std::string> shown;
  std::size_t asked = 0;
};

TEST_F(RosterCheckInTest, FindsThePersonAndTheUnit) {
  std::string info;
  ASSERT_TRUE(ReadCheckInSystemInfo(info));
  EXPECT_EQ(dir / "info.ini", info);

  CheckInResult result;
  // "NOBODY" brings one message and a second question; "B222" is then found. The result carries
  // the identifier as stored, "b222", and unit 02 leads to 第二科 and K2.
  ASSERT_TRUE(CheckInAgainstRosters(Typing({"NOBODY", "B222"}), result));
  EXPECT_EQ(std::vector<std::string>{"您輸入的身份證字號尚未被允許使用本系統"}, shown);
  EXPECT_EQ("K2", result.unitCode);
  EXPECT_EQ("第二科", result.unitName);
  EXPECT_EQ("b222", result.identifier);
  EXPECT_EQ("E2", result.code);
  EXPECT_EQ("SECOND", result.secondText);

  std::string id, dotted;
  ASSERT_TRUE(CheckUserAgainstRoster((dir / "roster.dbf").c_str(),
                                     [](std::string& typed) {
                                       typed = "A123456789";
                                       return true;
                                     },
                                     id, dotted));
  // The typed identifier and the three characters at column 42 of the record, here "abc", both
  // appear in the dotted text.
  EXPECT_EQ(".A123456789.ed01.abc.ruv", dotted);
}

TEST_F(RosterCheckInTest, EachMissingPieceSaysWhat) {
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"no SystemInfo", "zved.ini", "[SYSTEM]\n", "找不到系統登錄資訊"},
      {"no UserList", "info.ini", "[DBF]\nUnit=x\n", "找不到單位人員資料庫資訊"},
      {"no Unit", "info.ini", "[DBF]\nUserList=x\n", "找不到單位代碼資料庫資訊"},
      {"roster missing", "roster.dbf", "", "無法開啟單位人員資料庫，\n請確認是否已經Login到網路上"},
      {"units damaged", "unit.dbf", "\x03",
       "無法開啟單位代碼資料庫，\n請確認是否已經Login到網路上"},
  };
  for (const Case& c : cases) {
    // Writes all files anew, so each case starts with only its own file missing or spoiled.
    SetUp();
    if (c.bytes.empty()) {
      ASSERT_TRUE(platform::DeleteFile(dir / c.file));
    } else {
      ASSERT_TRUE(WriteWholeFile(dir / c.file, c.bytes));
    }
    shown.clear();
    CheckInResult result;
    EXPECT_FALSE(CheckInAgainstRosters(Typing({"B222"}), result)) << c.what;
    EXPECT_EQ(std::vector<std::string>{c.message}, shown) << c.what;
    // Both tables must be found and opened before the user is asked for anything.
    EXPECT_EQ(0u, asked) << c.what;
  }
  ASSERT_TRUE(platform::DeleteFile(dir / "zved.ini"));
  shown.clear();
  CheckInResult result;
  EXPECT_FALSE(CheckInAgainstRosters(Typing({"B222"}), result));
  // Exactly one message is expected: the search ends at the first missing file, though the unit
  // table is still damaged from the last case.
  EXPECT_EQ(std::vector<std::string>{"not find zved.ini"}, shown);

  shown.clear();
  std::string id, dotted;
  int calls = 0;
  EXPECT_FALSE(CheckUserAgainstRoster((dir / "roster.dbf").c_str(),
                                      [&](std::string& typed) {
                                        typed = "X";
                                        // Answers twice and cancels on the third call, so an
                                        // unknown identifier is refused twice and the cancel
                                        // itself adds no message.
                                        return ++calls < 3;
                                      },
                                      id, dotted));
  EXPECT_EQ(2u, shown.size());
  EXPECT_EQ("不合法的使用者", shown[0]);
}

}  // namespace

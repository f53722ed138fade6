// Tests of the organisation-code database: the shipped list against Python's dictionaries,
// buckets, cut names and the index layout, the consistency check on corrupt files, and builds
// that fail or are cancelled.
#include "exchange/LtdIDDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Builds porgan.db and porgan.idx from small source texts and checks them twice, through lookups
// and byte by byte. Source writes the text into the fixture's directory, Build turns it into the
// two files with a database object of its own, and the test then opens a second object on the same
// directory, so answers come from the files. CodeOf and NameOf fold a lookup's result and its
// output buffer into one string, which lets a single comparison cover hits and misses. ShortAt
// reads index entries back, and the corrupt-file cases patch those same offsets.
constexpr const char* kBadDatabase = "機關代碼資料庫資料不正確";

// One source line: the code blank-padded to 17 bytes, then the name. A longer code would be cut by
// the resize.
std::string Line(const std::string& code, const std::string& name) {
  std::string line = code;
  line.resize(17, ' ');
  return line + name + "\r\n";
}

// A miss returns what the lookup left in the buffer, in angle brackets, so tests also pin that
// down: ten blanks for a code, nothing for a name.
std::string CodeOf(LtdIDDatabase& database, const std::string& name) {
  char code[18];
  return database.FindCodeByName(name.c_str(), code) ? code : "<none:" + std::string(code) + ">";
}

std::string NameOf(LtdIDDatabase& database, const std::string& code) {
  char name[51];
  return database.FindNameByCode(code.c_str(), name) ? name : "<none:" + std::string(name) + ">";
}

// Index entries are signed 16-bit, low byte first. The bytes go through unsigned char because a
// sign-extended low byte would overwrite the high one.
std::int16_t ShortAt(const std::string& bytes, std::size_t offset) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[offset]) |
                                   static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

class LtdIDDatabaseTest : public ::testing::Test {
 protected:
  // Every call overwrites the same porgan.doc, so a path returned earlier now names the new text.
  // EXPECT is used because ASSERT cannot stand in a function returning a value.
  std::string Source(const std::string& text) {
    const std::string path = dir / "porgan.doc";
    EXPECT_TRUE(WriteWholeFile(path, text));
    return path;
  }
  bool Build(const std::string& text) {
    LtdIDDatabase database(dir.path().c_str());
    return database.Build(Source(text).c_str(), nullptr, nullptr);
  }

  platform::test::TempDir dir;
};

TEST_F(LtdIDDatabaseTest, ShippedListAnswersAsPythonDictionaries) {
  const std::string source = std::string(ZV_SOURCE_DIR) + "/data/porgan.doc";
  const std::string expected = dir / "expected.txt";
  ASSERT_EQ(platform::test::RunTool(
                {"python3", std::string(ZV_SOURCE_DIR) + "/exchange/tests/data/orgcode_oracle.py",
                 source, expected}),
            0);
  LtdIDDatabase database(dir.path().c_str());
  ASSERT_TRUE(database.Build(source.c_str(), nullptr, nullptr));
  std::istringstream lines(ReadWholeFile(expected));
  std::string line;
  int names = 0;
  int codes = 0;
  // Each line is kind, key and value parted by tabs: N maps a name to its code, C a code to its
  // name, and any other kind carries the record count as its key.
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    const std::size_t second = line.find('\t', tab + 1);
    const std::string kind = line.substr(0, tab);
    const std::string key = line.substr(tab + 1, second - tab - 1);
    const std::string value = line.substr(second + 1);
    if (kind == "N") {
      ++names;
      EXPECT_EQ(Big5(CodeOf(database, key)), Big5(value)) << "name " << names;
    } else if (kind == "C") {
      ++codes;
      EXPECT_EQ(Big5(NameOf(database, key)), Big5(value)) << "code " << codes;
    } else {
      EXPECT_EQ(database.GetCount(), std::stoi(key));
      // Per record the index holds two 2-byte list entries, one by name and one by code. The fixed
      // 1030 bytes are the 2-byte count and two tables of 257 bucket starts, 514 bytes each. A
      // record takes 67 bytes: 17 of code and 50 of name.
      EXPECT_EQ(ReadWholeFile(dir / "porgan.idx").size(), 4u * std::stoi(key) + 1030);
      EXPECT_EQ(ReadWholeFile(dir / "porgan.db").size(), 67u * std::stoi(key));
    }
  }
  // Guards against an empty or short expected file, with which the loop would pass having compared
  // little.
  EXPECT_GT(names, 4000);
  EXPECT_GT(codes, 4000);
  EXPECT_FALSE(HasError()) << GetErrorText();
}

TEST_F(LtdIDDatabaseTest, RecordsBucketsAndCutNames) {
  std::string longName;
  for (int i = 0; i < 30; ++i) longName += "機";  // 60 bytes: cut to 50
  const std::string oddName = "x" + longName;     // 61 bytes: cut to 49, not inside a character
  // "ab" and "ba" share a name bucket, as do the two codes that differ only in where their
  // digits sum; the line of 100 characters stays one record.
  const std::string source =
      Line("A12345678B", "中華郵政") + Line("100", "ab") + Line("300000000A", "ba") +
      Line("200000000A", longName) + Line("400000000A", oddName) +
      Line("500000000A", std::string(83, 'n')) + Line("SHORT", "") + Line("010000000A", "ab");
  ASSERT_TRUE(Build(source));
  LtdIDDatabase database(dir.path().c_str());
  ASSERT_EQ(database.GetCount(), 8);
  EXPECT_EQ(Big5(CodeOf(database, "中華郵政")), Big5("A12345678B"));
  EXPECT_EQ(Big5(NameOf(database, "A12345678B")), Big5("中華郵政"));
  EXPECT_EQ(CodeOf(database, "ab"), "100");  // the first of two equal names
  EXPECT_EQ(CodeOf(database, "ba"), "300000000A");
  EXPECT_EQ(CodeOf(database, "nothing"), "<none:          >");
  EXPECT_EQ(NameOf(database, "999"), "<none:>");
  // The name asked for is not cut as the stored one was, so only its first 50 bytes match.
  EXPECT_EQ(CodeOf(database, longName), "<none:          >");
  EXPECT_EQ(CodeOf(database, longName.substr(0, 50)), "200000000A");
  // 100000000 is a multiple of 256, so 200000000A, 300000000A, 400000000A and 500000000A all hash
  // to 'A', 65. The bucket alone does not decide; the codes must be compared.
  EXPECT_EQ(Big5(NameOf(database, "200000000A")), Big5(longName.substr(0, 50)));
  EXPECT_EQ(CodeOf(database, oddName.substr(0, 49)), "400000000A");
  EXPECT_EQ(NameOf(database, "500000000A"), std::string(50, 'n'));
  EXPECT_EQ(CodeOf(database, std::string(50, 'n')), "500000000A");
  EXPECT_EQ(NameOf(database, "SHORT"), "");

  char record[68];
  ASSERT_TRUE(database.GetRecord(0, record));
  // The code is padded with blanks but the name with zero bytes: 17 + 8 + 42 = 67.
  EXPECT_EQ(Big5(std::string(record, 67)),
            Big5(std::string("A12345678B       中華郵政") + std::string(42, '\0')));
  EXPECT_FALSE(database.GetRecord(8, record));
  EXPECT_FALSE(database.GetRecord(-1, record));

  // The name list: "ab", "ba" and the second "ab" in one bucket, in record order.
  const std::string index = ReadWholeFile(dir / "porgan.idx");
  ASSERT_EQ(index.size(), 4u * 8 + 1030);
  const std::uint8_t bucket = LtdIDDatabase::NameHash("ab", 2);
  const std::int16_t start = ShortAt(index, 2 + 2 * bucket);
  // A bucket ends where the next one starts, so the difference of two neighbouring starts is its
  // number of entries.
  ASSERT_EQ(ShortAt(index, 2 + 2 * (bucket + 1)) - start, 3);
  EXPECT_EQ(ShortAt(index, 516 + 2 * start), 1);
  EXPECT_EQ(ShortAt(index, 516 + 2 * start + 2), 2);
  EXPECT_EQ(ShortAt(index, 516 + 2 * start + 4), 7);
  // The 257th start closes the last bucket and equals the record count. With 8 records the code
  // table begins at 516 + 16 = 532, and its closing start lies 512 bytes on, at 1044.
  EXPECT_EQ(ShortAt(index, 514), 8);
  EXPECT_EQ(ShortAt(index, 1028 + 2 * 8), 8);
  EXPECT_FALSE(HasError()) << GetErrorText();
}

TEST_F(LtdIDDatabaseTest, CodeHashReadsLeadingDigitsAndTheTenthByte) {
  struct Case {
    const char* code;
    unsigned hash;
  };
  // The hash is the leading number plus the tenth byte, modulo 256. For "  -12    x" that is 244 +
  // 120 = 364, giving 108.
  const Case cases[] = {
      {"A0000000AB       ", 'B'},  // a letter first: the tenth byte alone
      {"300000000A       ", (300000000u + 'A') % 256},
      {"  -12    x       ", (256u - 12 + 'x') % 256},  // blanks, a sign
      {"12345678901234567", (12345678901234567ull + '0') % 256},
  };
  for (const Case& c : cases) EXPECT_EQ(LtdIDDatabase::CodeHash(c.code), c.hash) << c.code;
}

TEST_F(LtdIDDatabaseTest, CorruptFilesAreRefusedWithErrorSeventeen) {
  const std::string source = Line("100", "ab") + Line("200", "cd") + Line("300", "ef");
  ASSERT_TRUE(Build(source));
  const std::string records = ReadWholeFile(dir / "porgan.db");
  const std::string index = ReadWholeFile(dir / "porgan.idx");
  auto entryOf = [&](const char* name) {  // where the name's first list entry is
    return 516 + 2 * ShortAt(index, 2 + 2 * LtdIDDatabase::NameHash(name, 2));
  };
  // Takes the bytes by value, so each case patches its own copy and the good index stays intact
  // for the next.
  auto with = [](std::string bytes, std::size_t at, std::int16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string records;
    std::string index;
    bool validAtFirst;  // the check passes; the lookup finds the fault
  };
  const std::uint8_t abBucket = LtdIDDatabase::NameHash("ab", 2);
  const Case cases[] = {
      {"index one byte longer", records, index + '\0', false},
      {"index one byte shorter", records, index.substr(0, index.size() - 1), false},
      {"record file not whole records", records + 'x', index, false},
      {"count zero", records, with(index, 0, 0), false},
      {"count negative", records, with(index, 0, -3), false},
      {"count against the record file", records.substr(0, 134), index, false},
      {"missing record file", "", index, false},
      {"entry past the last record", records, with(index, entryOf("ab"), 3), true},
      {"negative entry", records, with(index, entryOf("ab"), -1), true},
      {"bucket start past its end", records, with(index, 2 + 2 * abBucket, 3), true},
      {"bucket end past the count", records, with(index, 2 + 2 * (abBucket + 1), 9), true},
  };
  for (const Case& c : cases) {
    ClearError();
    ASSERT_TRUE(WriteWholeFile(dir / "porgan.idx", c.index));
    // Empty records stand for a missing file. Both files are set anew in each round, so no damage
    // carries over from the case before.
    if (c.records.empty()) {
      ASSERT_TRUE(std::remove((dir / "porgan.db").c_str()) == 0);
    } else {
      ASSERT_TRUE(WriteWholeFile(dir / "porgan.db", c.records));
    }
    LtdIDDatabase database(dir.path().c_str());
    // Must come before the lookup, which is what uncovers the fault in the cases marked
    // validAtFirst.
    EXPECT_EQ(database.IsValid(), c.validAtFirst) << c.what;
    EXPECT_EQ(CodeOf(database, "ab"), "<none:          >") << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(kBadDatabase)) << c.what;
    // Holds for the validAtFirst cases too: a fault met in a lookup puts the whole database out of
    // use, not just that entry.
    EXPECT_EQ(database.GetCount(), 0) << c.what;
  }
}

TEST_F(LtdIDDatabaseTest, FailedOrCancelledBuildKeepsTheOldDatabase) {
  ASSERT_TRUE(Build(Line("100", "ab") + Line("200", "cd")));
  const std::string records = ReadWholeFile(dir / "porgan.db");
  const std::string index = ReadWholeFile(dir / "porgan.idx");
  // Taken after the first build, so porgan.doc is already listed and rewriting it below does not
  // change the listing.
  const std::vector<std::string> files = dir.List();

  LtdIDDatabase database(dir.path().c_str());
  // Opens the old database before the failing builds, so the later lookup of "cd" shows that this
  // same object still answers.
  ASSERT_EQ(CodeOf(database, "cd"), "200");
  bool cancel = false;
  std::vector<int> shown;
  const std::string source = Source(Line("300", "ef") + Line("400", "gh") + Line("500", "ij"));
  auto progress = [&](int percent) {
    shown.push_back(percent);
    // Build reads the flag through its pointer; raised during the second report, it allows no
    // third.
    cancel = shown.size() == 2;
  };
  EXPECT_FALSE(database.Build(source.c_str(), progress, &cancel));
  EXPECT_EQ(shown, (std::vector<int>{0, 0}));
  EXPECT_FALSE(database.Build((dir / "missing.doc").c_str(), nullptr, nullptr));
  EXPECT_FALSE(database.Build(Source("").c_str(), nullptr, nullptr));

  EXPECT_EQ(ReadWholeFile(dir / "porgan.db"), records);
  EXPECT_EQ(ReadWholeFile(dir / "porgan.idx"), index);
  EXPECT_EQ(dir.List(), files);  // no temporary file left behind
  EXPECT_EQ(CodeOf(database, "cd"), "200");

  // A whole build replaces both, and the open database sees the new one.
  shown.clear();
  // The cancelled run left the flag set, which would stop this build as well.
  cancel = false;
  auto count = [&](int percent) { shown.push_back(percent); };
  ASSERT_TRUE(database.Build(Source(Line("300", "ef")).c_str(), count, &cancel));
  EXPECT_EQ(shown, (std::vector<int>{0, 99, 100}));
  EXPECT_EQ(CodeOf(database, "ef"), "300");
  EXPECT_EQ(CodeOf(database, "cd"), "<none:          >");
  EXPECT_EQ(database.GetCount(), 1);
}

TEST_F(LtdIDDatabaseTest, OnlyTheFirst32767LinesAreTaken) {
  std::string source;
  // Five lines too many: records 0 to 32766 are kept, so "n32767" is the first name dropped. 32767
  // is also the largest count a signed 16-bit index entry can hold.
  for (int i = 0; i < LtdIDDatabase::kMaxRecords + 5; ++i) {
    source += Line(std::to_string(i), "n" + std::to_string(i));
  }
  ASSERT_TRUE(Build(source));
  LtdIDDatabase database(dir.path().c_str());
  EXPECT_EQ(database.GetCount(), LtdIDDatabase::kMaxRecords);
  EXPECT_EQ(CodeOf(database, "n32766"), "32766");
  EXPECT_EQ(CodeOf(database, "n32767"), "<none:          >");
}

}  // namespace

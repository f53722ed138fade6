// The dBase III reader over hand-written tables, checked against python3-dbfread, and its
// refusals of headers that do not fit their file.
#include "base/DbaseBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

std::string Le(std::uint32_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
  return bytes;
}

std::string Field(const char* name, char type, int length) {
  std::string field(name);
  field.resize(11, '\0');              // name, zero-padded
  field += type;                       // type
  field += std::string(4, '\0');       // address
  field += static_cast<char>(length);  // length
  field += std::string(15, '\0');      // decimals and reserved
  return field;
}

/// A roster table: fields ID (10 characters) and UNIT (4), records given as their data.
std::string Table(const std::vector<std::string>& records, std::uint32_t storedCount,
                  char version = 0x03) {
  const std::string fields = Field("ID", 'C', 10) + Field("UNIT", 'C', 4);
  std::string table;
  table += version;                         // version
  table += std::string("\x7e\x05\x06", 3);  // last update 2026-05-06
  table += Le(storedCount, 4);              // record count
  table += Le(32 + 64 + 1, 2);              // header length
  table += Le(1 + 14, 2);                   // record length
  table += std::string(20, '\0');           // reserved
  table += fields + "\x0d";
  for (const std::string& data : records) table += " " + data;
  return table + "\x1a";
}

class DbaseBaseTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes) {
    const std::string path = dir / "roster.dbf";
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    return path;
  }
  std::vector<std::string> ReadAll(const std::string& path) {
    std::vector<std::string> records;
    DbaseBase table;
    table.SetFileName(path.c_str());
    if (!table.Open()) return {"<refused>"};
    for (std::int32_t n = 1; n <= table.GetRecordCount(); ++n) {
      std::string data;
      if (!table.GoRecord(n) || !table.ReadRecord(data)) return {"<failed>"};
      records.push_back(data);
    }
    return records;
  }
  platform::test::TempDir dir;
};

TEST_F(DbaseBaseTest, ReadsWhatDbfreadReads) {
  const std::vector<std::string> records = {"A123456789U001", "B987654321U002", "C1        U003"};
  const std::string path = Write(Table(records, 3));
  EXPECT_EQ(records, ReadAll(path));
  const auto run = platform::test::RunToolCapturing(
      {"/usr/bin/python3", "-c",
       "import sys, dbfread\n"
       "for r in dbfread.DBF(sys.argv[1], raw=True, load=True):\n"
       "    sys.stdout.write((r['ID'] + r['UNIT']).decode('ascii') + '|')\n",
       path});
  if (run.status != 0 && run.err.find("No module named") != std::string::npos)
    GTEST_SKIP() << "python3-dbfread is not installed";
  ASSERT_EQ(0, run.status) << run.err;
  EXPECT_EQ("A123456789U001|B987654321U002|C1        U003|", run.out);

  DbaseBase table;
  table.SetFileName(path.c_str());
  ASSERT_TRUE(table.Open());
  EXPECT_EQ(3, table.GetVersion());
  EXPECT_EQ(97, table.GetHeaderLength());
  EXPECT_EQ(15, table.GetRecordLength());
  ClearError();
  EXPECT_FALSE(table.GoRecord(0));
  EXPECT_TRUE(HasError());
  EXPECT_FALSE(table.GoRecord(4));
}

TEST_F(DbaseBaseTest, HeadersThatDoNotFitTheirFile) {
  const std::vector<std::string> two = {"A123456789U001", "B987654321U002"};
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> want;
  };
  std::string zeroLength = Table(two, 2);
  zeroLength[10] = zeroLength[11] = 0;
  std::string longHeader = Table(two, 2);
  longHeader[8] = '\xff';
  longHeader[9] = '\x7f';
  std::string shortHeader = Table(two, 2);
  shortHeader[8] = 40;
  const Case cases[] = {
      {"a count past the records", Table(two, 1000000), two},
      {"a count below them", Table(two, 1), {two[0]}},
      {"a record cut short", Table(two, 2).substr(0, 97 + 15 + 7), {two[0]}},
      {"no records", Table({}, 0), {}},
      {"record length 0", zeroLength, {"<refused>"}},
      {"header past the end", longHeader, {"<refused>"}},
      {"header without fields", shortHeader, {"<refused>"}},
      {"not dBase III", Table(two, 2, 0x30), {"<refused>"}},
      {"a file shorter than a header", "\x03\x01\x02", {"<refused>"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.want, ReadAll(Write(c.bytes))) << c.what;
  ClearError();
  EXPECT_EQ(std::vector<std::string>{"<refused>"}, ReadAll(dir / "missing.dbf"));
  EXPECT_TRUE(HasError());
}

}  // namespace

// Tests of the personnel records and their lists: records built by hand from the stored
// layout (field offsets and widths), read, written back byte for byte, counts that the
// stream cannot hold, records cut short, and texts cut to their fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "testsupport/UnicodeOracle.h"
#include "testsupport/base/StreamTestSupport.h"
#include "users/EncDataList.h"
#include "users/MachineryDataList.h"

namespace {

// Field offsets of the stored records, from the record layout.
const std::vector<int> kEncOffsets = {0,   12,  32,  112, 132, 212, 232,
                                      312, 332, 412, 432, 512, 532, 652};
const std::vector<int> kMachineryOffsets = {0,   12,  32,  92,   112,  124,  204,  224,  304,
                                            384, 404, 484, 504,  584,  664,  684,  764,  844,
                                            864, 944, 964, 1044, 1124, 1144, 1184, 1204, 1324};

int WidthAt(const std::vector<int>& offsets, std::size_t i, int recordSize) {
  return (i + 1 < offsets.size() ? offsets[i + 1] : recordSize) - offsets[i];
}

std::string Int32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}

/// A record of `size` zero bytes with each text at its field's offset.
std::string HandRecord(int size, const std::vector<int>& offsets,
                       const std::vector<std::string>& texts) {
  std::string bytes(static_cast<std::size_t>(size), '\0');
  for (std::size_t i = 0; i < texts.size(); ++i)
    bytes.replace(offsets[i], texts[i].size(), texts[i]);
  return bytes;
}

/// Texts for every field: the widest ASCII text (width - 1 bytes), Big5 texts, or mostly empty.
std::vector<std::string> FieldTexts(const std::vector<int>& offsets, int size, int variant) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const int width = WidthAt(offsets, i, size);
    if (variant == 0) texts.push_back(std::string(width - 1, static_cast<char>('A' + i % 26)));
    if (variant == 1) texts.push_back("許功蓋" + std::to_string(i));
    if (variant == 2) texts.push_back(i == 0 ? "王小明" : "");
  }
  return texts;
}

void Fill(Memory& stream, const std::string& bytes) {
  EXPECT_TRUE(stream.Open("c"));
  EXPECT_TRUE(stream.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
  EXPECT_TRUE(stream.Open(nullptr));
}

/// A memory stream whose reads fail from a position on, as a damaged disk would.
class FailingMemory : public Memory {
 public:
  explicit FailingMemory(std::int32_t failAt) : failAt(failAt) {}
  std::int32_t Read(void* buffer, std::int32_t n) override {
    if (Tell() + n > failAt) {
      PostError(ERR_READ);
      return 0;
    }
    return Memory::Read(buffer, n);
  }

 private:
  std::int32_t failAt;
};

template <class List>
std::string Written(const List& list) {
  Memory out;
  EXPECT_TRUE(out.Open("c"));
  EXPECT_TRUE(list.Write(out));
  std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
  EXPECT_EQ(out.Seek(0, 0), 0);
  EXPECT_EQ(out.Read(bytes.data(), out.GetSize()), out.GetSize());
  return bytes;
}

/// Every field of an EncData through its getters, in stored order.
std::vector<std::string> FieldsOf(const EncData& record) {
  char f[14][121] = {};
  record.GetPerson(f[0], f[1]);
  record.GetPost(f[2], f[3], f[4], f[5], f[6], f[7]);
  record.GetAward(f[8], f[9], f[10], f[11], f[12], f[13]);
  return {std::begin(f), std::end(f)};
}

std::vector<std::string> FieldsOf(const MachineryData& record) {
  char f[27][121] = {};
  record.GetPerson(f[0], f[1]);
  record.GetChange(f[2], f[3], f[4]);
  record.GetCurrentPost(f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12]);
  record.GetNewPost(f[13], f[14], f[15], f[16], f[17], f[18], f[19], f[20]);
  record.GetNewPostPay(f[21], f[22], f[23], f[24]);
  record.GetRemarks(f[25], f[26]);
  return {std::begin(f), std::end(f)};
}

void SetAll(EncData& record, const char* t) {
  record.SetPerson(t, t);
  record.SetPost(t, t, t, t, t, t);
  record.SetAward(t, t, t, t, t, t);
}

void SetAll(MachineryData& record, const char* t) {
  record.SetPerson(t, t);
  record.SetChange(t, t, t);
  record.SetCurrentPost(t, t, t, t, t, t, t, t);
  record.SetNewPost(t, t, t, t, t, t, t, t);
  record.SetNewPostPay(t, t, t, t);
  record.SetRemarks(t, t);
}

template <class List>
struct Layout;
template <>
struct Layout<EncDataList> {
  using Record = EncData;
  static constexpr int kSize = 772;
  static const std::vector<int>& Offsets() { return kEncOffsets; }
  static constexpr const char* kBadCount = "獎懲資料不正確";
};
template <>
struct Layout<MachineryDataList> {
  using Record = MachineryData;
  static constexpr int kSize = 1444;
  static const std::vector<int>& Offsets() { return kMachineryOffsets; }
  static constexpr const char* kBadCount = "派免資料不正確";
};

template <class List>
class PersonnelListTest : public ::testing::Test {
 protected:
  using L = Layout<List>;
  void SetUp() override { ClearError(); }

  std::string Hand(int variant) {
    return HandRecord(L::kSize, L::Offsets(), FieldTexts(L::Offsets(), L::kSize, variant));
  }
};

using ListTypes = ::testing::Types<EncDataList, MachineryDataList>;
TYPED_TEST_SUITE(PersonnelListTest, ListTypes);

TYPED_TEST(PersonnelListTest, HandBuiltRecordsReadIntoTheirFieldsAndWriteBackByteForByte) {
  using L = Layout<TypeParam>;
  const std::string bytes = Int32(3) + this->Hand(0) + this->Hand(1) + this->Hand(2);
  ASSERT_EQ(bytes.size(), 4u + 3u * L::kSize);  // 2320 for EncData, 4336 for MachineryData
  Memory stream;
  Fill(stream, bytes);
  TypeParam list;
  ASSERT_TRUE(list.Read(stream));
  ASSERT_EQ(list.GetCount(), 3);
  for (int variant = 0; variant < 3; ++variant)
    EXPECT_EQ(FieldsOf(*list.At(variant)), FieldTexts(L::Offsets(), L::kSize, variant));
  EXPECT_EQ(list.At(3), nullptr);
  EXPECT_EQ(list.At(-1), nullptr);
  EXPECT_TRUE(SameBytes(Written(list), bytes));
  EXPECT_FALSE(HasError());
}

TYPED_TEST(PersonnelListTest, EmptyAndTwoRecordListsWriteTheirCountAndFullRecords) {
  using L = Layout<TypeParam>;
  TypeParam list;
  EXPECT_EQ(Written(list), Int32(0));
  typename Layout<TypeParam>::Record record;
  SetAll(record, "甲");
  ASSERT_TRUE(list.Add(record));
  ASSERT_TRUE(list.Add(record));
  EXPECT_EQ(Written(list).size(), 4u + 2u * L::kSize);  // 2892 for two MachineryData
}

TYPED_TEST(PersonnelListTest, AddAndAddAllKeepCopiesInOrder) {
  typename Layout<TypeParam>::Record first, second;
  SetAll(first, "一");
  SetAll(second, "二");
  TypeParam list;
  ASSERT_TRUE(list.Add(first));
  ASSERT_TRUE(list.Add(second));
  SetAll(first, "改");  // the list holds its own copy
  TypeParam copy;
  ASSERT_TRUE(copy.AddAll(list));
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(FieldsOf(*copy.At(0))[0], "一");
  EXPECT_EQ(FieldsOf(*copy.At(1))[0], "二");
  EXPECT_NE(copy.At(0), list.At(0));
}

TYPED_TEST(PersonnelListTest, CountsTheStreamCannotHoldAreRefusedBeforeAnyRecordIsRead) {
  using L = Layout<TypeParam>;
  const std::string one = this->Hand(1);
  struct Case {
    std::int32_t count;
    std::string body;
  };
  const std::vector<Case> cases = {
      {-1, one},
      {INT32_MIN, one},  // 2^31 read as a signed count
      {INT32_MAX, one},
      {2, one + one.substr(0, L::kSize / 2)},
      {1, one.substr(0, L::kSize - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ClearError();
    Memory stream;
    Fill(stream, Int32(c.count) + c.body);
    TypeParam list;
    EXPECT_FALSE(list.Read(stream));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_STREQ(GetErrorText(), L::kBadCount);
  }
  ClearError();
  Memory cut;
  Fill(cut, std::string("\x01\x00", 2));  // the count itself cut short
  TypeParam list;
  EXPECT_FALSE(list.Read(cut));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(HasError());
}

TYPED_TEST(PersonnelListTest, ARecordCutShortStopsTheReadingAndKeepsTheRecordsBefore) {
  using L = Layout<TypeParam>;
  const std::string bytes = Int32(3) + this->Hand(0) + this->Hand(1) + this->Hand(2);
  FailingMemory stream(4 + L::kSize + 100);  // in the middle of the second record
  Fill(stream, bytes);
  TypeParam list;
  EXPECT_FALSE(list.Read(stream));
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(FieldsOf(*list.At(0)), FieldTexts(L::Offsets(), L::kSize, 0));
  EXPECT_TRUE(HasError());  // the stream's own error, for the document reader to see
}

TYPED_TEST(PersonnelListTest, OverLongTextsAreCutToTheirFieldsOnCharacterBoundaries) {
  using L = Layout<TypeParam>;
  // "許" has the trail byte '\': a cut between its two bytes would leave a lone lead byte.
  std::string longText;
  for (int i = 0; i < 100; ++i) longText += "許";
  typename L::Record record;
  SetAll(record, longText.c_str());
  TypeParam list;
  ASSERT_TRUE(list.Add(record));
  const std::string bytes = Written(list);
  ASSERT_EQ(bytes.size(), 4u + L::kSize);
  const auto& offsets = L::Offsets();
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    SCOPED_TRACE(offsets[i]);
    const int width = WidthAt(offsets, i, L::kSize);
    const std::string field = bytes.substr(4 + offsets[i], width);
    const std::string text = field.substr(0, field.find('\0'));
    // The widths are even, so the widest whole text is width - 2 bytes, then zeros.
    EXPECT_EQ(text.size(), static_cast<std::size_t>(width - 2));
    EXPECT_EQ(field.substr(text.size()), std::string(2, '\0'));
    const testsupport::Cp950Decoding decoded = testsupport::DecodeCp950(text);
    EXPECT_TRUE(decoded.refused.empty());
    EXPECT_EQ(decoded.text, std::u32string((width - 2) / 2, U'\u8A31'));
  }
}

TEST(PersonnelRecordTest, AFieldWithoutTerminatorReadsCutAndTextAfterAZeroIsIgnored) {
  std::string bytes = Int32(1) + std::string(772, '\0');
  bytes.replace(4, 12, "ABCDEFGHIJKL");     // the name fills its field: no zero byte
  bytes.replace(4 + 12, 7, "A12\0xyz", 7);  // the ID: what follows its zero is ignored
  Memory stream;
  Fill(stream, bytes);
  EncDataList list;
  ASSERT_TRUE(list.Read(stream));
  const std::vector<std::string> fields = FieldsOf(*list.At(0));
  EXPECT_EQ(fields[0], "ABCDEFGHIJK");
  EXPECT_EQ(fields[1], "A12");
}

}  // namespace

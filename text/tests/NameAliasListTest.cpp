// The name pairs of frmalias.tpl: a file written byte by byte, names resolved through it,
// counts the file cannot hold, and pairs that read back as saved.
#include "text/NameAliasList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "text/NameAlias.h"
#include "text/tests/TemplateTestSupport.h"

namespace {

using NameAliasListTest = TemplateFileTest;

// The count is written as given, whatever follows it: the body is two pairs in four 80-byte
// fields, so only PairsFile(2) describes itself truly.
std::string PairsFile(std::int32_t count) {
  return Le16(256) + Le32(count) + NameField("申請人") + NameField("姓名") + NameField("住址") +
         NameField("地址");
}

std::string Resolve(NameAliasList& list, const char* name) {
  char out[NameAlias::kNameSize];
  list.Resolve(name, out);
  return out;
}

TEST_F(NameAliasListTest, AStoredFileResolvesLabelsToFieldNames) {
  ASSERT_TRUE(WriteWholeFile(dir / "frmalias.tpl", PairsFile(2)));
  NameAliasList list;
  ASSERT_TRUE(NameAliasList::LoadForDocType(Base().c_str(), list, 1)) << GetErrorText();
  // At 100 bytes this name is longer than an output buffer may return; with no pair to match, it
  // comes back cut to 79.
  const std::string longName(100, 'a');
  // A label must match whole and in one direction: 住 is only the start of 住址, and 姓名 is an alias,
  // so both come back unchanged.
  const struct {
    const char* name;
    std::string expected;
  } cases[] = {
      {"申請人", "姓名"},
      {"住址", "地址"},
      {"住", "住"},
      {"姓名", "姓名"},
      {longName.c_str(), std::string(79, 'a')},
  };
  for (const auto& c : cases) EXPECT_EQ(Resolve(list, c.name), c.expected) << c.name;
}

TEST_F(NameAliasListTest, ACountTheFileCannotHoldIsRefused) {
  // A count of 3 asks for 480 bytes of fields where 320 follow.
  for (const std::int32_t count : {3, 1000000, -1}) {
    ClearError();
    ASSERT_TRUE(WriteWholeFile(dir / "frmalias.tpl", PairsFile(count)));
    NameAliasList list;
    EXPECT_FALSE(NameAliasList::LoadForDocType(Base().c_str(), list, 1)) << count;
    // With a count of 3 the first two pairs could be read, yet none may stay in the list.
    EXPECT_EQ(list.GetCount(), 0) << count;
    EXPECT_TRUE(HasError()) << count;
  }
}

TEST_F(NameAliasListTest, SavedPairsReadBackFromTheNumberedDirectory) {
  NameAliasList list;
  ASSERT_TRUE(list.Append(new NameAlias("申請人", "姓名")));
  ASSERT_TRUE(list.Append(new NameAlias(std::string(90, 'x').c_str(), nullptr)));
  // The base directory gets a different second pair (住址), so the pairs read below can only come
  // from data/6.
  ASSERT_TRUE(WriteWholeFile(dir / "frmalias.tpl", PairsFile(2)));
  ASSERT_TRUE(NameAliasList::SaveForDocType(Base().c_str(), list, 6)) << GetErrorText();
  EXPECT_FALSE(FileExists((DataDir(6) + "/frmalias.@@@").c_str()));

  NameAliasList again;
  ASSERT_TRUE(NameAliasList::LoadForDocType(Base().c_str(), again, 6));
  std::vector<std::string> pairs;
  for (Object* o = again.First(); o != nullptr; o = again.Next(o)) {
    const auto* pair = static_cast<NameAlias*>(o);
    pairs.push_back(std::string(pair->GetName()) + "=" + pair->GetAlias());
  }
  EXPECT_EQ(pairs, (std::vector<std::string>{"申請人=姓名", std::string(79, 'x') + "="}));
}

}  // namespace

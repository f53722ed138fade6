// The punctuation keys: defaults checked against glibc's own CP950 table, the settings keys
// the names give (with "=" kept out of the key), and stored texts over defaults.
#include "editor/PunctuationKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "editor/tests/SettingsTestBase.h"
#include "platform/tests/IconvCp950.h"

namespace {

using PunctuationKeysTest = SettingsTestBase;

// Gives the expected bytes through the iconv helper, so the expected side does not depend on the
// tables behind the editor's own texts.
std::string Cp950(const char* utf8) { return platform::test::IconvCp950(utf8); }

// The flag and the character are combined as an int, so the result is cast back to KeyCode.
KeyCode Ctrl(char key) { return static_cast<KeyCode>(kCtrlKey | key); }
KeyCode Alt(char key) { return static_cast<KeyCode>(kAltKey | key); }

// Every lookup made through here also checks that the returned length is the number of bytes
// before the terminator.
std::string Typed(KeyCode key) {
  char out[64];
  const int length = GetPunctuationKey(key, out, sizeof out);
  EXPECT_EQ(length, static_cast<int>(std::string(out).size()));
  return out;
}

TEST_F(PunctuationKeysTest, DefaultsAreTheCp950FormsOfTheMarks) {
  const struct {
    KeyCode key;
    const char* utf8;
  } cases[] = {
      {Ctrl('['), "「"}, {Ctrl(']'), "」"}, {Ctrl(';'), "；"}, {Ctrl('\''), "、"},
      {Ctrl('Q'), "、"}, {Ctrl(','), "，"}, {Ctrl('.'), "。"}, {Ctrl('O'), "。"},
      {Alt('['), "『"},  {Alt(']'), "』"},  {Alt(';'), "："},  {Ctrl('0'), "\uFF2F"},
  };
  for (const auto& c : cases) EXPECT_EQ(Typed(c.key), Cp950(c.utf8)) << KeyCodeName(c.key);
  // Counting over the whole key list catches a default that the table above lacks: its 12 rows
  // must account for all 12 keys that have one.
  int withDefault = 0;
  for (KeyCode key : kPunctuationKeys) withDefault += Typed(key).empty() ? 0 : 1;
  EXPECT_EQ(withDefault, 12);
  EXPECT_EQ(Typed(Alt('=')), "");
  EXPECT_EQ(Typed(static_cast<KeyCode>(kCtrlKey | 'A')), "");  // not a listed key
}

TEST_F(PunctuationKeysTest, StoredTextsReplaceDefaultsAndAnEmptyOneBringsItBack) {
  char name[32];
  PunctuationKeyName(Alt('='), name, sizeof name);
  EXPECT_STREQ(name, "Alt++");
  // The key's "=" appears as "+" in the name, while the stored value may hold "=" itself and comes
  // back whole.
  Set("INPUT", name, "==");
  EXPECT_EQ(Typed(Alt('=')), "==");
  PunctuationKeyName(Ctrl('['), name, sizeof name);
  Set("INPUT", name, "<<");
  EXPECT_EQ(Typed(Ctrl('[')), "<<");
  Set("INPUT", name, "");
  EXPECT_EQ(Typed(Ctrl('[')), Cp950("「"));
}

TEST_F(PunctuationKeysTest, LongTextsAreCutOnCharacterBoundaries) {
  char name[32];
  PunctuationKeyName(Alt('/'), name, sizeof name);
  Set("INPUT", name, Cp950("a一二").c_str());
  // Room for four bytes and the terminator. The stored text is 1 + 2 + 2 = 5 bytes, and cutting at
  // four would split the last character, so three bytes remain.
  char out[5];
  EXPECT_EQ(GetPunctuationKey(Alt('/'), out, sizeof out), 3);
  EXPECT_EQ(std::string(out), Cp950("a一"));
  EXPECT_EQ(GetPunctuationKey(Alt('/'), out, 0), 0);
}

}  // namespace

/*
 * Finds the text a Ctrl or Alt key types: the stored [INPUT] entry first, and the built-in table
 * when GetSetting reports none. Reading and writing both form the entry's name through
 * PunctuationKeyName, so a text stored for a key is found again under the same name.
 */
#include "editor/PunctuationKeys.h"

#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "base/Settings.h"

namespace {

constexpr KeyCode Ctrl(char key) { return static_cast<KeyCode>(kCtrlKey | key); }
constexpr KeyCode Alt(char key) { return static_cast<KeyCode>(kAltKey | key); }

struct PunctuationDefault {
  KeyCode key;
  const char* text;
};

// Ctrl+0 types the full-width capital letter O (a letter, never a digit).
const PunctuationDefault kDefaults[] = {
    {Ctrl('['), "「"}, {Ctrl(']'), "」"}, {Ctrl(';'), "；"},       {Ctrl('\''), "、"},
    {Ctrl(','), "，"}, {Ctrl('.'), "。"}, {Ctrl('0'), "\xA2\xDD"}, {Ctrl('O'), "。"},
    {Ctrl('Q'), "、"}, {Alt('['), "『"},  {Alt(']'), "』"},        {Alt(';'), "："},
};

}  // namespace

const std::array<KeyCode, kPunctuationKeyCount> kPunctuationKeys = {
    Ctrl('`'), Ctrl('['), Ctrl(']'), Ctrl(';'), Ctrl('\''), Ctrl(','), Ctrl('.'), Ctrl('0'),
    Ctrl('O'), Ctrl('Q'), Alt('`'),  Alt('['),  Alt(']'),   Alt(';'),  Alt('\''), Alt(','),
    Alt('.'),  Alt('0'),  Alt('/'),  Alt('\\'), Alt('-'),   Alt('='),
};

const char* PunctuationKeyDefault(KeyCode keyCode) {
  for (const PunctuationDefault& entry : kDefaults)
    if (entry.key == keyCode) return entry.text;
  return "";
}

void PunctuationKeyName(KeyCode keyCode, char* out, int size) {
  if (size <= 0) return;
  std::strncpy(out, KeyCodeName(keyCode), static_cast<std::size_t>(size) - 1);
  // strncpy writes no zero when the name fills all size - 1 bytes, and the loop below runs until
  // it meets one.
  out[size - 1] = 0;
  for (char* p = out; *p != 0; ++p)
    if (*p == '=') *p = '+';
}

int GetPunctuationKey(KeyCode keyCode, char* out, int size) {
  if (size <= 0) return 0;
  // Emptied before the key is checked, so that key code 0 also leaves a terminated string.
  out[0] = 0;
  if (keyCode == 0) return 0;
  char name[32];
  PunctuationKeyName(keyCode, name, sizeof name);
  char stored[256] = {};
  const char* text = stored;
  if (!GetSetting("INPUT", name, stored, sizeof stored)) text = PunctuationKeyDefault(keyCode);
  // One byte is kept for the zero: with size 4, two double-byte marks are cut to the first one and
  // 2 is returned.
  const std::string cut = Big5Cut(text, static_cast<std::size_t>(size) - 1);
  std::memcpy(out, cut.c_str(), cut.size() + 1);
  return static_cast<int>(cut.size());
}

bool SetPunctuationKey(KeyCode keyCode, const char* text) {
  char name[32];
  PunctuationKeyName(keyCode, name, sizeof name);
  return SetSetting("INPUT", name, text);
}

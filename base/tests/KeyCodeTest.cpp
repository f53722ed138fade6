// Tests of key-code composition, display names and normalisation.
#include <gtest/gtest.h>

#include <string>

#include "base/KeyCode.h"

namespace {

struct Press {
  const char* what;
  bool alt;
  bool ctrl;
  bool shift;
  unsigned key;  // a character, or kVirtualKey plus a virtual-key code
  unsigned scanCode;
  KeyCode code;
};

TEST(KeyCodeTest, ComposesOneModifierAndTheKey) {
  const Press presses[] = {
      {"a", false, false, false, 'a', 30, 0x0041},
      {"Shift+a", false, false, true, 'a', 30, 0x1041},
      {"Shift+A", false, false, true, 'A', 30, 0x1041},
      {"PgUp", false, false, false, 0x821, 73, 0x0821},
      {"Shift+F1", false, false, true, 0x870, 59, 0x1870},
      {"Ctrl+F1", false, true, false, 0x870, 59, 0x2870},
      {"Ctrl+Home", false, true, false, 0x824, 71, 0x2824},
      {"Ctrl+Del", false, true, false, 0x82E, 83, 0x282E},
      {"Alt+x", true, false, false, 'x', 45, 0x4058},
      {"Alt+a", true, false, false, 'a', 30, 0x4041},
      {"Alt+Enter", true, false, false, 13, 28, 0x400D},
      {"Alt+F4", true, false, false, 0x873, 62, 0x4873},
  };
  for (const Press& p : presses) {
    EXPECT_EQ(ComposeKeyCode(p.alt, p.ctrl, p.shift, p.key, p.scanCode), p.code) << p.what;
  }
}

// With Ctrl held the platform reports control characters, line feeds or bare virtual keys;
// the code must name the key on the keycap.
TEST(KeyCodeTest, CtrlRecoversThePrintedKey) {
  const Press presses[] = {
      {"Ctrl+A as control character", false, true, false, 1, 30, 0x2041},
      {"Ctrl+Z as control character", false, true, false, 26, 44, 0x205A},
      {"Ctrl+M gives a carriage return", false, true, false, 13, 50, 0x204D},
      {"Ctrl+J gives a line feed", false, true, false, 10, 36, 0x204A},
      {"Ctrl+Enter gives a line feed", false, true, false, 10, 28, 0x200D},
      {"Ctrl+Backspace gives DEL", false, true, false, 127, 14, 0x2008},
      {"Ctrl+1 key-down", false, true, false, 0x831, 2, 0x2031},
      {"Ctrl+9 key-down", false, true, false, 0x839, 10, 0x2039},
      {"Ctrl+0 key-down", false, true, false, 0x830, 11, 0x2030},
      {"Ctrl+Tab key-down", false, true, false, 0x809, 15, 0x2009},
      {"Ctrl+grave", false, true, false, 0x8C0, 41, 0x2060},
      {"Ctrl+minus", false, true, false, 0x8BD, 12, 0x202D},
      {"Ctrl+equals", false, true, false, 0x8BB, 13, 0x203D},
      {"Ctrl+semicolon", false, true, false, 0x8BA, 39, 0x203B},
      {"Ctrl+apostrophe", false, true, false, 0x8DE, 40, 0x2027},
      {"Ctrl+comma", false, true, false, 0x8BC, 51, 0x202C},
      {"Ctrl+full stop", false, true, false, 0x8BE, 52, 0x202E},
      {"Ctrl+slash", false, true, false, 0x8BF, 53, 0x202F},
      {"Ctrl with a foreign layout's character", false, true, false, 0xE4, 86, 0},
  };
  for (const Press& p : presses) {
    EXPECT_EQ(ComposeKeyCode(p.alt, p.ctrl, p.shift, p.key, p.scanCode), p.code) << p.what;
  }
}

TEST(KeyCodeTest, KeysThatHaveNoCode) {
  const Press presses[] = {
      {"Ctrl+Shift+A", false, true, true, 1, 30, 0},
      {"Ctrl+Alt+Del", true, true, false, 0x82E, 83, 0},
      {"Alt+Shift+F4", true, false, true, 0x873, 62, 0},
      {"Ctrl+Alt+Shift+F1", true, true, true, 0x870, 59, 0},
      {"the Alt key itself", true, false, false, 0x812, 56, 0},
      {"Alt+Left", true, false, false, 0x825, 75, 0},
      {"Alt+Home", true, false, false, 0x824, 71, 0},
      {"Alt+Ins", true, false, false, 0x82D, 82, 0},
      {"Alt+Del", true, false, false, 0x82E, 83, 0},
  };
  for (const Press& p : presses) {
    EXPECT_EQ(ComposeKeyCode(p.alt, p.ctrl, p.shift, p.key, p.scanCode), p.code) << p.what;
  }
}

TEST(KeyCodeTest, NamesPrefixTheModifierToTheKey) {
  const struct {
    KeyCode code;
    const char* name;
  } names[] = {
      {0x2823, "Ctrl+End"},   {0x1041, "Shift+A"},    {0x087B, "F12"},  {0x0870, "F1"},
      {0x0878, "F9"},         {0x4879, "Alt+F10"},    {0x0008, "BkSp"}, {0x2009, "Ctrl+Tab"},
      {0x200D, "Ctrl+Enter"}, {0x001B, "Esc"},        {0x080C, "PAD5"}, {0x0821, "PgUp"},
      {0x0822, "PgDn"},       {0x1824, "Shift+Home"}, {0x0825, "Left"}, {0x0826, "Up"},
      {0x0827, "Right"},      {0x0828, "Down"},       {0x082D, "Ins"},  {0x282E, "Ctrl+Del"},
      {0x2031, "Ctrl+1"},     {0x4058, "Alt+X"},      {0x3041, "A"},    {0x0000, ""},
  };
  for (const auto& n : names) {
    EXPECT_EQ(std::string(KeyCodeName(n.code)), n.name) << std::hex << n.code;
  }
}

TEST(KeyCodeTest, NormalizeUpperCasesOnlyLetters) {
  EXPECT_EQ(NormalizeKeyCode(0x2061), 0x2041);
  EXPECT_EQ(NormalizeKeyCode(0x007A), 0x005A);
  EXPECT_EQ(NormalizeKeyCode(0x0041), 0x0041);
  EXPECT_EQ(NormalizeKeyCode(0), 0);
  // Virtual keys whose low byte reads as a letter (F11, keypad 1) are not letters.
  EXPECT_EQ(NormalizeKeyCode(0x087A), 0x087A);
  EXPECT_EQ(NormalizeKeyCode(0x4861), 0x4861);
}

}  // namespace

// The menu resource text: what a correct one gives (popups, items, lines, keys shown after
// the items' texts), the mistakes it refuses, and the key names both ways.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/MenuResourceTable.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/WindowMessages.h"

namespace platform {
namespace {

// U+6A94 U+6848 in UTF-8 (a popup's text), Big5 C0C9 AED7.
constexpr char kFileUtf8[] = "\xE6\xAA\x94\xE6\xA1\x88";
// The resource text is UTF-8 but the menu made from it holds Big5, so this is what the popup's
// text must read as after parsing.
constexpr char kFileBig5[] = "\xC0\xC9\xAE\xD7";

// One correct text with the less common cases in it: a popup inside a popup, an empty popup,
// comments on their own line and after a statement, and a key whose command has no item. The first
// piece is a std::string because two character pointers cannot be added.
std::string Sample() {
  return std::string(
             "# a comment line\n"
             "menu 20100\n"
             "popup \"") +
         kFileUtf8 +
         "\"\n"
         "  item 1110 \"&Open\"   # a trailing comment\n"
         "  separator\n"
         "  popup \"Managers\"\n"
         "    item 1137 \"Documents\"\n"
         "  end\n"
         "  item 1170 \"Exit\"\n"
         "end\n"
         "popup \"Help\"\n"
         "end\n"
         "key Ctrl+O 1110\n"
         "key Alt+F4 1170\n"
         "key F1 2201\n";
}

TEST(MenuResourceTest, ReadsPopupsItemsLinesAndKeys) {
  MenuResource resource;
  std::string error;
  ASSERT_TRUE(MenuResource::Parse(Sample(), resource, error)) << error;
  EXPECT_EQ(resource.id, 20100);
  ASSERT_EQ(resource.keys.size(), 3u);
  EXPECT_EQ(resource.keys[2].virtualKey, unsigned{VK_F1});
  EXPECT_EQ(resource.keys[2].command, 2201u);  // a key without an item is kept

  const std::unique_ptr<TMenu> bar = resource.MakeMenu();
  // Just the two outer popups count here; keys are not entries of the menu.
  ASSERT_EQ(bar->GetMenuItemCount(), 2);
  EXPECT_EQ(bar->GetMenuString(0), kFileBig5);
  EXPECT_EQ(bar->GetSubMenu(1)->GetMenuItemCount(), 0);
  // Borrowed from `bar`, which owns the popups and has to outlive this reference.
  const TMenu& file = *bar->GetSubMenu(0);
  // The four are Open, the line, the Managers popup and Exit. Documents belongs to the inner popup
  // and is not counted.
  ASSERT_EQ(file.GetMenuItemCount(), 4);
  EXPECT_EQ(file.GetMenuItemID(0), 1110);
  // The key is matched to the item by its command: Ctrl+O is bound to 1110, so its name is added
  // after a tab. Documents, with no key, keeps its plain text.
  EXPECT_EQ(file.GetMenuString(0), "&Open\tCtrl+O");
  EXPECT_EQ(file.GetMenuItemID(1), 0);  // the line
  EXPECT_EQ(file.GetSubMenu(2)->GetMenuString(0), "Documents");
  EXPECT_EQ(file.GetMenuString(3), "Exit\tAlt+F4");
}

TEST(MenuResourceTest, RefusesMistakesWithTheLineAndWhat) {
  // Pairs a text with the start of the message it must give. Lines count from 1; a mistake that
  // shows only at the end of the text, such as a popup left open, is reported without a line.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"popup \"A\"\nend\n", "line 1: the first statement must be \"menu\""},
      {"", "no \"menu\" statement"},
      {"menu 1\nmenu 2\n", "line 2: a second \"menu\""},
      {"menu x\n", "line 1: expected: menu <id>"},
      {"menu 1\npopup \"A\"\n", "a popup without \"end\""},
      {"menu 1\nend\n", "line 2: \"end\" without a popup"},
      {"menu 1\nitem 5 \"A\"\n", "line 2: an item on the menu bar: put it in a popup"},
      {"menu 1\nseparator\n", "line 2: a separator on the menu bar: put it in a popup"},
      {"menu 1\npopup \"A\"\nitem 0 \"B\"\nend\n", "line 3: expected: item <id 1-65535>"},
      {"menu 1\npopup \"A\"\nitem 5 B\nend\n", "line 3: expected: item <id 1-65535>"},
      {"menu 1\npopup \"A\"\nitem 5 \"B\nend\n", "line 3: unclosed quote"},
      {"menu 1\npopup \"A\"\nitem 5 \"B\"\nitem 5 \"C\"\nend\n",
       "line 4: the command 5 has a second item"},
      {"menu 1\npopup \"A\"\nseparator x\nend\n", "line 3: \"separator\" takes nothing"},
      {"menu 1\npopup \"\xC3\xA9\"\nend\n", "line 2: the text has a character Big5 lacks"},
      {"menu 1\nkey Ctrl+Q\n", "line 2: expected: key <key> <command id 1-65535>"},
      {"menu 1\nkey Hyper+Q 5\n", "line 2: no such key \"Hyper+Q\""},
      {"menu 1\nkey F25 5\n", "line 2: no such key \"F25\""},
      {"menu 1\nkey Ctrl+S 5\nkey Ctrl+S 6\n", "line 3: the key Ctrl+S is bound twice"},
      {"menu 1\nbar\n", "line 2: unknown word \"bar\""},
  };
  for (const auto& mistake : cases) {
    SCOPED_TRACE(mistake.text);
    MenuResource resource;
    // A mark that none of the texts uses as an id, so that a parse which fails halfway and still
    // writes its output is noticed.
    resource.id = 99;
    std::string error;
    EXPECT_FALSE(MenuResource::Parse(mistake.text, resource, error));
    // rfind with position 0 can match just at the start, so this tests that the error begins with
    // the expected words; what follows them is free.
    EXPECT_EQ(error.rfind(mistake.error, 0), 0u) << error;
    EXPECT_EQ(resource.id, 99);  // the output is left alone
  }
}

TEST(MenuResourceTest, TheTableKeepsTheLastOfAnIdAndNothingOfAWrongText) {
  std::string error;
  ASSERT_TRUE(MenuResourceTable::Register(Sample(), error)) << error;
  ASSERT_TRUE(MenuResourceTable::Register("menu 20100\npopup \"B\"\nend\n", error));
  ASSERT_NE(MenuResourceTable::Find(20100), nullptr);
  // The sample had two popups and the later text has one, so a count of 1 shows that the whole
  // resource was replaced and not merged.
  EXPECT_EQ(MenuResourceTable::Find(20100)->entries.size(), 1u);
  // The popup lacks its "end", so parsing fails and the id stays unknown to the table.
  EXPECT_FALSE(MenuResourceTable::Register("menu 20101\npopup \"B\"\n", error));
  EXPECT_EQ(MenuResourceTable::Find(20101), nullptr);
}

TEST(AcceleratorTableTest, KeyNamesReadAndShowTheSame) {
  // `shown` differs from `text` where modifiers come in another order: Shift+Ctrl+Z is accepted
  // and shown as Ctrl+Shift+Z. Letters and digits have their own character as virtual key, and
  // function keys run on from VK_F1, so F10 is VK_F1 + 9.
  const struct {
    const char* text;
    unsigned virtualKey;
    unsigned modifiers;
    const char* shown;
  } keys[] = {
      {"A", 'A', 0, "A"},
      {"Ctrl+S", 'S', kAccelControl, "Ctrl+S"},
      {"Shift+Ctrl+Z", 'Z', kAccelControl | kAccelShift, "Ctrl+Shift+Z"},
      {"Alt+8", '8', kAccelAlt, "Alt+8"},
      {"F10", VK_F1 + 9, 0, "F10"},
      {"Ctrl+F24", VK_F24, kAccelControl, "Ctrl+F24"},
      {"Shift+Del", VK_DELETE, kAccelShift, "Shift+Del"},
      {"PgDn", VK_NEXT, 0, "PgDn"},
      {"Ctrl+=", VK_OEM_PLUS, kAccelControl, "Ctrl+="},
      {"Ctrl+-", VK_OEM_MINUS, kAccelControl, "Ctrl+-"},
      {"Ctrl+/", VK_OEM_2, kAccelControl, "Ctrl+/"},
      {"Ctrl+\\", VK_OEM_5, kAccelControl, "Ctrl+\\"},
  };
  for (const auto& key : keys) {
    SCOPED_TRACE(key.text);
    Accelerator parsed;
    ASSERT_TRUE(AcceleratorTable::ParseKey(key.text, parsed));
    EXPECT_EQ(parsed.virtualKey, key.virtualKey);
    EXPECT_EQ(parsed.modifiers, key.modifiers);
    EXPECT_EQ(AcceleratorTable::KeyText(parsed), key.shown);
  }
  // Refused in turn: no key at all, a modifier without a key, a modifier in the wrong case, a
  // modifier given twice, a small letter, a function key below F1, a leading zero, two letters,
  // and a plus sign alone.
  for (const char* bad : {"", "Ctrl+", "ctrl+S", "Ctrl+Ctrl+S", "a", "F0", "F01", "Ctrl+SS", "+"}) {
    Accelerator parsed;
    EXPECT_FALSE(AcceleratorTable::ParseKey(bad, parsed)) << bad;
  }
}

}  // namespace
}  // namespace platform

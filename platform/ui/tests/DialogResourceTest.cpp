// The dialog resource text: what a correct one gives, and the mistakes it refuses.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/DialogResource.h"
#include "platform/ui/DialogResourceTable.h"

namespace platform {
namespace {

// U+6CE8 U+610F in UTF-8 (the caption), Big5 AA60 B74E.
constexpr char kCaptionUtf8[] = "\xE6\xB3\xA8\xE6\x84\x8F";
constexpr char kCaptionBig5[] = "\xAA\x60\xB7\x4E";

std::string Sample() {
  return std::string(
             "# a comment line\n"
             "dialog 105 \"") +
         kCaptionUtf8 +
         "\"\n"
         "font 12 \"Face\"\n"
         "row\n"
         "static -1 \"&Value:\" right   # a trailing comment\n"
         "edit 201 width 40\n"
         "updown 202\n"
         "static 203 \"cm\"\n"
         "row\n"
         "group 300 \"Say \\\"which\\\"\" span 3\n"
         "  row\n"
         "  radio 301 \"A\"\n"
         "  radio 302 \"B\" disabled\n"
         "end\n"
         "row\n"
         "list 400 span 2 lines 5 extendedselect\n"
         "combo 401 editable\n"
         "buttons\n"
         "button 1 \"OK\" default\n"
         "button 2 \"Cancel\"\n";
}

TEST(DialogResourceTest, ReadsDialogControlsPlacesAndOptions) {
  DialogResource resource;
  std::string error;
  ASSERT_TRUE(DialogResource::Parse(Sample(), resource, error)) << error;
  EXPECT_EQ(resource.id, 105);
  EXPECT_EQ(resource.caption, kCaptionBig5);
  EXPECT_EQ(resource.fontPoints, 12);
  EXPECT_EQ(resource.fontFace, "Face");

  struct Expected {
    int id;
    ControlKind kind;
    const char* label;
    unsigned options;
    int row, column, span, width, lines, group;
    bool buttonRow;
  };
  const Expected expected[] = {
      {-1, ControlKind::Static, "&Value:", kOptionRight, 0, 0, 1, 0, 0, -1, false},
      {201, ControlKind::Edit, "", 0, 0, 1, 1, 40, 0, -1, false},
      {202, ControlKind::UpDown, "", 0, 0, 1, 0, 0, 0, -1, false},
      {203, ControlKind::Static, "cm", 0, 0, 2, 1, 0, 0, -1, false},
      {300, ControlKind::GroupBox, "Say \"which\"", 0, 1, 0, 3, 0, 0, -1, false},
      {301, ControlKind::RadioButton, "A", 0, 0, 0, 1, 0, 0, 4, false},
      {302, ControlKind::RadioButton, "B", kOptionDisabled, 0, 1, 1, 0, 0, 4, false},
      {400, ControlKind::ListBox, "", kOptionExtendedSelect, 2, 0, 2, 0, 5, -1, false},
      {401, ControlKind::ComboBox, "", kOptionEditable, 2, 2, 1, 0, 0, -1, false},
      {1, ControlKind::Button, "OK", kOptionDefault, 0, 0, 1, 0, 0, -1, true},
      {2, ControlKind::Button, "Cancel", 0, 0, 0, 1, 0, 0, -1, true},
  };
  ASSERT_EQ(resource.controls.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const ControlResource& control = resource.controls[i];
    const Expected& want = expected[i];
    EXPECT_EQ(control.id, want.id);
    EXPECT_EQ(control.kind, want.kind);
    EXPECT_EQ(control.label, want.label);
    EXPECT_EQ(control.options, want.options);
    EXPECT_EQ(control.inButtonRow, want.buttonRow);
    if (want.buttonRow) continue;
    EXPECT_EQ(control.row, want.row);
    EXPECT_EQ(control.column, want.column);
    EXPECT_EQ(control.span, want.span);
    EXPECT_EQ(control.width, want.width);
    EXPECT_EQ(control.lines, want.lines);
    EXPECT_EQ(control.group, want.group);
  }
  EXPECT_EQ(resource.FindControl(401), &resource.controls[8]);
  EXPECT_EQ(resource.FindControl(999), nullptr);
}

TEST(DialogResourceTest, RefusesMistakesWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "no \"dialog\""},
      {"row\n", "line 1: the first statement must be \"dialog\""},
      {"dialog 1 \"A\"\nedit 5\n", "line 2: a control outside a row"},
      {"dialog 1 \"A\"\nrow\nedit 5\nedit 5\n", "line 4: the id 5 is used twice"},
      {"dialog 1 \"A\"\nrow\nslider 5\n", "line 3: unknown word \"slider\""},
      {"dialog 1 \"A\"\nrow\nedit 5 wide\n", "line 3: unknown option \"wide\""},
      {"dialog 1 \"A\"\nrow\nedit 5 width\n", "line 3: \"width\" needs a number"},
      {"dialog 1 \"A\"\nrow\nedit 5 span 0\n", "line 3: \"span\" needs a number"},
      {"dialog 1 \"A\"\nrow\nedit x5\n", "line 3: expected: edit <id>"},
      {"dialog 1 \"A\nrow\n", "line 1: unclosed quote"},
      {"dialog 1 \"A\"\nrow\nstatic 2 \"a\\tb\"\n", "line 3: unknown escape"},
      {"dialog 1 \"A\"\nrow\nupdown 2\n", "line 3: an up-down needs a control before it"},
      {"dialog 1 \"A\"\nrow\ngroup 2 \"G\"\nrow\n", "a group without \"end\""},
      {"dialog 1 \"A\"\nend\n", "line 2: \"end\" without a group"},
      {"dialog 1 \"A\"\nbuttons\nrow\n", "line 3: only buttons may follow"},
      {"dialog 1 \"A\"\nbuttons\nedit 3\n", "line 3: only buttons may follow"},
      {"dialog 1 \"A\"\ndialog 2 \"B\"\n", "line 2: a second \"dialog\""},
      {"dialog 70000 \"A\"\n", "line 1: expected: dialog <id>"},
      // U+00E9 has no Big5 code.
      {"dialog 1 \"A\"\nrow\nstatic 2 \"caf\xC3\xA9\"\n",
       "line 3: the label has a character Big5 lacks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DialogResource resource;
    resource.id = 77;
    std::string error;
    EXPECT_FALSE(DialogResource::Parse(c.text, resource, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    EXPECT_EQ(resource.id, 77);  // untouched
  }
}

TEST(DialogResourceTest, TheTableKeepsTheLatestTextOfAnIdAndRefusesWrongOnes) {
  std::string error;
  ASSERT_TRUE(DialogResourceTable::Register("dialog 4711 \"First\"\n", error));
  ASSERT_TRUE(DialogResourceTable::Register("dialog 4711 \"Second\"\n", error));
  EXPECT_FALSE(DialogResourceTable::Register("dialog 4711 \"Third\"\nrow\nx\n", error));
  ASSERT_NE(DialogResourceTable::Find(4711), nullptr);
  EXPECT_EQ(DialogResourceTable::Find(4711)->caption, "Second");
  EXPECT_EQ(DialogResourceTable::Find(4712), nullptr);
}

}  // namespace
}  // namespace platform

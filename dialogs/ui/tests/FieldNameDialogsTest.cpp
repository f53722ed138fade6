// The field style template, field name, field information and automatic field-naming dialogs
// driven by control id: templates edited on their tabs and saved sorted only on OK, offered
// with "no template" first, the field texts cleared and restored, the caption aliases added,
// changed and deleted, and the alias file written sorted only on OK and read back by the text
// engine and by Python.
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>

#include "base/Error.h"
#include "base/ui/StringInput.h"
#include "dialogs/AliasColumns.h"
#include "dialogs/ui/FrameInfoSelector.h"
#include "dialogs/ui/FrameNameInput.h"
#include "dialogs/ui/SetStylesManageData.h"
#include "dialogs/ui/SetStylesType.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "platform/ui/TTab.h"
#include "render/FontTables.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/DefaultFrameStyle.h"
#include "text/DefaultFrameStyleList.h"
#include "text/NameAlias.h"
#include "text/NameAliasList.h"

namespace dialogstest {
namespace {

// Drives the field-naming and template dialogs through their controls and checks what reaches the
// caller and the disk. A test usually saves a starting file, stores a script with Drive or
// DriveWithTexts, runs the dialog, and then reads the outputs and the file back. Two tests also
// let Python read the files, so that a mistake shared by the program's writer and reader is
// noticed. The user number picks the directory, here data/3 below the temporary one.
constexpr int kUser = 3;

class FieldNameDialogsTest : public FontTablesDialogsTest {
 protected:
  // The hook set here replaces the one from DialogsTest, so the base SetUp must run first.
  void SetUp() override {
    FontTablesDialogsTest::SetUp();
    // The text input dialog is registered too, because the alias and template dialogs open it for
    // names.
    RegisterDialogs({StringInput::IDD_STRING_INPUT, 241, 256, 257, 258});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned style) {
      boxes.emplace_back(text);
      // Boxes with the OK/Cancel bit get `answer`, which a script may change between clicks; the
      // others get OK. Both kinds are recorded in `boxes`.
      return int{(style & platform::MB_OKCANCEL) != 0 ? answer : platform::IDOK};
    });
  }

  std::string Base() const { return dir.path(); }
  std::string AliasFile() const {
    return dir.path() + "/data/" + std::to_string(kUser) + "/frmalias.tpl";
  }

  // Appends in the given order and saves without going through a dialog, so a test can start from
  // an unsorted file. A failed ASSERT leaves only this helper, not the test.
  void SaveTemplates(std::initializer_list<const char*> names) {
    DefaultFrameStyleList styles;
    for (const char* name : names) ASSERT_TRUE(styles.Append(new DefaultFrameStyle(name)));
    ASSERT_TRUE(DefaultFrameStyleList::SaveForDocType(Base().c_str(), styles, kUser))
        << GetErrorText();
  }

  void SaveAliases(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    NameAliasList aliases;
    for (const auto& [name, alias] : pairs) ASSERT_TRUE(aliases.Append(new NameAlias(name, alias)));
    ASSERT_TRUE(NameAliasList::SaveForDocType(Base().c_str(), aliases, kUser)) << GetErrorText();
  }

  /// The dialog `script` drives; the text dialogs it opens take the queued answers in turn
  /// (null: Cancel), and their starting texts are recorded.
  void DriveWithTexts(std::function<void(TDialog&)> script) {
    // Nested dialogs arrive at this same script, so the resource id tells a text input from the
    // dialog under test. `script` is captured by value because it runs only later, when the dialog
    // opens.
    Drive([this, script](TDialog& dialog) {
      if (dialog.GetResourceId() != StringInput::IDD_STRING_INPUT) return script(dialog);
      asked.push_back(dialog.GetDlgItemText(StringInput::IDC_TEXT));
      // A text input with no queued answer fails the test, which catches a dialog that asks once
      // too often.
      ASSERT_FALSE(texts.empty());
      const char* text = texts.front();
      // The answer is removed before it is used, so a cancelled input uses up its null entry as
      // well.
      texts.pop_front();
      if (text == nullptr) return Click(dialog, platform::IDCANCEL);
      dialog.SetDlgItemText(StringInput::IDC_TEXT, text);
      Click(dialog, platform::IDOK);
    });
  }

  // Read at the moment a box appears, so the value in force at that click counts.
  int answer = platform::IDOK;
  std::deque<const char*> texts;
  std::vector<std::string> asked;
};

TEST_F(FieldNameDialogsTest, FieldNameOffersNoTemplateFirstAndTheSortedTemplates) {
  // The "no template" line leads although "0欄" sorts before its "<", so it is put in front and not
  // sorted with the rest.
  SaveTemplates({"甲", "b", "0欄", "乙"});  // "0" sorts before "<"
  Drive([](TDialog& dialog) {
    platform::TListBox& list = List(dialog, FrameNameInput::IDC_TEMPLATES);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"<不套用>", "0欄", "b", "乙", "甲"}));
    EXPECT_EQ(list.GetSelIndex(), -1);
    EXPECT_EQ(dialog.GetDlgItemText(FrameNameInput::IDC_NAME), "舊名");
    PickInList(dialog, FrameNameInput::IDC_TEMPLATES, 1);
    EXPECT_EQ(dialog.GetDlgItemText(FrameNameInput::IDC_NAME), "0欄");
    dialog.SetDlgItemText(FrameNameInput::IDC_NAME, "新名");  // the template stays chosen
    Click(dialog, platform::IDOK);
  });
  // The "x" is there to be overwritten, so an output that was never written would be noticed.
  char name[80] = "舊名", templateName[80] = "x";
  ASSERT_TRUE(RunFrameNameInput(nullptr, Base().c_str(), name, templateName, kUser));
  EXPECT_STREQ(name, "新名");
  EXPECT_STREQ(templateName, "0欄");

  // OK with nothing chosen, and a double click on "no template", give no template.
  Drive([](TDialog& dialog) { Click(dialog, platform::IDOK); });
  ASSERT_TRUE(RunFrameNameInput(nullptr, Base().c_str(), name, templateName, kUser));
  EXPECT_STREQ(templateName, "");
  Drive([](TDialog& dialog) {
    // Picking "no template" leaves the name box alone.
    PickInList(dialog, FrameNameInput::IDC_TEMPLATES, 0);
    EXPECT_EQ(dialog.GetDlgItemText(FrameNameInput::IDC_NAME), "新名");
    // The output holds 80 bytes, 79 without the zero. At two bytes a character, 50 + 15 * 2 = 80
    // does not fit; 14 characters give 78, and the odd byte left over is not filled with half a
    // character.
    dialog.SetDlgItemText(FrameNameInput::IDC_NAME,
                          std::string(50, 'n').append("長長長長長長長長長長長長長長長").c_str());
    // The double click also closes the dialog as OK does; no button is clicked in this script.
    Notify(dialog, FrameNameInput::IDC_TEMPLATES, platform::LBN_DBLCLK);
  });
  std::strcpy(templateName, "x");
  ASSERT_TRUE(RunFrameNameInput(nullptr, Base().c_str(), name, templateName, kUser));
  EXPECT_EQ(std::string(name), std::string(50, 'n').append("長長長長長長長長長長長長長長"));
  EXPECT_STREQ(templateName, "");

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(FrameNameInput::IDC_NAME, "other");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunFrameNameInput(nullptr, Base().c_str(), name, templateName, kUser));
  EXPECT_STREQ(templateName, "");
}

// No file is saved first: a missing template file counts as an empty list and not as an error.
TEST_F(FieldNameDialogsTest, FieldNameWithoutATemplateFileOffersOnlyNoTemplate) {
  Drive([](TDialog& dialog) {
    EXPECT_EQ(Lines(List(dialog, FrameNameInput::IDC_TEMPLATES)),
              std::vector<std::string>{"<不套用>"});
    Click(dialog, platform::IDOK);
  });
  char name[80] = "", templateName[80] = "x";
  ASSERT_TRUE(RunFrameNameInput(nullptr, Base().c_str(), name, templateName, kUser));
  EXPECT_STREQ(templateName, "");
}

TEST_F(FieldNameDialogsTest, FieldInformationClearsAndRestoresButNeverTypesAFormula) {
  Drive([](TDialog& dialog) {
    // The formula box is disabled, so the user can change the formula only with the clear and
    // restore buttons.
    EXPECT_FALSE(dialog.GetDlgItem(FrameInfoSelector::IDC_FORMULA)->IsWindowEnabled());
    EXPECT_EQ(dialog.GetDlgItemText(FrameInfoSelector::IDC_FORMULA), "A1+B1");
    Click(dialog, FrameInfoSelector::IDC_CLEAR);
    EXPECT_EQ(dialog.GetDlgItemText(FrameInfoSelector::IDC_NAME), "");
    // Restore brings back the texts the dialog started with, for both boxes.
    Click(dialog, FrameInfoSelector::IDC_RESTORE);
    EXPECT_EQ(dialog.GetDlgItemText(FrameInfoSelector::IDC_NAME), "金額");
    EXPECT_EQ(dialog.GetDlgItemText(FrameInfoSelector::IDC_FORMULA), "A1+B1");
    // Cleared a second time and confirmed, so the empty texts must reach both outputs.
    Click(dialog, FrameInfoSelector::IDC_CLEAR);
    Click(dialog, platform::IDOK);
  });
  char name[80] = "金額", formula[80] = "A1+B1";
  ASSERT_TRUE(RunFrameInfoSelector(nullptr, name, formula));
  EXPECT_STREQ(name, "");
  EXPECT_STREQ(formula, "");

  // Only the name is set again. Cancel must leave it, although the box was changed to "x".
  std::strcpy(name, "金額");
  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(FrameInfoSelector::IDC_NAME, "x");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunFrameInfoSelector(nullptr, name, formula));
  EXPECT_STREQ(name, "金額");
}

// The starting values are chosen to differ from what the confirmed run sets: direction 2 becomes
// 1, `twoLevel` 0 becomes 1, `generate` 1 becomes 0. `recognise` is left alone and must stay 1.
struct NamingOptions {
  char defaultName[80] = "欄";
  int direction = 2;
  char recognise = 1, twoLevel = 0, generate = 1;
};

bool RunNaming(const std::string& base, NamingOptions& o) {
  return RunSetStylesManageData(nullptr, base.c_str(), o.defaultName, &o.direction, &o.recognise,
                                &o.twoLevel, &o.generate, kUser);
}

// Reads in binary, so that files can be compared byte for byte. A file that cannot be opened gives
// an empty string.
std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST_F(FieldNameDialogsTest, NamingOptionsEditTheAliasesAndSaveThemSortedOnlyOnOk) {
  // Saved with c before a: the list shows the file's order, and sorting becomes visible only after
  // OK.
  SaveAliases({{"c", "C"}, {"a", "A1"}});
  const std::string before = FileBytes(AliasFile());
  // In click order: b and B; a and A2; a and a cancelled alias; an empty caption, after which no
  // alias is asked for; cc for the first double click; cancel for the second. That makes nine
  // inputs, matched by the nine starting texts in `asked`.
  texts = {"b", "B", "a", "A2", "a", nullptr, "", "cc", nullptr};
  DriveWithTexts([this](TDialog& dialog) {
    EXPECT_TRUE(Checked(dialog, SetStylesManageData::IDC_RECOGNISE));
    EXPECT_FALSE(Checked(dialog, SetStylesManageData::IDC_TWO_LEVEL_TITLES));
    // Control 504 stands for direction 2, and 503, clicked further down, for direction 1.
    EXPECT_TRUE(Checked(dialog, 504));
    platform::TListBox& lines = List(dialog, SetStylesManageData::IDC_ALIASES);
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{AliasLine("c", "C"), AliasLine("a", "A1")}));
    // With no line selected, both buttons give a warning and open no text input, so the queue is
    // not touched.
    Click(dialog, SetStylesManageData::IDC_CHANGE);  // nothing selected
    Click(dialog, SetStylesManageData::IDC_DELETE);
    Click(dialog, SetStylesManageData::IDC_ADD);  // b → B, appended and selected
    EXPECT_EQ(lines.GetSelIndex(), 2);
    Click(dialog, SetStylesManageData::IDC_ADD);  // a exists: its alias is changed to A2
    EXPECT_EQ(lines.GetString(1), AliasLine("a", "A2"));
    EXPECT_EQ(lines.GetSelIndex(), 1);
    Click(dialog, SetStylesManageData::IDC_ADD);  // a again, the change cancelled
    Click(dialog, SetStylesManageData::IDC_ADD);  // an empty caption adds nothing
    // SetSelIndex only moves the selection; the double click has to be sent separately.
    lines.SetSelIndex(0);
    Notify(dialog, SetStylesManageData::IDC_ALIASES, platform::LBN_DBLCLK);  // c → cc
    lines.SetSelIndex(2);
    Notify(dialog, SetStylesManageData::IDC_ALIASES, platform::LBN_DBLCLK);  // cancelled
    // The delete question is now answered with Cancel, so the three lines stay.
    answer = platform::IDCANCEL;
    Click(dialog, SetStylesManageData::IDC_DELETE);
    EXPECT_EQ(lines.GetCount(), 3);
    Click(dialog, 503);
    Click(dialog, SetStylesManageData::IDC_TWO_LEVEL_TITLES);
    dialog.SetDlgItemText(SetStylesManageData::IDC_DEFAULT_NAME, "項目");
    Click(dialog, platform::IDCANCEL);
  });
  NamingOptions options;
  EXPECT_FALSE(RunNaming(Base(), options));
  // The aliases were changed in the list by then, so equal bytes show that the edits stay in
  // memory until OK.
  EXPECT_EQ(FileBytes(AliasFile()), before);  // Cancel saves nothing
  EXPECT_EQ(options.direction, 2);
  EXPECT_STREQ(options.defaultName, "欄");
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(asked, (std::vector<std::string>{"", "", "", "A1", "", "A2", "", "C", "B"}));
  EXPECT_EQ(boxes, (std::vector<std::string>{"請先選擇欲修改之欄位名稱", "請先選擇欲刪除之欄位名稱",
                                             "是否刪除指定的欄位對照名稱"}));

  // The same run confirmed: the options come back and the file holds a, b, c.
  texts = {"b", "B"};
  DriveWithTexts([](TDialog& dialog) {
    // The cancelled run changed neither file nor options, so the list starts as c, a again, and b
    // is appended as the third line.
    Click(dialog, SetStylesManageData::IDC_ADD);
    List(dialog, SetStylesManageData::IDC_ALIASES).SetSelIndex(0);  // c
    Click(dialog, SetStylesManageData::IDC_DELETE);
    Click(dialog, 503);
    Click(dialog, SetStylesManageData::IDC_TWO_LEVEL_TITLES);
    Click(dialog, SetStylesManageData::IDC_GENERATE);
    dialog.SetDlgItemText(SetStylesManageData::IDC_DEFAULT_NAME, "項目");
    Click(dialog, platform::IDOK);
  });
  // Still in time, because the script runs inside RunNaming: the delete question gets OK and c is
  // removed.
  answer = platform::IDOK;
  ASSERT_TRUE(RunNaming(Base(), options));
  EXPECT_EQ(options.direction, 1);
  EXPECT_STREQ(options.defaultName, "項目");
  EXPECT_EQ(std::vector<int>({options.recognise, options.twoLevel, options.generate}),
            std::vector<int>({1, 1, 0}));
  NameAliasList read;
  ASSERT_TRUE(read.Load(AliasFile().c_str()));
  // From c, a, b the line c was deleted, so a and b remain, in sorted order.
  ASSERT_EQ(read.GetCount(), 2);
  EXPECT_STREQ(static_cast<NameAlias*>(read.At(0))->GetName(), "a");
  EXPECT_STREQ(static_cast<NameAlias*>(read.At(1))->GetName(), "b");
}

// A reader of the alias file written from its layout: int16 version, int32 count, then
// 80-byte name and alias fields; prints the version, then each pair in hex.
constexpr const char* kAliasReader = R"(import struct, sys
data = open(sys.argv[1], 'rb').read()
version, count = struct.unpack_from('<hi', data, 0)
print(version)
for i in range(count):
    name, alias = struct.unpack_from('<80s80s', data, 6 + 160 * i)
    print(name.split(b'\0')[0].hex(), alias.split(b'\0')[0].hex())
assert len(data) == 6 + 160 * count
)";

TEST_F(FieldNameDialogsTest, SavedAliasesAreStablySortedByCaptionAsPythonReadsThem) {
  SaveAliases({{"b", "1"}, {"a", "2"}, {"甲", "3"}, {"a", "4"}, {"A", "5"}});
  // OK without any edit is enough to write the file sorted.
  Drive([](TDialog& dialog) { Click(dialog, platform::IDOK); });
  NamingOptions options;
  ASSERT_TRUE(RunNaming(Base(), options));
  const auto run =
      platform::test::RunToolCapturing({"/usr/bin/python3", "-c", kAliasReader, AliasFile()});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string expected = "256\n";
  // The order goes by byte value: "A" is 0x41, "a" 0x61, "b" 0x62, and the Chinese caption starts
  // higher still. The two entries named a keep their file order, 2 before 4. Names are compared in
  // hex so that the console's encoding plays no part.
  for (const auto& [name, alias] : std::vector<std::pair<std::string, std::string>>{
           {"A", "5"}, {"a", "2"}, {"a", "4"}, {"b", "1"}, {"甲", "3"}}) {
    expected += HexBytes(name) + " " + HexBytes(alias) + "\n";
  }
  EXPECT_EQ(run.out, expected);
}

TEST_F(FieldNameDialogsTest, AnUnreadableAliasFileIsShownAndNoDialogRuns) {
  SaveAliases({{"a", "b"}});
  // Six bytes, low byte first: version 0x0100, which is 256 and valid, then a count of 0x7FFFFFFF
  // with no records behind it. The explicit length is needed because the text begins with a zero
  // byte.
  std::ofstream(AliasFile(), std::ios::binary | std::ios::trunc)
      << std::string("\0\1\377\377\377\177", 6);
  // Stays false unless a dialog opens, since only the script sets it.
  bool ran = false;
  Drive([&ran](TDialog& dialog) {
    ran = true;
    Click(dialog, platform::IDOK);
  });
  NamingOptions options;
  EXPECT_FALSE(RunNaming(Base(), options));
  EXPECT_FALSE(ran);
  ASSERT_EQ(boxes.size(), 1u);
  // Once shown in the box, the error must be cleared, or a later check would report it again.
  EXPECT_FALSE(HasError());
}

// The templates of the user's file, in file order.
std::vector<DefaultFrameStyle*> Styles(DefaultFrameStyleList& list) {
  // The pointers are those held by `list`, so the list must outlive the returned vector.
  std::vector<DefaultFrameStyle*> styles;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    styles.push_back(static_cast<DefaultFrameStyle*>(o));
  }
  return styles;
}

struct WordFormat {
  int chinese = 0, english = 0, size = 0, scale = 0, style = 0, rotation = 0;
};

WordFormat FormatOf(const FrameText& text) {
  WordFormat f;
  std::uint32_t colour = 0, back = 0;
  text.GetDefaultFormat(f.chinese, f.english, f.size, f.scale, f.style, f.rotation, colour, back);
  // GetDefaultFormat's English font is replaced by the stored one, so that the tests compare what
  // the template itself holds. The two colours are read only because the call demands them.
  f.english = text.GetStoredEnglishFont();
  return f;
}

// A control on a tab that is not chosen must fail this test; being hidden or being disabled is
// enough for that.
bool Visible(TDialog& dialog, int id) {
  platform::TWindow* control = dialog.GetDlgItem(id);
  return control->IsWindowVisible() && control->IsWindowEnabled();
}

void ChooseTab(TDialog& dialog, int tab) {
  // SetSel alone does not tell the dialog, so the change notification is sent by hand, as Pick
  // does for combo boxes.
  dynamic_cast<platform::TTab*>(dialog.GetDlgItem(SetStylesType::IDC_TABS))->SetSel(tab);
  Notify(dialog, SetStylesType::IDC_TABS, platform::TCN_SELCHANGE);
}

TEST_F(FieldNameDialogsTest, TemplatesStartFromANewFrameAndCopyTheValuesOnShow) {
  // The third name repeats the second and is there to be refused; its text input still opens and
  // uses up an answer.
  texts = {"b", "a", "a"};
  DriveWithTexts([this](TDialog& dialog) {
    EXPECT_EQ(List(dialog, SetStylesType::IDC_TEMPLATES).GetCount(), 0);
    // Only the first tab's controls are shown and enabled.
    EXPECT_TRUE(Visible(dialog, SetStylesType::IDC_DIRECTION));
    EXPECT_FALSE(Visible(dialog, SetStylesType::IDC_CHINESE_FONTS));
    EXPECT_FALSE(Visible(dialog, SetStylesType::IDC_TURN_ENGLISH));
    ChooseTab(dialog, 2);
    EXPECT_TRUE(Visible(dialog, SetStylesType::IDC_CHINESE_FONTS));
    EXPECT_FALSE(Visible(dialog, SetStylesType::IDC_DIRECTION));
    Click(dialog, SetStylesType::IDC_ADD);  // b: a new frame's values
    ChooseTab(dialog, 0);
    // Changes b while it is selected; the value is stored when the next template is added.
    Pick(dialog, SetStylesType::IDC_DIRECTION, 2);
    ChooseTab(dialog, 2);
    // An angle outside 0 to 359 is brought into it: -90 is stored as 270, and 450 further down as
    // 90.
    dialog.SetDlgItemText(SetStylesType::IDC_ROTATION, "-90");
    Notify(dialog, SetStylesType::IDC_ROTATION, platform::CBN_EDITCHANGE);
    // The first grade shows 1.63 cm and is stored as 163, so the size is kept in 0.1 mm.
    Pick(dialog, SetStylesType::IDC_GRADE, 0);  // 64 grades
    EXPECT_EQ(dialog.GetDlgItemText(SetStylesType::IDC_CENTIMETRES), "1.63");
    // The new template starts from the values on show, which is why a ends with b's direction 2
    // and size 163.
    Click(dialog, SetStylesType::IDC_ADD);  // a: b's values on show
    Click(dialog, SetStylesType::IDC_ADD);  // a again: refused
    EXPECT_EQ(List(dialog, SetStylesType::IDC_TEMPLATES).GetCount(), 2);
    // Entered while a is selected, so it changes a's rotation and leaves b at 270.
    dialog.SetDlgItemText(SetStylesType::IDC_ROTATION, "450");
    Notify(dialog, SetStylesType::IDC_ROTATION, platform::CBN_EDITCHANGE);
    Click(dialog, platform::IDOK);
  });
  RunSetStylesType(nullptr, Base().c_str(), kUser);
  EXPECT_EQ(boxes, std::vector<std::string>{"樣式欄位名稱不可重覆"});
  DefaultFrameStyleList saved;
  ASSERT_TRUE(DefaultFrameStyleList::LoadForDocType(Base().c_str(), saved, kUser));
  const auto styles = Styles(saved);
  ASSERT_EQ(styles.size(), 2u);
  // Added as b, a but saved as a, b.
  EXPECT_STREQ(styles[0]->GetName(), "a");
  EXPECT_STREQ(styles[1]->GetName(), "b");
  // An untouched frame gives the expected values for whatever was not changed in b.
  const FrameText fresh;
  EXPECT_EQ(styles[1]->GetDirection(), 2);  // stored when a was added
  EXPECT_EQ(styles[1]->GetPlacement(), fresh.GetPlacement());
  EXPECT_EQ(FormatOf(*styles[1]).chinese, FormatOf(fresh).chinese);
  // The mask keeps the low nine bits, where the angle lies; 270 fits, as they hold up to 511.
  EXPECT_EQ(FormatOf(*styles[1]).rotation & 0x1FF, 270);
  EXPECT_EQ(FormatOf(*styles[0]).size, 163);
  EXPECT_EQ(FormatOf(*styles[1]).size, 163);
  EXPECT_EQ(styles[0]->GetDirection(), 2);
  EXPECT_EQ(FormatOf(*styles[0]).rotation & 0x1FF, 90);
}

// A reader of the template file written from its layout: int16 version and the two font
// table counts, the 32-byte font entries, four int16 versions, int32 count, then records of
// an 80-byte name and the frame format (127 bytes in all, the stored English font at byte
// 118 and the scale at 122), then the checksum. Prints each name, English font and scale.
constexpr const char* kStyleReader = R"(import struct, sys
data = open(sys.argv[1], 'rb').read()
version, nc, na = struct.unpack_from('<hhh', data, 0)
at = 6 + 32 * (nc + na) + 8
count, = struct.unpack_from('<i', data, at)
at += 4
assert version == 256 and len(data) == at + 127 * count + 4
for i in range(count):
    r = data[at + 127 * i: at + 127 * (i + 1)]
    english, = struct.unpack_from('<h', r, 118)
    print(r[:80].split(b'\0')[0].decode('ascii'), english, r[122])
)";

TEST_F(FieldNameDialogsTest, TemplatesKeepTheirOwnEnglishFontAndScaleAndSortStably) {
  {
    DefaultFrameStyleList styles;
    // Picks a font that is not the default one, so a template that lost its own font and fell back
    // to the default would be noticed.
    const int english = GetDefaultEnglishFont() == 3 ? 2 : 3;
    for (const auto& [name, direction] :
         std::vector<std::pair<const char*, int>>{{"b", 0}, {"a", 1}, {"a", 3}}) {
      // The directions 0, 1 and 3 mark the templates, so the two named a can be told apart after
      // sorting.
      auto* style = new DefaultFrameStyle(name);
      style->SetDirection(direction);
      style->SetDefaultFormat(1, english, 41, 75, 0, 0, 0x00FF00);
      ASSERT_TRUE(styles.Append(style));
    }
    ASSERT_TRUE(DefaultFrameStyleList::SaveForDocType(Base().c_str(), styles, kUser));
  }
  const int english = GetDefaultEnglishFont() == 3 ? 2 : 3;
  Drive([english](TDialog& dialog) {
    // The first template in file order, b, is on show as soon as the dialog opens, without a
    // selection by the script.
    EXPECT_EQ(Combo(dialog, SetStylesType::IDC_ENGLISH_FONTS).GetSelIndex(), english);
    // A scale of 75 is shown as item 11, the entry for a template's own value.
    EXPECT_EQ(Combo(dialog, SetStylesType::IDC_SCALE).GetSelIndex(), 11);  // 自定長平
    ChooseTab(dialog, 2);
    Pick(dialog, SetStylesType::IDC_SCALE, 1);   // 長一
    // Going to another scale and back must bring 75 again, so the template's own value may not be
    // lost on the way.
    Pick(dialog, SetStylesType::IDC_SCALE, 11);  // back to the template's own
    // Selects the first a; the scale chosen next belongs to it and not to b.
    PickInList(dialog, SetStylesType::IDC_TEMPLATES, 1);
    Pick(dialog, SetStylesType::IDC_SCALE, 6);  // 平一
    Click(dialog, platform::IDOK);
  });
  RunSetStylesType(nullptr, Base().c_str(), kUser);
  DefaultFrameStyleList saved;
  ASSERT_TRUE(DefaultFrameStyleList::LoadForDocType(Base().c_str(), saved, kUser));
  const auto styles = Styles(saved);
  ASSERT_EQ(styles.size(), 3u);
  // b, a, a is written a, a, b, the two a's in their old order.
  EXPECT_EQ(std::string(styles[0]->GetName()) + styles[1]->GetName() + styles[2]->GetName(), "aab");
  EXPECT_EQ(styles[0]->GetDirection(), 1);
  EXPECT_EQ(styles[1]->GetDirection(), 3);
  for (DefaultFrameStyle* style : styles) EXPECT_EQ(FormatOf(*style).english, english);
  EXPECT_EQ(FormatOf(*styles[2]).scale, 75);         // b
  // The chosen scale is stored as 0x80 + 90 = 218, the number Python prints for the first a below.
  EXPECT_EQ(FormatOf(*styles[0]).scale, 0x80 + 90);  // the first a
  EXPECT_EQ(FormatOf(*styles[1]).scale, 75);

  // The same file as a reader written from its layout sees it.
  const std::string file = dir.path() + "/data/" + std::to_string(kUser) + "/frmdef.tpl";
  const auto run = platform::test::RunToolCapturing({"/usr/bin/python3", "-c", kStyleReader, file});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string e = std::to_string(english);
  EXPECT_EQ(run.out, "a " + e + " 218\na " + e + " 75\nb " + e + " 75\n");
}

TEST_F(FieldNameDialogsTest, DeletingEveryTemplateWritesAnEmptyFileAndCancelWritesNothing) {
  SaveTemplates({"甲"});
  const std::string file = dir.path() + "/data/" + std::to_string(kUser) + "/frmdef.tpl";
  const std::string before = FileBytes(file);
  Drive([this](TDialog& dialog) {
    // Declined first and confirmed next, so the same template meets both answers.
    answer = platform::IDCANCEL;
    Click(dialog, SetStylesType::IDC_DELETE);
    answer = platform::IDOK;
    Click(dialog, SetStylesType::IDC_DELETE);
    EXPECT_EQ(List(dialog, SetStylesType::IDC_TEMPLATES).GetCount(), 0);
    // The list is empty now, so this click gives the warning and asks nothing.
    Click(dialog, SetStylesType::IDC_DELETE);  // nothing left to select
    Click(dialog, platform::IDCANCEL);
  });
  RunSetStylesType(nullptr, Base().c_str(), kUser);
  // The template was already gone from the list, but Cancel must leave the file byte for byte as
  // it was.
  EXPECT_EQ(FileBytes(file), before);
  EXPECT_EQ(boxes, (std::vector<std::string>{"是否要刪除指定的欄位樣板", "是否要刪除指定的欄位樣板",
                                             "請先選擇要處理的式樣欄位名稱"}));

  // `answer` is still OK from the first script, so the single template is deleted without a
  // further setting.
  Drive([](TDialog& dialog) {
    Click(dialog, SetStylesType::IDC_DELETE);
    Click(dialog, platform::IDOK);
  });
  RunSetStylesType(nullptr, Base().c_str(), kUser);
  DefaultFrameStyleList saved;
  // Load must succeed: deleting the last template leaves a valid file with a count of 0, not a
  // missing one.
  ASSERT_TRUE(saved.Load(file.c_str()));
  EXPECT_EQ(saved.GetCount(), 0);
}

}  // namespace
}  // namespace dialogstest

// The general and special settings and the default-values dialogs driven by control id: values in
// and out, the tabs and the always-disabled boxes, the number fields' ranges, the print station's
// directory kept in zvnux.ini with every other line as it was, the boxes locked by the caller or by
// a missing send program, the server-dictionary settings kept only in their mode, the typing-box
// colour and the editor chooser, the default values collected tab by tab with their linked size
// fields, swatches and Reset.
#include <fstream>
#include <sstream>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "dialogs/ui/GeneralSetupDialog.h"
#include "dialogs/ui/QELSpcSetupDialog.h"
#include "dialogs/ui/SetDefaultType.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "input/InputAidSettings.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TChooseColorDialog.h"
#include "platform/ui/TTab.h"
#include "testsupport/MappedDrive.h"
#include "testsupport/ToolRunner.h"

namespace dialogstest {
namespace {

using General = GeneralSetupDialog;

class SettingsDialogsTest : public FontTablesDialogsTest {
 protected:
  void SetUp() override {
    FontTablesDialogsTest::SetUp();
    RegisterDialogs({General::IDD_GENERAL_SETUP, QELSpcSetupDialog::IDD_SPECIAL_SETUP,
                     SetDefaultType::IDD_DEFAULT_TYPE});
  }
  // Settings are read through a cache, so it is dropped after each test and the next one does not
  // see values left from this one's zvnux.ini.
  void TearDown() override { ResetSettingsCache(); }

  std::string Ini() const { return dir.path() + "/zvnux.ini"; }
  // Binary mode keeps the CR LF pairs as given, which the byte-for-byte comparisons below depend
  // on. The temporary stream closes at the end of the statement, so the text is in the file before
  // a dialog opens; an earlier file is replaced whole.
  void WriteIni(const std::string& text) const { std::ofstream(Ini(), std::ios::binary) << text; }
  // Reads the bytes without translating line ends. A missing or empty file gives an empty string,
  // so a comparison with the expected text fails rather than the helper itself.
  std::string ReadIni() const {
    std::ifstream file(Ini(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
};

// The 29 values of the runner, flags first in its order.
struct GeneralValues {
  char flags[25] = {};
  char saveSendQel = 1;
  // Zoom is held in hundredths: 150 is shown as "1.50", and "1.5" typed into the box comes back as
  // 150.
  std::int32_t zoom = 150, interval = 10, undo = 5;
};

// Flag indexes in the runner's order.
enum { kRuler, kSaveFontData = 5, kOpenSave = 16, kSystemDraw = 17, kTwoPage = 24 };

// Spreads the struct over the dialog's long parameter list. The order is not the struct's: flags 0
// to 6 come first, then saveSendQel and the three numbers, then flags 7 to 24. A slip here would
// tie a box to the wrong flag without any compile error, as the flags share one type. Returns true
// on OK and false on Cancel.
bool RunGeneral(GeneralValues& v) {
  char* f = v.flags;
  return RunGeneralSetupDialog(nullptr, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6],
                               &v.saveSendQel, &v.zoom, &v.interval, &v.undo, &f[7], &f[8], &f[9],
                               &f[10], &f[11], &f[12], &f[13], &f[14], &f[15], &f[16], &f[17],
                               &f[18], &f[19], &f[20], &f[21], &f[22], &f[23], &f[24]);
}

// True only for a control that is both visible and enabled, so a false result does not tell which
// of the two is lacking; where that matters the tests ask IsWindowEnabled or IsWindowVisible
// directly. The id must exist in the dialog, as the pointer is used unchecked.
bool Shown(TDialog& dialog, int id) {
  platform::TWindow* control = dialog.GetDlgItem(id);
  return control->IsWindowVisible() && control->IsWindowEnabled();
}

TEST_F(SettingsDialogsTest, GeneralSettingsTabsFlagsAndNumbers) {
  // The steps run inside RunGeneral further down, while the dialog is modal. They therefore see
  // the values set between this call and that one, such as the system-draw flag of 1.
  Drive([this](TDialog& dialog) {
    EXPECT_TRUE(Shown(dialog, 501));
    EXPECT_FALSE(Shown(dialog, 513));
    EXPECT_FALSE(Shown(dialog, 541));
    EXPECT_FALSE(dialog.GetDlgItem(General::IDC_SYSTEM_DRAW)->IsWindowEnabled());
    EXPECT_TRUE(Checked(dialog, General::IDC_SYSTEM_DRAW));
    EXPECT_EQ(dialog.GetDlgItemText(General::IDC_ZOOM), "1.50");
    auto* tabs = dynamic_cast<platform::TTab*>(dialog.GetDlgItem(General::IDC_TABS));
    EXPECT_EQ(tabs->GetItemText(3), "列印");
    tabs->SetSel(2);
    // SetSel only moves the selection; the notification sent after it is what makes the dialog
    // swap the controls of one tab for those of the next.
    Notify(dialog, General::IDC_TABS, platform::TCN_SELCHANGE);
    EXPECT_TRUE(Shown(dialog, 524));
    EXPECT_FALSE(Shown(dialog, 501));
    EXPECT_FALSE(dialog.GetDlgItem(General::IDC_SAVE_FONT_DATA)->IsWindowEnabled());
    // Refused numbers keep the dialog open.
    for (const auto& [id, text] :
         std::vector<std::pair<int, const char*>>{{General::IDC_BACKUP_INTERVAL, "0"},
                                                  {General::IDC_BACKUP_INTERVAL, "1441"},
                                                  {General::IDC_ZOOM, "-1"}}) {
      // The accepted text is put back after each refusal, so that the next round has a single bad
      // field and its message can come from that field alone. The interval's cases lie just
      // outside 1 to 1440, and any negative zoom will do for the third.
      const std::string kept = dialog.GetDlgItemText(id);
      dialog.SetDlgItemText(id, text);
      Click(dialog, platform::IDOK);
      EXPECT_TRUE(dialog.IsModal()) << text;
      dialog.SetDlgItemText(id, kept.c_str());
    }
    // One message for each refused OK, which also shows that a refusal stops at the first bad
    // field.
    EXPECT_EQ(boxes, std::vector<std::string>(3, kBadInput));
    // The steps stay within their ranges.
    dialog.SetDlgItemText(General::IDC_BACKUP_INTERVAL, "1440");
    Spin(dialog, General::IDC_BACKUP_SPIN, +1);
    EXPECT_EQ(dialog.GetDlgItemText(General::IDC_BACKUP_INTERVAL), "1440");
    dialog.SetDlgItemText(General::IDC_BACKUP_INTERVAL, "1");
    Spin(dialog, General::IDC_BACKUP_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(General::IDC_BACKUP_INTERVAL), "1");
    dialog.SetDlgItemText(General::IDC_ZOOM, "0.00");
    Spin(dialog, General::IDC_ZOOM_SPIN, -1);
    EXPECT_EQ(dialog.GetDlgItemText(General::IDC_ZOOM), "0.00");
    dialog.SetDlgItemText(General::IDC_ZOOM, "1.5");
    // Zero is accepted for the undo levels, unlike the interval, where it was refused above.
    dialog.SetDlgItemText(General::IDC_UNDO_LEVELS, "0");
    Click(dialog, General::IDC_OPEN_SAVE);
    // If this click counted, the second one after the return to tab 0 would undo it and the ruler
    // flag would come back 0 instead of 1.
    Click(dialog, 501);  // hidden on this tab: no change
    tabs->SetSel(0);
    Notify(dialog, General::IDC_TABS, platform::TCN_SELCHANGE);
    Click(dialog, 501);
    Click(dialog, General::IDC_SYSTEM_DRAW);  // disabled: no change
    tabs->SetSel(3);
    Notify(dialog, General::IDC_TABS, platform::TCN_SELCHANGE);
    Click(dialog, 544);
    Click(dialog, platform::IDOK);
  });
  GeneralValues values;
  values.flags[kSystemDraw] = 1;
  values.flags[kSaveFontData] = 1;
  ASSERT_TRUE(RunGeneral(values));
  EXPECT_EQ(values.zoom, 150);
  EXPECT_EQ(values.undo, 0);
  EXPECT_EQ(values.interval, 1);
  EXPECT_EQ(values.flags[kRuler], 1);
  EXPECT_EQ(values.flags[kOpenSave], 1);
  EXPECT_EQ(values.flags[kTwoPage], 1);
  // A disabled box in this dialog hands back the value it was given: both flags went in as 1 and
  // come out as 1. The special settings behave differently and clear their locked boxes.
  EXPECT_EQ(values.flags[kSystemDraw], 1);
  EXPECT_EQ(values.flags[kSaveFontData], 1);
  EXPECT_EQ(values.saveSendQel, 1);
  // OK also writes this flag to the settings, besides returning it through the parameter.
  EXPECT_TRUE(GetOpenSaveFlag());

  // Cancel changes nothing and stores nothing.
  Drive([](TDialog& dialog) {
    // The ruler box is on from the first run, so this click would turn the flag to 0 if Cancel
    // took anything.
    Click(dialog, 501);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunGeneral(values));
  EXPECT_EQ(values.flags[kRuler], 1);
  EXPECT_TRUE(GetOpenSaveFlag());
}

TEST_F(SettingsDialogsTest, GeneralSettingsStoreTheFootnoteFontsAfterOk) {
  Drive([](TDialog& dialog) {
    EXPECT_FALSE(Checked(dialog, 509));
    Click(dialog, 509);
    Pick(dialog, General::IDC_FOOTNOTE_FONT, 1);
    Click(dialog, 511);
    Pick(dialog, General::IDC_FOOTNOTE_FONT_ENG, 3);
    Click(dialog, platform::IDOK);
  });
  GeneralValues values;
  ASSERT_TRUE(RunGeneral(values));
  // The footnote choices are read back from the settings instead of the returned values. The font
  // is kept by index for the getters, and the setting read below holds the name of the face
  // itself.
  EXPECT_TRUE(GetFootnoteFixFont());
  EXPECT_TRUE(GetFootnoteFixFontEng());
  EXPECT_EQ(GetFootnoteFontIndex(), 1);
  EXPECT_EQ(GetFootnoteFontEngIndex(), 3);
  char face[80];
  GetSetting("SpecialCode", "FootnoteFont", face, sizeof face);
  EXPECT_STREQ(face, "標楷體");
}

// Python's reading of the print station's directory.
constexpr const char* kReadConfigPath = R"(import configparser, sys
c = configparser.ConfigParser(interpolation=None)
c.read(sys.argv[1], encoding='latin-1')
print(c['ZVNUX']['ConfigPath'])
)";

TEST_F(SettingsDialogsTest, PrintStationDirectoryIsCheckedBeforeAnythingIsTaken) {
  // The directories lie in the test's folder behind a drive of their own, so that two of them
  // fit the box however deep that folder is.
  ASSERT_TRUE(platform::test::MapDrive('P', dir.path(), dir.path()));
  const std::string a = "P:\\a", b = "P:\\b";
  ASSERT_TRUE(MakeDirectory(a.c_str()));
  // The key stands between a comment, another section and a following key, with CR LF ends and
  // uneven spacing around the equals signs, so that a rewrite of the whole file would show up as a
  // difference.
  const std::string before =
      "; kept\r\n[Other]\r\nx = 1\r\n[ZVNUX]\r\nConfigPath=old\r\nMore=2\r\n";
  WriteIni(before);
  Drive([&](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(General::IDC_PRINT_STATION), "old");
    // The box takes a list separated by semicolons, and a single missing directory refuses the
    // whole list although the first one exists.
    dialog.SetDlgItemText(General::IDC_PRINT_STATION, (a + ";" + b).c_str());  // b is missing
    // Changed before the refused OK, so that the flag would show whether anything had been taken
    // ahead of the directory check.
    Click(dialog, 501);
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    Click(dialog, platform::IDCANCEL);
  });
  GeneralValues values;
  EXPECT_FALSE(RunGeneral(values));
  EXPECT_EQ(values.flags[kRuler], 0);
  EXPECT_EQ(boxes, std::vector<std::string>{"指定Zavon印表站目錄不存在"});
  EXPECT_EQ(ReadIni(), before);

  ASSERT_TRUE(MakeDirectory(b.c_str()));
  Drive([&](TDialog& dialog) {
    dialog.SetDlgItemText(General::IDC_PRINT_STATION, (a + ";" + b).c_str());
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunGeneral(values));
  std::string after = before;
  // The expected file is the old text with just the three letters "old" exchanged for "P:\a;P:\b";
  // everything around them must match to the byte.
  after.replace(after.find("old"), 3, a + ";" + b);
  EXPECT_EQ(ReadIni(), after);
  // A second, independent parser must find the same value. With Python's defaults a semicolon
  // inside a value does not start a comment, so the whole list comes back, and print adds the line
  // end expected below.
  const auto run =
      platform::test::RunToolCapturing({"/usr/bin/python3", "-c", kReadConfigPath, Ini()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, a + ";" + b + "\n");

  // An empty directory is taken and empties the key.
  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(General::IDC_PRINT_STATION, "");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunGeneral(values));
  after = before;
  // Built from the first text again, as the directory list now in the file takes the place of
  // "old". The line "ConfigPath=" stays, with nothing after the equals sign.
  after.replace(after.find("old"), 3, "");
  EXPECT_EQ(ReadIni(), after);
}

using Special = QELSpcSetupDialog;

// The runner's values: the 16 flags in parameter order, the colour and the editor.
struct SpecialValues {
  char f[16] = {};
  std::int32_t colour = 0x0000FF;
  char editor[256] = "/usr/bin/vi";
  // None of the runs passes 7 as its mode, so the number serves as a mark: it is still there after
  // Cancel, and gone once OK has written the send mode.
  int sendMode = 7;
};

// Flag indexes: the send box (parameter 17) and the sub-number box (parameter 19).
enum { kSendToMail = 13, kSerial11 = 15 };

// Passes the 16 flags in order, with the colour and the editor's buffer between flags 5 and 6.
// Counting the parent window as parameter 1, flag 13 is thus parameter 17: 1 + 6 + 2 + 8. The
// server's address and the two values after it are the same in every run.
bool RunSpecial(SpecialValues& v, bool serial11Allowed, int mode, bool serverGroup = false) {
  char* f = v.f;
  return RunQELSpcSetupDialog(nullptr, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &v.colour,
                              v.editor, &f[6], &f[7], &f[8], &f[9], &f[10], &f[11], &f[12], &f[13],
                              &f[14], &f[15], serial11Allowed, mode, &v.sendMode, serverGroup,
                              "10.0.0.1", "21", 1);
}

TEST_F(SettingsDialogsTest, SpecialSettingsLockedBoxesComeBackClearedAndOkSetsTheSendMode) {
  Drive([](TDialog& dialog) {
    EXPECT_FALSE(dialog.GetDlgItem(Special::IDC_SEND_TO_MAIL)->IsWindowEnabled());
    EXPECT_FALSE(Checked(dialog, Special::IDC_SEND_TO_MAIL));
    EXPECT_FALSE(dialog.GetDlgItem(Special::IDC_SERIAL11)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(Special::IDC_SERVER_GROUP)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(Special::IDC_SERVER_ADDRESS)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(Special::IDC_SERVER_DICTIONARY)->IsWindowVisible());
    EXPECT_EQ(dialog.GetDlgItemText(Special::IDC_TEXT_EDITOR), "/usr/bin/vi");
    Click(dialog, 500);
    dialog.SetDlgItemText(Special::IDC_TEXT_EDITOR, "編輯器.exe");
    Click(dialog, platform::IDOK);
  });
  SpecialValues values;
  // Every flag goes in as 1, so a 0 coming back must be the work of a click or of a lock.
  for (char& flag : values.f) flag = 1;
  ASSERT_TRUE(RunSpecial(values, false, 0));
  // Box 500 was clicked off by the user, while the next two are 0 because their boxes were locked
  // and unchecked. The flags listed after them were not touched and keep their 1.
  EXPECT_EQ(values.f[0], 0);
  EXPECT_EQ(values.f[kSendToMail], 0);
  EXPECT_EQ(values.f[kSerial11], 0);
  for (const int i : {1, 2, 5, 6, 12, 14}) EXPECT_EQ(values.f[i], 1) << i;
  EXPECT_STREQ(values.editor, "編輯器.exe");
  EXPECT_EQ(values.sendMode, 0);

  // A server group asked for shows the caller's server.
  Drive([](TDialog& dialog) {
    EXPECT_TRUE(dialog.GetDlgItem(Special::IDC_SERVER_GROUP)->IsWindowVisible());
    EXPECT_EQ(dialog.GetDlgItemText(Special::IDC_SERVER_ADDRESS), "10.0.0.1");
    EXPECT_TRUE(Checked(dialog, 533));
    Click(dialog, platform::IDCANCEL);
  });
  // The run above left 0 here, so the mark is set again before checking that Cancel does not write
  // it.
  values.sendMode = 7;
  EXPECT_FALSE(RunSpecial(values, true, 0, true));
  EXPECT_EQ(values.sendMode, 7);
}

TEST_F(SettingsDialogsTest, SpecialSettingsKeepTheServerDictionaryOnlyInItsMode) {
  ASSERT_TRUE(SetSetting("ZVQEL", "AutoDicTrans_Path", "/srv/dic"));
  ASSERT_TRUE(SetSetting("ZVQEL", "AutoDicTrans", "1"));
  Drive([](TDialog& dialog) {
    EXPECT_TRUE(dialog.GetDlgItem(Special::IDC_SERVER_DICTIONARY)->IsWindowVisible());
    EXPECT_TRUE(Checked(dialog, Special::IDC_SERVER_DICTIONARY));
    EXPECT_EQ(dialog.GetDlgItemText(Special::IDC_SERVER_DICTIONARY_PATH), "/srv/dic");
    dialog.SetDlgItemText(Special::IDC_SERVER_DICTIONARY_PATH, "/srv/new");
    // The box opens checked from the stored "1", so this click turns it off and OK must store "0"
    // next to the new path.
    Click(dialog, Special::IDC_SERVER_DICTIONARY);
    Click(dialog, platform::IDOK);
  });
  SpecialValues values;
  ASSERT_TRUE(RunSpecial(values, true, 1));
  char text[256];
  GetSetting("ZVQEL", "AutoDicTrans_Path", text, sizeof text);
  EXPECT_STREQ(text, "/srv/new");
  GetSetting("ZVQEL", "AutoDicTrans", text, sizeof text);
  EXPECT_STREQ(text, "0");

  // In another mode the options are hidden and the settings left alone.
  Drive([](TDialog& dialog) {
    // The hidden edit field still exists and takes text, so the test can give the dialog something
    // to store by mistake; the path must remain "/srv/new" after OK.
    dialog.SetDlgItemText(Special::IDC_SERVER_DICTIONARY_PATH, "/srv/other");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunSpecial(values, true, 2));
  GetSetting("ZVQEL", "AutoDicTrans_Path", text, sizeof text);
  EXPECT_STREQ(text, "/srv/new");
}

TEST_F(SettingsDialogsTest, SpecialSettingsColourAndEditorChooser) {
  // The hook answers in place of the real colour chooser and stays set for both runs below. The
  // first run cancels the outer dialog, so the picked green must not reach the caller even though
  // the chooser itself was confirmed.
  platform::TChooseColorDialog::SetExecuteHook([](platform::TChooseColorDialog& chooser) {
    EXPECT_EQ(chooser.GetTitle(), "選擇打字框顯示顏色");
    chooser.GetData().Color = 0x00FF00;
    return int{platform::IDOK};
  });
  Drive([](TDialog& dialog) {
    Click(dialog, Special::IDC_COLOUR);
    Click(dialog, platform::IDCANCEL);
  });
  SpecialValues values;
  EXPECT_FALSE(RunSpecial(values, true, 0));
  EXPECT_EQ(values.colour, 0x0000FF);

  // The second browse starts where the first chose, not where the typed text points; the
  // program is named as the file system spells it.
  const std::string bin = dir.path() + "/Bin 1.d";
  // The directory's name has a capital, a blank and a dot, and the file is really created, so that
  // the spelling can be compared with the one on disk.
  ASSERT_TRUE(MakeDirectory(bin.c_str()));
  std::ofstream(bin + "/ed.exe") << "x";
  SetOpenSaveFlag(true);
  std::vector<std::string> starts;
  platform::FileDialog::SetExecuteHook([&](platform::FileDialog& chooser) {
    // Records the directory in which each chooser was to open, before the hook fills in its
    // answer.
    starts.push_back(chooser.GetData().Directory);
    EXPECT_EQ(chooser.GetData().Filter, "執行檔 (*.exe;*.com;*.bat)|*.exe;*.com;*.bat");
    chooser.GetData().FileName = bin + "/ed.exe";
    return int{platform::IDOK};
  });
  Drive([&](TDialog& dialog) {
    Click(dialog, Special::IDC_COLOUR);
    Click(dialog, Special::IDC_EDITOR_BROWSE);
    EXPECT_EQ(dialog.GetDlgItemText(Special::IDC_TEXT_EDITOR), bin + "/ed.exe");
    // Typed between the two browses to tell the rules apart: a start taken from the text would be
    // "/elsewhere". The second choice then overwrites this text, which is why OK returns the
    // chosen program.
    dialog.SetDlgItemText(Special::IDC_TEXT_EDITOR, "/elsewhere/x.exe");
    Click(dialog, Special::IDC_EDITOR_BROWSE);
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunSpecial(values, true, 0));
  EXPECT_EQ(values.colour, 0x00FF00);
  EXPECT_EQ(values.editor, bin + "/ed.exe");
  ASSERT_EQ(starts.size(), 2u);
  // The first browse has no earlier choice to follow and takes the directory of the editor passed
  // in, "/usr/bin/vi".
  EXPECT_EQ(starts[0], "/usr/bin");
  EXPECT_EQ(starts[1], bin);
  // The hooks are static and outlive the test, and the file chooser's one refers to the local bin
  // and starts, so both are emptied before those go out of scope.
  platform::TChooseColorDialog::SetExecuteHook({});
  platform::FileDialog::SetExecuteHook({});
}

using Defaults = SetDefaultType;

// Selects a tab and sends the change notification with it. That notification is where the dialog
// collects the fields of the tab being left and fills in those of the new one, so SetSel alone
// would not do.
void ChooseDefaultsTab(TDialog& dialog, int tab) {
  dynamic_cast<platform::TTab*>(dialog.GetDlgItem(Defaults::IDC_TABS))->SetSel(tab);
  Notify(dialog, Defaults::IDC_TABS, platform::TCN_SELCHANGE);
}

// The swatches answer to the mouse button going down, not to a button command, so the message is
// sent straight to the control.
void ClickSwatch(TDialog& dialog, int id) {
  dialog.GetDlgItem(id)->SendMessage(platform::WM_LBUTTONDOWN);
}

TEST_F(SettingsDialogsTest, DefaultValuesCollectEachTabAndLinkTheSizeFields) {
  Drive([](TDialog& dialog) {
    EXPECT_TRUE(Shown(dialog, Defaults::IDC_LINE_WIDTH));
    EXPECT_FALSE(Shown(dialog, Defaults::IDC_MARGIN_LEFT));
    EXPECT_EQ(dialog.GetDlgItemText(Defaults::IDC_LINE_WIDTH), "0.03");
    dialog.SetDlgItemText(Defaults::IDC_LINE_WIDTH, "0.25");
    // Both tabs share the one width field, so the 0.25 typed for the border has to be put aside on
    // leaving tab 0 and shown again on the return.
    ChooseDefaultsTab(dialog, 1);  // the ruling line shows its own width
    EXPECT_EQ(dialog.GetDlgItemText(Defaults::IDC_LINE_WIDTH), "0.03");
    ClickSwatch(dialog, 507);  // red
    ChooseDefaultsTab(dialog, 0);
    EXPECT_EQ(dialog.GetDlgItemText(Defaults::IDC_LINE_WIDTH), "0.25");
    ChooseDefaultsTab(dialog, 3);
    // The pairs in this test agree with size = grade * 2.54, rounded, in hundredths of a
    // centimetre: 16 gives 40.64 and so 0.41, and 64 gives 162.56 and so 1.63.
    EXPECT_EQ(Combo(dialog, Defaults::IDC_GRADE).GetSelIndex(), 5);  // 16 (五號字)
    EXPECT_EQ(dialog.GetDlgItemText(Defaults::IDC_CENTIMETRES), "0.41");
    Pick(dialog, Defaults::IDC_GRADE, 0);
    EXPECT_EQ(dialog.GetDlgItemText(Defaults::IDC_CENTIMETRES), "1.63");
    dialog.SetDlgItemText(Defaults::IDC_GRADE, "5");
    // Setting the combo's text is followed by its edit notification, sent by hand, to bring the
    // centimetres up to date. Grade 5 counts as the lowest grade, 6, which makes 15.24 and so
    // 0.15, while the typed "5" is left as it is.
    Notify(dialog, Defaults::IDC_GRADE, platform::CBN_EDITCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(Defaults::IDC_CENTIMETRES), "0.15");
    EXPECT_EQ(dialog.GetDlgItemText(Defaults::IDC_GRADE), "5");
    // A plain edit field needs no extra notification. 10 / 2.54 is about 4, which is raised to
    // grade 6; the expected text has a blank after the digit.
    dialog.SetDlgItemText(Defaults::IDC_CENTIMETRES, "0.10");
    EXPECT_EQ(dialog.GetDlgItemText(Defaults::IDC_GRADE), "6 ");
    ClickSwatch(dialog, 504);  // blue
    ChooseDefaultsTab(dialog, 4);
    EXPECT_FALSE(Shown(dialog, Defaults::IDC_CHOOSE_COLOUR));
    dialog.SetDlgItemText(Defaults::IDC_MARGIN_TOP, "1.20");
    // OK is pressed on the margins tab, so it must collect that tab itself as well as keep what
    // was gathered on leaving the others.
    Click(dialog, platform::IDOK);
  });
  DefaultTextFormat format;
  ASSERT_TRUE(RunSetDefaultType(nullptr, &format));
  EXPECT_EQ(format.tableBorderWidth, 25);
  EXPECT_EQ(format.tableLineWidth, 3);
  // Colours hold red in the lowest byte: the red swatch gives 0x0000FF and the blue one 0xFF0000
  // below. The border colour stays 0 because the swatch was clicked on the ruling line's tab.
  EXPECT_EQ(format.tableLineColor, 0x0000FF);
  EXPECT_EQ(format.tableBorderColor, 0);
  EXPECT_EQ(format.textColor, 0xFF0000);
  // The last typed size was 0.10, yet 15 is returned, the size of the lowest grade.
  EXPECT_EQ(format.size, 15);
  EXPECT_EQ(format.marginTop, 120);
}

TEST_F(SettingsDialogsTest, DefaultValuesRefuseNegativesAndResetWithoutCollecting) {
  DefaultTextFormat format;
  format.marginLeft = 99;
  format.direction = 3;
  Drive([this](TDialog& dialog) {
    ChooseDefaultsTab(dialog, 4);
    dialog.SetDlgItemText(Defaults::IDC_MARGIN_LEFT, "-0.5");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(boxes, std::vector<std::string>{kBadInput});
    Click(dialog, Defaults::IDC_RESET);
    // Reset fills in the built-in default, not the caller's 99, and the caller's value survives
    // because the dialog is then cancelled.
    EXPECT_EQ(dialog.GetDlgItemText(Defaults::IDC_MARGIN_LEFT), "0.10");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunSetDefaultType(nullptr, &format));
  EXPECT_EQ(format.marginLeft, 99);

  Drive([](TDialog& dialog) {
    ChooseDefaultsTab(dialog, 4);
    dialog.SetDlgItemText(Defaults::IDC_MARGIN_LEFT, "3.00");
    // The 3.00 is still uncollected at this point. If Reset or OK gathered the old field text, the
    // margin would come back as 300.
    Click(dialog, Defaults::IDC_RESET);
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunSetDefaultType(nullptr, &format));
  // Compared with a newly made format instead of fixed numbers, so the test follows a change of
  // the defaults. The direction shows that Reset reaches beyond the tab on display.
  const DefaultTextFormat fresh;
  EXPECT_EQ(format.marginLeft, fresh.marginLeft);
  EXPECT_EQ(format.direction, fresh.direction);
  EXPECT_EQ(format.size, fresh.size);
}

}  // namespace
}  // namespace dialogstest

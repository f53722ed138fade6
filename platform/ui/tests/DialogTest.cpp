// Dialogs from resources, driven by control id: values copied back only on OK, the ways a
// dialog ends, lists and combo boxes, radio groups, edit limits in Big5 bytes, up-downs,
// modeless dialogs, and the failures of a missing resource or a wrong control class.
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "platform/ui/BackingStore.h"
#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/TButton.h"
#include "platform/ui/TCheckBox.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TEdit.h"
#include "platform/ui/TGroupBox.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TRadioButton.h"
#include "platform/ui/TStatic.h"
#include "platform/ui/TUpDown.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

constexpr int kDialogId = 900;
constexpr int kName = 101, kCount = 102, kSpin = 103, kList = 104, kCombo = 105;
constexpr int kGroup = 110, kPortrait = 111, kLandscape = 112, kKeep = 120, kBar = 130;

constexpr char kResource[] =
    "dialog 900 \"Test dialog\"\n"
    "row\n"
    "static -1 \"&Name:\" right\n"
    "edit 101 width 80\n"
    "row\n"
    "static -1 \"Count:\" right\n"
    "edit 102 width 30\n"
    "updown 103\n"
    "row\n"
    "list 104 span 2 lines 4\n"
    "row\n"
    "combo 105 span 2\n"
    "row\n"
    "group 110 \"Direction\" span 2\n"
    "row\n"
    "radio 111 \"Portrait\"\n"
    "radio 112 \"Landscape\"\n"
    "end\n"
    "row\n"
    "check 120 \"Keep\"\n"
    "drawn 130 width 40\n"
    "buttons\n"
    "button 1 \"OK\" default\n"
    "button 2 \"Cancel\"\n";

// The group box of the system's dialogs: the radio button the user checks goes into an
// integer of the dialog.
class ChoiceGroup : public TGroupBox {
 public:
  ChoiceGroup(TWindow* parent, int id, int* choice) : TGroupBox(parent, id), choice_(choice) {}
  void SelectionChanged(int controlId) override { *choice_ = controlId; }

 private:
  int* choice_;
};

// A dialog in the system's shape: controls made in the constructor, values shown at set-up,
// read back in CmOk, copied to the caller by the runner only on OK.
class SampleDialog : public TDialog {
 public:
  explicit SampleDialog(TWindow* parent) : TDialog(parent, kDialogId) {
    name = new TEdit(this, kName, 9);
    list = new TListBox(this, kList);
    group = new ChoiceGroup(this, kGroup, &choice);
  }

  void SetupWindow() override {
    TDialog::SetupWindow();
    SetDlgItemText(kName, initialName.c_str());
    for (const char* item : {"Alpha", "beta", "Gamma"}) list->AddString(item);
    CheckDlgButton(kPortrait, BF_CHECKED);
    choice = kPortrait;
  }

  void CmOk() override {
    nameRead = GetDlgItemText(kName);
    selected = list->GetSelIndex();
    keep = IsDlgButtonChecked(kKeep) == BF_CHECKED;
    TDialog::CmOk();
  }

  TEdit* name;
  TListBox* list;
  ChoiceGroup* group;
  std::string initialName = "Ann";
  std::string nameRead;
  int selected = -1;
  int choice = 0;
  bool keep = false;
};

struct Answers {
  std::string name = "unchanged";
  int selected = -2;
  int choice = 0;
  bool keep = false;
};

// The runner of the system's modal dialogs: results are written only when OK was chosen.
bool RunSample(Answers& answers) {
  SampleDialog dialog(nullptr);
  if (dialog.Execute() != IDOK) return false;
  answers = Answers{dialog.nameRead, dialog.selected, dialog.choice, dialog.keep};
  return true;
}

template <class T>
T* Widget(const TWindow& dialog, int id) {
  return qobject_cast<T*>(test::ClientWidget(*dialog.GetDlgItem(id)));
}

class DialogTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::string error;
    ASSERT_TRUE(DialogResourceTable::Register(kResource, error)) << error;
  }
  void TearDown() override { TDialog::SetExecuteHook({}); }
};

TEST_F(DialogTest, ValuesSetByIdComeBackOnlyOnOk) {
  TDialog::SetExecuteHook([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(kName), "Ann");
    dialog.SetDlgItemText(kName, "Bob");
    Widget<QListWidget>(dialog, kList)->setCurrentRow(2);  // as the user clicks it
    static_cast<TCheckBox*>(dialog.GetDlgItem(kKeep))->Click();
    static_cast<TRadioButton*>(dialog.GetDlgItem(kLandscape))->Click();
    static_cast<TButton*>(dialog.GetDlgItem(IDOK))->Click();
  });
  Answers answers;
  ASSERT_TRUE(RunSample(answers));
  EXPECT_EQ(answers.name, "Bob");
  EXPECT_EQ(answers.selected, 2);
  EXPECT_TRUE(answers.keep);
  EXPECT_EQ(answers.choice, kLandscape);

  TDialog::SetExecuteHook([](TDialog& dialog) {
    dialog.SetDlgItemText(kName, "Carl");
    static_cast<TButton*>(dialog.GetDlgItem(IDCANCEL))->Click();
  });
  Answers untouched;
  EXPECT_FALSE(RunSample(untouched));
  EXPECT_EQ(untouched.name, "unchanged");
}

TEST_F(DialogTest, EnterEscapeAndTheCloseBoxEndTheDialogAsOkAndCancel) {
  struct Case {
    const char* name;
    std::function<void(TDialog&)> end;
    int code;
  };
  const auto key = [](TDialog& dialog, int qtKey) {
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget<QLineEdit>(dialog, kName), &event);
  };
  const Case cases[] = {
      {"enter in an edit", [&](TDialog& d) { key(d, Qt::Key_Return); }, IDOK},
      {"escape", [&](TDialog& d) { key(d, Qt::Key_Escape); }, IDCANCEL},
      {"close box",
       [](TDialog& d) {
         QCloseEvent close;
         QCoreApplication::sendEvent(test::OuterWidget(d), &close);
       },
       IDCANCEL},
      {"a hook that leaves it open", [](TDialog&) {}, IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDialog::SetExecuteHook(c.end);
    SampleDialog dialog(nullptr);
    EXPECT_EQ(dialog.Execute(), c.code);
    EXPECT_FALSE(dialog.IsWindow());
  }
}

TEST_F(DialogTest, ListsAndComboBoxesFindSelectAndTellOnlyTheUsersChanges) {
  SampleDialog dialog(nullptr);
  auto* combo = new TComboBox(&dialog, kCombo);
  std::vector<unsigned> notes;
  for (const auto& [id, code] :
       {std::pair{kList, unsigned{LBN_SELCHANGE}}, std::pair{kCombo, unsigned{CBN_SELCHANGE}}}) {
    dialog.Responses.AddNotify(id, code, [&notes, id = id](const TMessage&) {
      notes.push_back(static_cast<unsigned>(id));
    });
  }
  TDialog::SetExecuteHook([&](TDialog&) {
    TListBox& list = *dialog.list;
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.FindString("BE"), 1);    // any case, a prefix
    EXPECT_EQ(list.FindString("a", 0), 0);  // from after 0, round to 0
    EXPECT_EQ(list.FindExactString("gam"), -1);
    EXPECT_EQ(list.InsertString("First", 0), 0);
    EXPECT_EQ(list.GetString(3), "Gamma");
    EXPECT_EQ(list.GetString(4), "");
    EXPECT_EQ(list.SetSelIndex(3), 3);
    EXPECT_EQ(list.DeleteString(0), 3);
    EXPECT_EQ(list.GetSelIndex(), 2);
    EXPECT_EQ(combo->AddString("One"), 0);
    EXPECT_EQ(combo->AddString("Two"), 1);
    EXPECT_EQ(combo->GetSelIndex(), -1);  // adding selects nothing
    combo->SetSelIndex(1);
    EXPECT_EQ(dialog.GetDlgItemText(kCombo), "Two");
    EXPECT_TRUE(notes.empty());  // the program's own changes
    Widget<QListWidget>(dialog, kList)->setCurrentRow(0);
    Widget<QComboBox>(dialog, kCombo)->setCurrentIndex(0);
    EXPECT_EQ(notes, (std::vector<unsigned>{kList, kCombo}));
  });
  dialog.Execute();
}

TEST_F(DialogTest, OnlyTheUsersRadioChoiceIsReportedToTheGroup) {
  TDialog::SetExecuteHook([](TDialog& dialog) {
    auto& sample = static_cast<SampleDialog&>(dialog);
    dialog.CheckRadioButton(kPortrait, kLandscape, kLandscape);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kLandscape), BF_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kPortrait), BF_UNCHECKED);
    EXPECT_EQ(sample.choice, kPortrait);  // the program's check tells nobody
    Widget<QRadioButton>(dialog, kPortrait)->click();
    EXPECT_EQ(sample.choice, kPortrait);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kLandscape), BF_UNCHECKED);
    dialog.CheckDlgButton(kPortrait, BF_UNCHECKED);  // Windows may uncheck every button
    EXPECT_EQ(dialog.IsDlgButtonChecked(kPortrait), BF_UNCHECKED);
  });
  SampleDialog dialog(nullptr);
  dialog.Execute();
}

TEST_F(DialogTest, AnEditTakesAtMostItsLimitInBig5BytesAndSelectsByBytes) {
  TDialog::SetExecuteHook([](TDialog& dialog) {
    auto& sample = static_cast<SampleDialog&>(dialog);
    QLineEdit* edit = Widget<QLineEdit>(dialog, kName);
    edit->clear();
    const QString han(QChar(0x4E2D));  // Big5 A4 A4: two bytes
    for (const QString& typed : {han, han, han, han, QStringLiteral("x"), QStringLiteral("y")}) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
      QCoreApplication::sendEvent(edit, &key);
    }
    // A buffer of 9 takes 8 bytes: four characters; the ASCII letters are refused.
    EXPECT_EQ(dialog.GetDlgItemText(kName), "\xA4\xA4\xA4\xA4\xA4\xA4\xA4\xA4");
    char buffer[4];
    EXPECT_EQ(dialog.GetDlgItemText(kName, buffer, sizeof buffer), 2);  // cut between chars
    EXPECT_STREQ(buffer, "\xA4\xA4");
    sample.name->SetSelection(3, 6);  // inside characters: from the second to the third
    int start = 0, end = 0;
    sample.name->GetSelection(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 6);
    sample.name->SetSelection(0, -1);
    sample.name->GetSelection(start, end);
    EXPECT_EQ(end, 8);
  });
  SampleDialog dialog(nullptr);
  dialog.Execute();
}

TEST_F(DialogTest, AnUpDownAsksItsParentWhoMayRefuseTheStep) {
  SampleDialog dialog(nullptr);
  auto* spin = new TUpDown(&dialog, kSpin);
  std::vector<int> deltas;
  bool refuse = true;
  dialog.Responses.AddNotify(kSpin, UDN_DELTAPOS, [&](const TMessage& msg) -> TResult {
    deltas.push_back(reinterpret_cast<const TUpDownNotify*>(msg.LParam)->Delta);
    return refuse ? 1 : 0;
  });
  TDialog::SetExecuteHook([&](TDialog& d) {
    spin->SetPos(50);
    spin->Step(1);
    EXPECT_EQ(spin->GetPos(), 50);  // refused
    refuse = false;
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);  // in the buddy edit
    QCoreApplication::sendEvent(Widget<QLineEdit>(d, kCount), &down);
    EXPECT_EQ(spin->GetPos(), 51);
  });
  dialog.Execute();
  // Windows' first range runs from 100 down to 0: the up arrow's delta is -1.
  EXPECT_EQ(deltas, (std::vector<int>{-1, 1}));
}

// An edit that sees its own input first, as the system's edit box does.
class WatchingEdit : public TEdit {
 public:
  WatchingEdit(TWindow* parent, int id, bool passOn) : TEdit(parent, id) {
    Responses.AddMessage(WM_CHAR, [this, passOn](const TMessage&) {
      if (passOn) DefaultProcessing();
      seen.push_back(GetWindowText());
    });
    Responses.AddMessage(WM_SETFOCUS, [this](const TMessage&) { seen.push_back("focus"); });
    Responses.AddMessage(WM_KILLFOCUS, [this](const TMessage&) { seen.push_back("blur"); });
  }
  std::vector<std::string> seen;
};

TEST_F(DialogTest, AHandlerGetsThePlatformsHandlingOnlyWhereItAsksForIt) {
  for (const bool passOn : {true, false}) {
    SCOPED_TRACE(passOn);
    SampleDialog dialog(nullptr);
    auto* edit = new WatchingEdit(&dialog, kCount, passOn);
    TDialog::SetExecuteHook([&](TDialog& d) {
      QLineEdit* line = Widget<QLineEdit>(d, kCount);
      QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
      QCoreApplication::sendEvent(line, &in);
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
      QCoreApplication::sendEvent(line, &key);
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QCoreApplication::sendEvent(line, &out);
    });
    dialog.Execute();
    // Passed on, the letter is in the edit by the time the handler looks; kept, never.
    const std::vector<std::string> expected{"focus", passOn ? "z" : "", "blur"};
    EXPECT_EQ(edit->seen, expected);
  }
}

// A control the system paints itself, like a percentage bar.
class BlueBar : public TStatic {
 public:
  BlueBar(TWindow* parent, int id) : TStatic(parent, id) {}
  void Paint(DrawDevice& dc, bool, const Rect&) override {
    dc.FillRect(GetClientRect(), Brush{BrushStyle::Solid, Rgb(0, 0, 255), 0, {}});
  }
};

TEST_F(DialogTest, ADrawnControlPaintsThroughItsBackingStore) {
  SampleDialog dialog(nullptr);
  auto* bar = new BlueBar(&dialog, kBar);
  TDialog::SetExecuteHook([&](TDialog&) {
    bar->SetText("50%");
    bar->UpdateWindow();
    const Rect client = bar->GetClientRect();
    ASSERT_GT(client.right, 0);
    ASSERT_NE(bar->GetBackingStore(), nullptr);
    EXPECT_EQ(bar->GetBackingStore()->GetPixel(client.right - 1, client.bottom - 1),
              Rgb(0, 0, 255));
    EXPECT_EQ(bar->GetText(), "50%");
  });
  dialog.Execute();
}

TEST_F(DialogTest, AModelessDialogClosesItsWindowAndTheObjectStays) {
  SampleDialog dialog(nullptr);
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(dialog.IsWindowVisible());
  EXPECT_FALSE(dialog.IsModal());
  static_cast<TButton*>(dialog.GetDlgItem(IDCANCEL))->Click();
  EXPECT_FALSE(dialog.IsWindow());
  EXPECT_FALSE(dialog.GetDlgItem(kName)->IsWindow());
  ASSERT_TRUE(dialog.Create());  // made again from its resource
  EXPECT_EQ(dialog.GetDlgItemText(kName), "Ann");
}

// The boxes a clerk types into, for the check of their texts at OK.
constexpr char kEntriesResource[] =
    "dialog 901 \"Entries\"\n"
    "row\n"
    "edit 101 width 80\n"
    "combo 102 editable width 80\n"
    "edit 103 password width 80\n"
    "row\n"
    "edit 104 width 80\n"
    "edit 105 width 80\n"
    "buttons\n"
    "button 1 \"OK\" default\n"
    "button 3 \"Save\"\n"
    "button 4 \"Browse\"\n"
    "button 2 \"Cancel\"\n";
constexpr int kTitle = 101, kKind = 102, kSecret = 103, kOff = 104, kHidden = 105;
constexpr int kSave = 3, kBrowse = 4;

// A dialog with a save button of its own beside OK, and a button that takes no text.
class EntriesDialog : public TDialog {
 public:
  EntriesDialog() : TDialog(nullptr, 901) {
    AddOkCommand(kSave, [this] { taken.push_back("save"); });
    Responses.AddCommand(kBrowse, [this] { taken.push_back("browse"); });
  }
  void SetupWindow() override {
    TDialog::SetupWindow();
    GetDlgItem(kOff)->EnableWindow(false);
    GetDlgItem(kHidden)->Show(SW_HIDE);
  }
  void CmOk() override {
    taken.push_back("ok");
    TDialog::CmOk();
  }
  std::vector<std::string> taken;
};

TEST_F(DialogTest, OkRefusesATextWithoutABig5FormAndStaysOnItsBox) {
  std::string error;
  ASSERT_TRUE(DialogResourceTable::Register(kEntriesResource, error)) << error;
  struct Refusal {
    int id;
    std::string shown;
  };
  std::vector<Refusal> refusals;
  TDialog::SetEntryRefusalHook([&](const TWindow& entry, const std::string& shown) {
    refusals.push_back({entry.GetId(), shown});
  });
  const std::string cafe = "caf\xC3\xA9 1";  // U+00E9 has no Big5 code
  const std::string chinese = "\xE5\x85\xAC\xE6\x96\x87 \xE7\x94\xB2 1";
  const auto click = [](int id) -> std::function<void(TDialog&)> {
    return [id](TDialog& d) { static_cast<TButton*>(d.GetDlgItem(id))->Click(); };
  };
  const auto ok = click(IDOK);
  const auto enter = [](TDialog& d) { test::PressKey(*d.GetDlgItem(kTitle), test::key::kReturn); };
  const std::vector<std::string> none;
  const struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> typed;
    std::function<void(TDialog&)> end;
    int refused;  ///< the box named and focused; 0: none
    std::string shown;
    std::vector<std::string> taken;
  } cases[] = {
      {"an edit box, OK clicked", {{kTitle, cafe}}, ok, kTitle, "caf? 1", none},
      {"an edit box, Enter", {{kTitle, cafe}}, enter, kTitle, "caf? 1", none},
      {"an editable combo box", {{kKind, cafe}}, ok, kKind, "caf? 1", none},
      // Named with no more of it than its dots show.
      {"a password box", {{kSecret, cafe}}, ok, kSecret, "***?**", none},
      {"the first in tab order", {{kSecret, cafe}, {kKind, cafe}}, ok, kKind, "caf? 1", none},
      {"a save button of the dialog's", {{kTitle, cafe}}, click(kSave), kTitle, "caf? 1", none},
      {"a button that takes no text", {{kTitle, cafe}}, click(kBrowse), 0, "", {"browse"}},
      {"boxes the clerk cannot reach", {{kOff, cafe}, {kHidden, cafe}}, ok, 0, "", {"ok"}},
      {"Chinese with blanks", {{kTitle, chinese}}, ok, 0, "", {"ok"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    refusals.clear();
    EntriesDialog dialog;
    bool stayed = false;
    TWindow* focus = nullptr;
    TDialog::SetExecuteHook([&](TDialog& d) {
      for (const auto& [id, text] : c.typed) test::TypeInto(*d.GetDlgItem(id), text);
      d.GetDlgItem(IDCANCEL)->SetFocus();
      c.end(d);
      stayed = d.IsModal();
      QCoreApplication::processEvents();  // the activation the focus waits for
      focus = TWindow::GetFocus();
    });
    const int code = dialog.Execute();
    EXPECT_EQ(dialog.taken, c.taken);
    if (c.refused == 0) {
      EXPECT_TRUE(refusals.empty());
      continue;
    }
    EXPECT_TRUE(stayed);
    EXPECT_EQ(code, IDCANCEL);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].id, c.refused);
    EXPECT_EQ(refusals[0].shown, c.shown);
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->GetId(), c.refused);
  }
  // Without a hook to say it the text is still refused.
  TDialog::SetEntryRefusalHook({});
  EntriesDialog dialog;
  TDialog::SetExecuteHook([&](TDialog& d) {
    test::TypeInto(*d.GetDlgItem(kTitle), cafe);
    ok(d);
  });
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
  EXPECT_TRUE(dialog.taken.empty());
}

TEST_F(DialogTest, ADialogWithoutItsResourceOrWithAWrongControlClassIsNotMade) {
  TDialog missing(nullptr, 12345);
  EXPECT_EQ(missing.Execute(), -1);
  SampleDialog wrong(nullptr);
  new TEdit(&wrong, kKeep);  // a check box in the resource
  EXPECT_EQ(wrong.Execute(), -1);
}

}  // namespace
}  // namespace platform

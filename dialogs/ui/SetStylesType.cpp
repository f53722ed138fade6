// The field style template dialog and its runner.
#include "dialogs/ui/SetStylesType.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "base/Error.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/Prompts.h"
#include "base/ui/StringInput.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/CharacterBits.h"
#include "dialogs/Compression.h"
#include "dialogs/FontGrade.h"
#include "dialogs/LayoutChoices.h"
#include "dialogs/ui/FontSizeFields.h"
#include "dialogs/ui/RewriteGuard.h"
#include "dialogs/ui/SpinFields.h"
#include "dialogs/ui/TabPages.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TTab.h"
#include "render/FontTables.h"
#include "text/DefaultFrameStyle.h"
#include "text/DefaultFrameStyleList.h"

namespace {

using StylesDialog = SetStylesType;

// Edits a list of named field templates in place, one current template at a time. Load reads a
// template into the working values, Show puts them on the controls, the handlers change them, and
// Store writes them back. Spacings and indents bypass the working values and pass directly between
// template and edit fields, so Store has to run before Show replaces what is on screen. The runner
// loads the list beforehand, and after OK sorts and saves it.
constexpr int kLayoutIds[kLayoutChoiceCount] = {
    StylesDialog::IDC_DIRECTION, StylesDialog::IDC_PLACEMENT, StylesDialog::IDC_LINE_ALIGN,
    StylesDialog::IDC_ENGLISH_BREAK, StylesDialog::IDC_SMALL_ALIGN};

// The switch boxes with their bits in the working switches.
struct Switch {
  // A bit number, not a mask: 7 stands for the value 128.
  int bit;
  int id;
};
constexpr Switch kSwitches[] = {
    {0, StylesDialog::IDC_TURN_ENGLISH},  {1, StylesDialog::IDC_SHRINK_TO_FIT},
    {2, StylesDialog::IDC_ONE_LINE},      {3, StylesDialog::IDC_AVOID_EDGE_PUNCT},
    {4, StylesDialog::IDC_WIDOW_CONTROL}, {7, StylesDialog::IDC_NOT_PRINTED},
    {8, StylesDialog::IDC_DIGIT_ALIGN}};

// The controls of each tab, labels included; a range is first and last id.
const std::vector<TabPage> kStylesTabControls = {
    {{501, 501}, {511, 514}, {517, 521}},
    {{504, 504}, {507, 510}, {515, 516}},
    {{529, 539}, {552, 559}},
    {{540, 551}, {560, 571}},
};

constexpr const char* kStylesTabCaptions[StylesDialog::kTabCount] = {"排法", "欄位屬性", "字形",
                                                                     "文字編輯"};
// The position times 90 is the angle, which the selection handler of the rotation box relies on.
constexpr const char* kRotationEntries[] = {"0", "90", "180", "270"};

// A number of nine digits is at most 999,999,999 and fits a 32-bit int, so the casts in Store lose
// nothing.
constexpr int kStylesIndentChars = 9;

// Relies on the constructor having made this control as a platform::TListBox; for another class
// the cast would give null.
platform::TListBox& Templates(const platform::TDialog& dialog) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(StylesDialog::IDC_TEMPLATES));
}

// With bits 129, bit 7 gives 129 & 128 = 128 and so true, while bit 1 gives 0 and so false.
bool Bit(int bits, int bit) { return (bits & (1 << bit)) != 0; }

}  // namespace

SetStylesType::SetStylesType(platform::TWindow* parent, DefaultFrameStyleList& styles)
    : TDialog(parent, IDD_STYLES_TYPE),
      styles(styles),
      chineseFonts(new ComboBox(this, IDC_CHINESE_FONTS, 0)),
      englishFonts(new ComboBox(this, IDC_ENGLISH_FONTS, 0)),
      grades(new ComboBox(this, IDC_GRADE, 0)),
      scales(new ComboBox(this, IDC_SCALE, 0)),
      rotations(new ComboBox(this, IDC_ROTATION, 0)) {
  using platform::TMessage;
  // A template made from an empty list takes the values of a new text frame.
  const FrameText fresh;
  // This also sets the loaded scale, and it fills the working values before any handler can use
  // them.
  Read(fresh);
  new platform::TTab(this, IDC_TABS);
  new platform::TListBox(this, IDC_TEMPLATES);
  auto* centimetres = new EditBox(this, IDC_CENTIMETRES, 0);
  for (const int id : {IDC_CHAR_SPACING, IDC_LINE_SPACING, IDC_PARAGRAPH_SPACING, IDC_START_INDENT,
                       IDC_END_INDENT, IDC_FIRST_INDENT}) {
    new EditBox(this, id, 0);
  }
  // One index i serves the combo box, its id, its entries and the slot in working.layout, so all
  // of them must keep the same order. A negative selection means no entry is chosen and leaves the
  // slot alone.
  for (int i = 0; i < kLayoutChoiceCount; ++i) {
    layouts[i] = new ComboBox(this, kLayoutIds[i], 0);
    Responses.AddNotify(kLayoutIds[i], platform::CBN_SELCHANGE, [this, i](const TMessage&) {
      if (layouts[i]->GetSelIndex() >= 0) working.layout[i] = layouts[i]->GetSelIndex();
    });
  }
  for (const Switch& each : kSwitches) {
    Responses.AddCommand(each.id, [this, each] { ToggleSwitch(each.bit, each.id); });
  }
  // The size fields work with the working size and share the applying flag, so that both sides
  // know when the dialog itself is rewriting a control.
  sizeFields = std::make_unique<FontSizeFields>(
      *this, *grades,
      FontSizeFields::Ids{IDC_GRADE, IDC_GRADE_SPIN, IDC_CENTIMETRES, IDC_CENTIMETRES_SPIN},
      working.size, applying, [] {});
  // The size field that last had the focus is the source of the next conversion; the
  // rotation field makes neither the source.
  sizeFields->TrackFocus(*grades);
  sizeFields->TrackFocus(*centimetres);
  sizeFields->TrackFocus(*rotations);
  Responses.AddNotify(IDC_TABS, platform::TCN_SELCHANGE, [this](const TMessage&) {
    ShowTab(dynamic_cast<platform::TTab*>(GetDlgItem(IDC_TABS))->GetSel());
  });
  Responses.AddNotify(IDC_TEMPLATES, platform::LBN_SELCHANGE,
                      [this](const TMessage&) { SelectionChanged(); });
  Responses.AddNotify(IDC_CHINESE_FONTS, platform::CBN_SELCHANGE, [this](const TMessage&) {
    if (chineseFonts->GetSelIndex() >= 0) working.chineseFont = chineseFonts->GetSelIndex();
  });
  Responses.AddNotify(IDC_ENGLISH_FONTS, platform::CBN_SELCHANGE, [this](const TMessage&) {
    if (englishFonts->GetSelIndex() >= 0) working.englishFont = englishFonts->GetSelIndex();
  });
  Responses.AddNotify(IDC_SCALE, platform::CBN_SELCHANGE, [this](const TMessage&) {
    if (scales->GetSelIndex() >= 0) {
      // The scale from loading is passed along, not the present one, so that choosing the custom
      // entry after another brings the template's own scale back.
      working.scale = CompressionOfEntry(scales->GetSelIndex(), loadedScale);
    }
  });
  Responses.AddNotify(IDC_ROTATION, platform::CBN_SELCHANGE, [this](const TMessage&) {
    const int entry = rotations->GetSelIndex();
    // Entry 2 gives 180 degrees. The old word is passed in because it holds the bold mark as well
    // as the angle.
    if (entry >= 0) working.rotation = RotateWord(working.rotation, 90L * entry);
  });
  Responses.AddNotify(IDC_ROTATION, platform::CBN_EDITCHANGE, [this](const TMessage&) {
    // Text that the dialog writes itself must not count as typed; otherwise showing a template
    // could change its rotation.
    if (!applying) {
      working.rotation = RotateWord(working.rotation, ReadLeadingNumber(*this, IDC_ROTATION));
    }
  });
  Responses.AddCommand(IDC_ITALIC, [this] {
    working.style =
        SetItalic(working.style, IsDlgButtonChecked(IDC_ITALIC) == platform::BF_CHECKED);
  });
  Responses.AddCommand(IDC_BOLD, [this] {
    // Bold is kept in the rotation word and italic in the style word, so each box updates a
    // different value.
    working.rotation =
        SetBold(working.rotation, IsDlgButtonChecked(IDC_BOLD) == platform::BF_CHECKED);
  });
  Responses.AddCommand(IDC_ADD, [this] { Add(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  AttachUpDown(*this, IDC_ROTATION_SPIN, [this](int delta) { StepRotation(delta); });
  for (const int spin :
       {IDC_CHAR_SPACING_SPIN, IDC_LINE_SPACING_SPIN, IDC_PARAGRAPH_SPACING_SPIN}) {
    // Each of these spins has an id three above its field: 543 serves 540, 544 serves 541 and 545
    // serves 542. Renumbering one of them breaks the pairing.
    AttachHundredthsSpin(*this, spin, spin - 3, 0);
  }
  AttachIntegerSpin(*this, IDC_START_INDENT_SPIN, IDC_START_INDENT, 0);
  AttachIntegerSpin(*this, IDC_END_INDENT_SPIN, IDC_END_INDENT, 0);
  AttachIntegerSpin(*this, IDC_FIRST_INDENT_SPIN, IDC_FIRST_INDENT, 0);
}

// Defined here, where FontSizeFields is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
SetStylesType::~SetStylesType() = default;

void SetStylesType::SetupWindow() {
  TDialog::SetupWindow();
  auto* tabs = dynamic_cast<platform::TTab*>(GetDlgItem(IDC_TABS));
  for (const char* caption : kStylesTabCaptions) tabs->Add(caption);
  tabs->SetSel(0);
  {
    // The flag is set while the boxes are filled, so that the handlers checking it ignore changes
    // caused by the filling.
    const RewriteGuard guard(applying);
    for (int i = 0; i < kLayoutChoiceCount; ++i) {
      for (const char* entry : LayoutChoiceEntries(i)) layouts[i]->Add(entry);
    }
    for (int i = 0; i < GetChineseFontCount(); ++i) chineseFonts->AddString(GetChineseFontName(i));
    for (int i = 0; i < GetFontCount(); ++i) englishFonts->AddString(GetFontName(i));
    sizeFields->Fill();
    for (int i = 0; i <= kCustomCompressionEntry; ++i) scales->AddString(CompressionEntryText(i));
    for (const char* entry : kRotationEntries) rotations->AddString(entry);
  }
  // The list box needs its lines before Load can select one, and Show needs the values that Load
  // reads. With no templates Load leaves the constructor's defaults in place, and those are shown.
  Refill();
  Load(0);
  Show();
  ResetUpDowns(*this, {IDC_GRADE_SPIN, IDC_CENTIMETRES_SPIN, IDC_ROTATION_SPIN,
                       IDC_CHAR_SPACING_SPIN, IDC_LINE_SPACING_SPIN, IDC_PARAGRAPH_SPACING_SPIN,
                       IDC_START_INDENT_SPIN, IDC_END_INDENT_SPIN, IDC_FIRST_INDENT_SPIN});
  ShowTab(0);
  CenterWindow(this);
}

void SetStylesType::ShowTab(int tab) { ShowTabPage(*this, kStylesTabControls, tab); }

// Adds the names in list order, so that a line's index is also the template's index in the list,
// as Load expects.
void SetStylesType::Refill() {
  platform::TListBox& list = Templates(*this);
  list.ClearList();
  for (Object* o = styles.First(); o != nullptr; o = styles.Next(o)) {
    list.AddString(static_cast<DefaultFrameStyle*>(o)->GetName());
  }
}

// Packs the seven switches into one number: a text that turns English and is not printed gives 1 +
// 128 = 129. Store unpacks the same bits, so a new switch has to be added in both places and in
// the switch table.
void SetStylesType::Read(const FrameText& text) {
  working.layout[kTextDirection] = text.GetDirection();
  working.layout[kTextPlacement] = text.GetPlacement();
  working.layout[kLineAlignment] = text.GetLineAlign();
  working.layout[kEnglishBreaking] = text.GetEnglishBreak();
  working.layout[kSmallAlignment] = text.GetSmallAlign();
  working.switches = (text.IsTurnEnglish() ? 1 << 0 : 0) | (text.IsShrinkToFit() ? 1 << 1 : 0) |
                     (text.IsOneLine() ? 1 << 2 : 0) | (text.IsAvoidEdgePunct() ? 1 << 3 : 0) |
                     (text.IsWidowControl() ? 1 << 4 : 0) | (text.IsNotPrinted() ? 1 << 7 : 0) |
                     (text.IsDigitAlign() ? 1 << 8 : 0);
  int english = 0;
  // The call hands back both colours too, but the dialog does not edit them and drops them.
  std::uint32_t colour = 0, back = 0;
  text.GetDefaultFormat(working.chineseFont, english, working.size, working.scale, working.style,
                        working.rotation, colour, back);
  // The template's own English font, not the one every text reports.
  working.englishFont = text.GetStoredEnglishFont();
  // Taken at each load, so the custom entry belongs to the template on show and not to the one
  // before it.
  loadedScale = working.scale;
}

// An index outside the list, such as 0 when the list is empty, leaves no current template and
// index -1. The working values then stay as they were, so a template added next starts from them.
void SetStylesType::Load(int index) {
  current = index >= 0 && index < styles.GetCount()
                ? static_cast<DefaultFrameStyle*>(styles.At(index))
                : nullptr;
  currentIndex = current != nullptr ? index : -1;
  if (current == nullptr) return;
  Templates(*this).SetSelIndex(index);
  Read(*current);
}

// Writes the working values and the edit fields into the current template, and does nothing
// without one. The controls must still show that template or the values meant for it.
void SetStylesType::Store() {
  if (current == nullptr) return;
  current->SetTurnEnglish(Bit(working.switches, 0));
  current->SetShrinkToFit(Bit(working.switches, 1));
  current->SetOneLine(Bit(working.switches, 2));
  current->SetAvoidEdgePunct(Bit(working.switches, 3));
  current->SetWidowControl(Bit(working.switches, 4));
  current->SetNotPrinted(Bit(working.switches, 7));
  current->SetDigitAlign(Bit(working.switches, 8));
  current->SetDefaultFormat(working.chineseFont, working.englishFont, working.size, working.scale,
                            working.style, working.rotation, 0);
  current->SetDirection(working.layout[kTextDirection]);
  current->SetPlacement(working.layout[kTextPlacement]);
  current->SetLineAlign(working.layout[kLineAlignment]);
  current->SetEnglishBreak(working.layout[kEnglishBreaking]);
  current->SetSmallAlign(working.layout[kSmallAlignment]);
  // Spacings and indents have no working copy and no change handler, so the fields themselves are
  // the only place where an edit is held.
  current->SetCharSpacing(ReadHundredths(*this, IDC_CHAR_SPACING, kHundredthsFieldChars));
  current->SetLineSpacing(ReadHundredths(*this, IDC_LINE_SPACING, kHundredthsFieldChars));
  current->SetParagraphSpacing(ReadHundredths(*this, IDC_PARAGRAPH_SPACING, kHundredthsFieldChars));
  current->SetStartIndent(
      static_cast<int>(ReadInteger(*this, IDC_START_INDENT, kStylesIndentChars)));
  current->SetEndIndent(static_cast<int>(ReadInteger(*this, IDC_END_INDENT, kStylesIndentChars)));
  current->SetFirstIndent(
      static_cast<int>(ReadInteger(*this, IDC_FIRST_INDENT, kStylesIndentChars)));
}

void SetStylesType::Show() {
  const RewriteGuard guard(applying);
  chineseFonts->SetSelIndex(working.chineseFont);
  englishFonts->SetSelIndex(working.englishFont);
  const int entry = CompressionFormatEntry(working.scale);
  // Entry 0 stands for the uncompressed scale, so the working value is set to match what the box
  // shows, and the next Store writes that value.
  if (entry == 0) working.scale = kUncompressed;
  scales->SetSelIndex(entry);
  sizeFields->Show();
  CheckDlgButton(IDC_ITALIC,
                 IsItalic(working.style) ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CheckDlgButton(IDC_BOLD,
                 IsBold(working.rotation) ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  // Only the angle is shown; the bold mark in the same word has its own box above.
  SetDlgItemText(IDC_ROTATION, DecimalText(RotationOf(working.rotation)).c_str());
  for (const Switch& each : kSwitches) {
    CheckDlgButton(each.id,
                   Bit(working.switches, each.bit) ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  }
  for (int i = 0; i < kLayoutChoiceCount; ++i) layouts[i]->SetSelIndex(working.layout[i]);
  const FrameText fresh;
  // Without a current template the spacings and indents come from a new text, because the working
  // values do not hold them.
  const FrameText& shown = current != nullptr ? *current : fresh;
  SetDlgItemText(IDC_CHAR_SPACING, HundredthsText(shown.GetCharSpacing()).c_str());
  SetDlgItemText(IDC_LINE_SPACING, HundredthsText(shown.GetLineSpacing()).c_str());
  SetDlgItemText(IDC_PARAGRAPH_SPACING, HundredthsText(shown.GetParagraphSpacing()).c_str());
  SetDlgItemText(IDC_START_INDENT, DecimalText(shown.GetStartIndent()).c_str());
  SetDlgItemText(IDC_END_INDENT, DecimalText(shown.GetEndIndent()).c_str());
  SetDlgItemText(IDC_FIRST_INDENT, DecimalText(shown.GetFirstIndent()).c_str());
}

// Store must come first: current and the fields still belong to the old template, although the
// list box has already moved on. After Load the old fields would be written into the newly chosen
// template.
void SetStylesType::SelectionChanged() {
  const int index = Templates(*this).GetSelIndex();
  if (index < 0) return;
  Store();
  Load(index);
  Show();
}

// The working bit decides and the box follows it: with switches 129, toggling bit 7 leaves 1 and
// clears the box.
void SetStylesType::ToggleSwitch(int bit, int id) {
  working.switches ^= 1 << bit;
  CheckDlgButton(id, Bit(working.switches, bit) ? platform::BF_CHECKED : platform::BF_UNCHECKED);
}

void SetStylesType::Add() {
  char name[kNameSize] = "";
  if (!InputString(this, "欄位樣板名稱：", name, sizeof name)) return;
  // Names must be unique in the list. The check comes before any change, so a refused name leaves
  // everything as it was.
  if (styles.Find(name) != nullptr) {
    WarningBox("樣式欄位名稱不可重覆");
    return;
  }
  // Saves the edits of the old template while it is still current.
  Store();
  auto* added = new DefaultFrameStyle(name);
  if (!styles.Append(added)) {
    // The list did not take the template, so it is freed here. current still points at the old
    // one, and the dialog goes on with that.
    delete added;
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return;
  }
  // The name goes to the end of the box just as the template went to the end of the list, which
  // keeps the indexes equal without a Refill.
  Templates(*this).AddString(added->GetName());
  // The new template starts with the values on show.
  current = added;
  Store();
  // Selects the new line, sets the current index and takes the new template's scale as the loaded
  // one.
  Load(styles.GetCount() - 1);
  Show();
}

void SetStylesType::Delete() {
  const int index = Templates(*this).GetSelIndex();
  if (index < 0) {
    WarningBox("請先選擇要處理的式樣欄位名稱");
    return;
  }
  if (!AskOkCancel(this, "是否要刪除指定的欄位樣板", false)) return;
  Store();
  // Dropped before the deletion, so that no later Store can write through a pointer to a deleted
  // template.
  current = nullptr;
  styles.DeleteAt(index);
  Refill();
  // Continues with the first remaining template, or with none when the list is now empty.
  Load(0);
  Show();
}

void SetStylesType::CmOk() {
  // A size still being typed has to be applied first, because Store takes the size from the
  // working values.
  sizeFields->ApplyPending();
  Store();
  TDialog::CmOk();
}

void SetStylesType::SetFieldText(int id, const char* text) {
  const RewriteGuard guard(applying);
  SetDlgItemText(id, text);
}

// The typed number less the step goes into the field unbounded, then counts as typed.
void SetStylesType::StepRotation(int delta) {
  // With 90 in the field, a step of 1 gives 89 and a step of -1 gives 91.
  const long typed = ReadLeadingNumber(*this, IDC_ROTATION) - delta;
  // The text is written under the guard, so the edit handler skips it and the word is updated
  // once, by the next line.
  SetFieldText(IDC_ROTATION, DecimalText(typed).c_str());
  working.rotation = RotateWord(working.rotation, typed);
}

// Moves the pointers out, sorts them and appends them again, so Remove must only unlink. A
// template that cannot be appended would have no owner and is deleted.
void SortStylesByName(DefaultFrameStyleList& styles) {
  std::vector<Object*> order;
  while (Object* first = styles.First()) {
    styles.Remove(first);
    order.push_back(first);
  }
  std::stable_sort(order.begin(), order.end(), [](Object* a, Object* b) {
    return StrCompare(static_cast<DefaultFrameStyle*>(a)->GetName(),
                      static_cast<DefaultFrameStyle*>(b)->GetName()) < 0;
  });
  for (Object* style : order) {
    if (!styles.Append(style)) delete style;
  }
}

void RunSetStylesType(platform::TWindow* parent, const char* systemDirectory, int userIndex) {
  DefaultFrameStyleList styles;
  ClearError();
  static_cast<void>(DefaultFrameStyleList::LoadForDocType(systemDirectory, styles, userIndex));
  // A load error is shown but does not stop the dialog, which can also start on an empty list.
  ShowError();
  SetStylesType dialog(parent, styles);
  // On cancel the edits are dropped together with this local list, and nothing is saved.
  if (dialog.Execute() != platform::IDOK) return;
  SortStylesByName(styles);
  ClearError();
  static_cast<void>(DefaultFrameStyleList::SaveForDocType(systemDirectory, styles, userIndex));
  ShowError();
}

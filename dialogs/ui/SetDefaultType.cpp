// The default-values dialog and its runner.
#include "dialogs/ui/SetDefaultType.h"

#include <initializer_list>
#include <vector>

#include "base/ChineseNumber.h"
#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ColorShower.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/LayoutChoices.h"
#include "dialogs/ui/ColourSwatches.h"
#include "dialogs/ui/FontSizeFields.h"
#include "dialogs/ui/LineComboBox.h"
#include "dialogs/ui/SpinFields.h"
#include "dialogs/ui/TabPages.h"
#include "platform/ui/TTab.h"
#include "render/FontTables.h"

namespace {

using Self = SetDefaultType;
using Format = DefaultTextFormat;

// Edits a working copy of the default text format over nine tabs of one dialog. Show copies the
// record into the controls, Collect reads them back, and TabChanged runs between the two whenever
// the page changes. The first three tabs share one set of line controls, so currentTab decides
// which line those controls stand for. Colours go into the record as soon as they are chosen,
// while most other values wait for a tab change or OK. The caller's format is replaced only after
// OK has validated the copy.
constexpr const char* kTabCaptions[Self::kTabCount] = {
    "表格框線", "表格線", "圖形線", "字體", "範圍", "段落", "排法", "屬性", "印表"};

// The controls of each tab as ranges of ids; the colour buttons and their frame 519 belong to
// tabs 0 to 3.
const std::vector<TabPage> kTabControls = {
    {{502, 510}, {511, 519}},
    {{502, 510}, {511, 519}},
    {{502, 510}, {511, 519}},
    {{502, 510}, {519, 519}, {521, 533}},
    {{541, 556}},
    {{560, 583}},
    {{590, 599}},
    {{600, 603}},
    {{611, 618}},
};

// The lists after the five layout lists, with their ids.
constexpr int kDefaultListIds[8] = {
    590, 591, 592, 593, 594, Self::IDC_PAGE_NUMBER, Self::IDC_FILE_NAME_MARK, Self::IDC_COPY_MARK};
// The position of an entry here and in the next table is the value stored in the record, so new
// entries belong at the end.
const std::vector<const char*> kFileNameMarks = {"不加印", "加印檔名", "加印發文號三九碼"};
const std::vector<const char*> kCopyMarks = {"不加印",        "首頁加印正副本",   "首頁加印正本",
                                             "首頁加印副本",  "首頁加印正副抄本", "首頁加印抄本",
                                             "加印抄本(單位)"};

// Each line's width, style and colour in the record, by line tab.
struct LineFields {
  std::int32_t Format::*width;
  std::int32_t Format::*style;
  std::int32_t Format::*colour;
};
// Indexed directly by currentTab, so the rows must follow the first three tabs: table border,
// table line, graph line.
constexpr LineFields kLines[Self::kLineTabs] = {
    {&Format::tableBorderWidth, &Format::tableBorderStyle, &Format::tableBorderColor},
    {&Format::tableLineWidth, &Format::tableLineStyle, &Format::tableLineColor},
    {&Format::graphLineWidth, &Format::graphLineStyle, &Format::graphLineColor},
};

// The length fields in hundredths with their up-downs (the id after each field).
const std::pair<int, std::int32_t Format::*> kLengths[] = {
    {Self::IDC_MARGIN_LEFT, &Format::marginLeft},
    {Self::IDC_MARGIN_TOP, &Format::marginTop},
    {Self::IDC_MARGIN_RIGHT, &Format::marginRight},
    {Self::IDC_MARGIN_BOTTOM, &Format::marginBottom},
    {Self::IDC_CHAR_SPACING, &Format::charSpacing},
    {Self::IDC_LINE_SPACING, &Format::lineSpacing},
    {Self::IDC_PARAGRAPH_SPACING, &Format::paragraphSpacing},
};
// Unlike the lengths these are whole numbers, read and written without hundredths. Their up-downs
// also have the id after the field.
const std::pair<int, std::int32_t Format::*> kIndents[] = {
    {Self::IDC_START_INDENT, &Format::lineStartIndent},
    {Self::IDC_END_INDENT, &Format::lineEndIndent},
    {Self::IDC_FIRST_INDENT, &Format::paragraphIndent},
};
// Runs parallel to kDefaultListIds and to the list numbers in ListEntries: index 5 is the page
// number, 6 the file-name mark and 7 the copy mark.
constexpr std::int32_t Format::*kChoices[8] = {&Format::direction,      &Format::placement,
                                               &Format::lineAlignment,  &Format::englishBreak,
                                               &Format::smallAlignment, &Format::pageNumberStyle,
                                               &Format::fileNameMark,   &Format::copyMark};
const std::pair<int, bool Format::*> kFlags[] = {
    {600, &Format::shrinkWhenFull},   {601, &Format::avoidLineStartPunctuation},
    {602, &Format::avoidWidows},      {603, &Format::alignDigits},
    {617, &Format::printAttachments}, {618, &Format::printSeamSeal},
};

// Nine digits reach at most 999999999, which still fits the 32-bit fields that Collect casts to.
constexpr int kIndentChars = 9;

// Indexes below kLayoutChoiceCount are the shared layout lists, 6 and 7 have fixed tables, and
// what remains is the page-number list. That one is built on each call, with style 0 shown as
// "不加印" instead of its own name.
std::vector<const char*> ListEntries(int list) {
  if (list < kLayoutChoiceCount) return LayoutChoiceEntries(list);
  if (list == 6) return kFileNameMarks;
  if (list == 7) return kCopyMarks;
  std::vector<const char*> styles;
  for (int style = 0; style < PageNumberStyleCount; ++style) {
    styles.push_back(style == 0 ? "不加印" : PageNumberStyleName(style));
  }
  return styles;
}

// The result is dereferenced unchecked, so this may be called only while the dialog has its tab
// control under IDC_TABS.
platform::TTab& Tabs(const platform::TDialog& dialog) {
  return *dynamic_cast<platform::TTab*>(dialog.GetDlgItem(Self::IDC_TABS));
}

}  // namespace

SetDefaultType::SetDefaultType(platform::TWindow* parent, const DefaultTextFormat& format)
    : TDialog(parent, IDD_DEFAULT_TYPE),
      working(format),
      lineStyles(new LineComboBox(this, IDC_LINE_STYLE, 0)),
      chineseFonts(new ComboBox(this, IDC_CHINESE_FONT, 0)),
      englishFonts(new ComboBox(this, IDC_ENGLISH_FONT, 0)),
      grades(new ComboBox(this, IDC_GRADE, 0)),
      textColour(
          new ColorShower(this, IDC_TEXT_COLOUR, static_cast<std::uint32_t>(format.textColor))) {
  using platform::TMessage;
  new platform::TTab(this, IDC_TABS);
  for (int i = 0; i < 8; ++i) lists[i] = new ComboBox(this, kDefaultListIds[i], 0);
  auto* centimetres = new EditBox(this, IDC_CENTIMETRES, 0);
  new EditBox(this, IDC_LINE_WIDTH, 0);
  AttachHundredthsSpin(*this, IDC_LINE_WIDTH_SPIN, IDC_LINE_WIDTH, 0);
  // The up-down is found by arithmetic, not by a table: field 541 has its up-down at 542. A new
  // length field needs the id after it kept free for this, and that id added to the reset list in
  // SetupWindow.
  for (const auto& [id, field] : kLengths) {
    new EditBox(this, id, 0);
    AttachHundredthsSpin(*this, id + 1, id, 0);
  }
  for (const auto& [id, field] : kIndents) {
    new EditBox(this, id, 0);
    AttachIntegerSpin(*this, id + 1, id, 0);
  }
  // The swatches report a choice through shownColour; ColourChosen then copies it into the field
  // that the current tab stands for.
  swatches = std::make_unique<ColourSwatches>(
      *this, IDC_LINE_COLOUR, std::array<int, 8>{503, 504, 505, 506, 507, 508, 509, 510},
      IDC_CHOOSE_COLOUR, shownColour);
  swatches->SetChanged([this] { ColourChosen(); });
  // The size fields are given working.size here because Collect does not read the size. Only they
  // bring it into the record.
  sizeFields = std::make_unique<FontSizeFields>(
      *this, *grades,
      FontSizeFields::Ids{IDC_GRADE, IDC_GRADE_SPIN, IDC_CENTIMETRES, IDC_CENTIMETRES_SPIN},
      working.size, applying, [] {});
  sizeFields->TrackFocus(*grades);
  sizeFields->TrackFocus(*centimetres);
  Responses.AddNotify(IDC_TABS, platform::TCN_SELCHANGE, [this](const TMessage&) { TabChanged(); });
  Responses.AddCommand(IDC_RESET, [this] { Reset(); });
}

SetDefaultType::~SetDefaultType() = default;

void SetDefaultType::SetupWindow() {
  TDialog::SetupWindow();
  for (const char* caption : kTabCaptions) Tabs(*this).Add(caption);
  Tabs(*this).SetSel(0);
  lineStyles->FillStyles();
  for (int i = 0; i < GetChineseFontCount(); ++i) chineseFonts->AddString(GetChineseFontName(i));
  for (int i = 0; i < GetFontCount(); ++i) englishFonts->AddString(GetFontName(i));
  sizeFields->Fill();
  for (int i = 0; i < 8; ++i) {
    for (const char* entry : ListEntries(i)) lists[i]->Add(entry);
  }
  ResetUpDowns(*this, {IDC_LINE_WIDTH_SPIN, IDC_GRADE_SPIN, IDC_CENTIMETRES_SPIN, 542, 544, 546,
                       548, 561, 563, 565, 567, 569, 571});
  // Everything must be filled before this call, since Show selects rows by index in the font and
  // choice lists.
  Show();
  CenterWindow(this);
}

// Fills the controls that belong to a single tab, then leaves the shared line and colour controls
// to TabChanged. When the record has just been replaced, currentTab must be negative first, or
// TabChanged would collect the old line controls over the new values.
void SetDefaultType::Show() {
  chineseFonts->SetSelIndex(working.chineseFont);
  englishFonts->SetSelIndex(working.englishFont);
  sizeFields->Show();
  for (const auto& [id, field] : kLengths)
    SetDlgItemText(id, HundredthsText(working.*field).c_str());
  for (const auto& [id, field] : kIndents) SetDlgItemText(id, DecimalText(working.*field).c_str());
  for (int i = 0; i < 8; ++i) lists[i]->SetSelIndex(working.*kChoices[i]);
  for (const auto& [id, flag] : kFlags) {
    CheckDlgButton(id, working.*flag ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  }
  TabChanged();
}

void SetDefaultType::TabChanged() {
  // The page being left is collected while currentTab still names it. Going from tab 0 to tab 1,
  // the typed width must reach tableBorderWidth before the same field is refilled from
  // tableLineWidth.
  if (currentTab >= 0) Collect();
  currentTab = Tabs(*this).GetSel();
  ShowTab(currentTab);
  if (currentTab >= 0 && currentTab < kLineTabs) {
    const LineFields& line = kLines[currentTab];
    lineStyles->SelectStyle(working.*line.style);
    swatches->Show(static_cast<std::uint32_t>(working.*line.colour));
    SetDlgItemText(IDC_LINE_WIDTH, HundredthsText(working.*line.width).c_str());
  } else if (currentTab == kTextTab) {
    swatches->Show(static_cast<std::uint32_t>(working.textColor));
    textColour->SetColor(static_cast<std::uint32_t>(working.textColor));
  }
}

void SetDefaultType::ShowTab(int tab) { ShowTabPage(*this, kTabControls, tab); }

// Reads the line controls only on a line tab, because elsewhere they stand for no line. The other
// controls each serve one field and keep their contents while hidden, so they are read whatever
// the tab. A list without a selection leaves its field as it was.
void SetDefaultType::Collect() {
  if (currentTab >= 0 && currentTab < kLineTabs) {
    const LineFields& line = kLines[currentTab];
    working.*line.width = ReadHundredths(*this, IDC_LINE_WIDTH, kHundredthsFieldChars);
    if (lineStyles->GetSelIndex() >= 0) working.*line.style = lineStyles->GetSelIndex();
  }
  if (chineseFonts->GetSelIndex() >= 0) working.chineseFont = chineseFonts->GetSelIndex();
  if (englishFonts->GetSelIndex() >= 0) working.englishFont = englishFonts->GetSelIndex();
  for (const auto& [id, field] : kLengths) {
    working.*field = ReadHundredths(*this, id, kHundredthsFieldChars);
  }
  for (const auto& [id, field] : kIndents) {
    working.*field = static_cast<std::int32_t>(ReadInteger(*this, id, kIndentChars));
  }
  for (int i = 0; i < 8; ++i) {
    if (lists[i]->GetSelIndex() >= 0) working.*kChoices[i] = lists[i]->GetSelIndex();
  }
  for (const auto& [id, flag] : kFlags) {
    working.*flag = IsDlgButtonChecked(id) == platform::BF_CHECKED;
  }
}

// Stores the choice at once, since Collect does not read colours. On the text tab the sample is
// repainted as well; tabs beyond the first four ignore the call.
void SetDefaultType::ColourChosen() {
  if (currentTab >= 0 && currentTab < kLineTabs) {
    working.*kLines[currentTab].colour = static_cast<std::int32_t>(shownColour);
  } else if (currentTab == kTextTab) {
    working.textColor = static_cast<std::int32_t>(shownColour);
    textColour->SetColor(shownColour);
  }
}

// The fresh values replace the copy without any of the controls being collected into them.
void SetDefaultType::Reset() {
  working.Reset();
  // A negative tab makes TabChanged skip Collect, then take the current tab from the control
  // again, so the user stays on the same page.
  currentTab = -1;
  Show();
}

// Looks at the record and not at the controls, so a negative width typed on a line tab left
// earlier is found too. Zero is accepted everywhere.
bool SetDefaultType::Valid() const {
  for (const LineFields& line : kLines) {
    if (working.*line.width < 0) return false;
  }
  for (const auto& [id, field] : kLengths) {
    if (working.*field < 0) return false;
  }
  for (const auto& [id, field] : kIndents) {
    if (working.*field < 0) return false;
  }
  return working.size >= 0;
}

void SetDefaultType::CmOk() {
  // The order matters: a size still being edited is applied first, then the controls are
  // collected, and only then can the check see the final values. On refusal the dialog stays open
  // and the working copy keeps what was collected.
  sizeFields->ApplyPending();
  Collect();
  if (!Valid()) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  TDialog::CmOk();
}

bool RunSetDefaultType(platform::TWindow* parent, DefaultTextFormat* format) {
  SetDefaultType dialog(parent, *format);
  if (dialog.Execute() != platform::IDOK) return false;
  *format = dialog.GetFormat();
  return true;
}

// The print-option dialog: construction, set-up and the handlers of its choices.
#include "dialogs/ui/QELPrintOptionSelector.h"

#include <algorithm>
#include <climits>

#include "base/Big5View.h"
#include "base/ChineseNumber.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ChooseFileByFlag.h"
#include "base/ui/ComboBox.h"
#include "base/ui/UnconvertibleBoxText.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/ui/SpinFields.h"

namespace {

// Collects the print options on values, a copy of the caller's, and hands them back when CmOk
// accepts them. The constructor mixes in stored settings, SetupWindow shows the state, and the
// handlers from Connect change values at each click, while numbers and paths stay in their fields
// until CmOk reads them. CmOk checks the entries before taking them, settles the recipients file,
// then copies back and stores settings. Parity and the starting seal range are exceptions: they
// reach the caller even if the dialog is cancelled. The exchange variant takes four flags from the
// settings and fixes the page and copy controls.
enum { kPageNumber, kFileMark, kCopyMark, kOutput, kListPaper };

// Kept in the order of the enum above, since the same index picks the id here and the box in
// lists.
constexpr int kListIds[5] = {
    QELPrintOptionSelector::IDC_PAGE_NUMBER, QELPrintOptionSelector::IDC_FILE_MARK,
    QELPrintOptionSelector::IDC_COPY_MARK, QELPrintOptionSelector::IDC_OUTPUT,
    QELPrintOptionSelector::IDC_LIST_PAPER};

// The place in the table is the value stored in fileNameMark, so an entry inserted in the middle
// would shift the meaning of existing values; the same holds for the two tables below.
constexpr const char* kFileMarks[] = {"不加印", "加印檔名", "加印發文號三九碼",
                                      "加印外部檔名三九碼"};
constexpr const char* kCopyMarks[] = {"不加印",         "首頁加印正副本",      "首頁加印正本",
                                      "首頁加印副本",   "首頁加印正副抄本",    "首頁加印抄本",
                                      "加印抄本(單位)", "加印抄本、存卷(單位)"};
constexpr const char* kOutputs[] = {"印表機", "影像檔(單色)", "影像檔(彩色)", "文卷或交換檔"};

// The index is the parity value: 0 for all pages, 1 for odd and 2 for even.
constexpr int kParityIds[3] = {QELPrintOptionSelector::IDC_ALL_PAGES,
                               QELPrintOptionSelector::IDC_ODD, QELPrintOptionSelector::IDC_EVEN};
constexpr int kCopyModeIds[3] = {QELPrintOptionSelector::IDC_PRINCIPAL,
                                 QELPrintOptionSelector::IDC_PER_RECIPIENT,
                                 QELPrintOptionSelector::IDC_SEPARATE};
constexpr int kSealRangeIds[] = {
    QELPrintOptionSelector::IDC_SEAL_FIRST, QELPrintOptionSelector::IDC_SEAL_LAST,
    QELPrintOptionSelector::IDC_SEAL_FIRST_SPIN, QELPrintOptionSelector::IDC_SEAL_LAST_SPIN};
// Fixed by the exchange variant: they keep the caller's values.
constexpr int kExchangeFixedIds[] = {QELPrintOptionSelector::IDC_ALL_PAGES,
                                     QELPrintOptionSelector::IDC_ODD,
                                     QELPrintOptionSelector::IDC_EVEN,
                                     QELPrintOptionSelector::IDC_FIRST,
                                     QELPrintOptionSelector::IDC_LAST,
                                     QELPrintOptionSelector::IDC_COPIES,
                                     QELPrintOptionSelector::IDC_TRANSCRIPT_COUNT,
                                     QELPrintOptionSelector::IDC_WHOLE,
                                     QELPrintOptionSelector::IDC_THIS_PAGE,
                                     QELPrintOptionSelector::IDC_OUTPUT,
                                     QELPrintOptionSelector::IDC_PREVIEW};

constexpr const char* kSection = "ZVQEL";
// The exchange variant's flags and their settings keys.
constexpr const char* kPrintCopyKey = "OP_PRINT_COPY";
constexpr const char* kSealKey = "OP_SECURITY_BITMAP";
constexpr const char* kMultiNameKey = "OP_MULTI_NAME";
constexpr const char* kNoPrintKey = "OP_NO_PRINT";
constexpr const char* kNamePaperKey = "OP_NAMEPAPER";

/// A flag of the exchange variant: a missing key counts as on.
bool ExchangeFlag(const char* key) {
  bool flag = true;
  static_cast<void>(GetSettingBool(kSection, key, flag));
  return flag;
}

void FillFixed(ComboBox& box, const char* const* entries, int count, int selected) {
  for (int i = 0; i < count; ++i) box.Add(entries[i]);
  // A value outside the table selects nothing: with 4 entries 3 picks the last, while 4 or -1
  // gives -1.
  box.SetSelIndex(selected >= 0 && selected < count ? selected : -1);
}

}  // namespace

// The member caller is a reference, so the caller's Values must outlive the dialog, while values
// is the working copy. The current page is held to the page count: page 12 of 10 becomes 10.
QELPrintOptionSelector::QELPrintOptionSelector(platform::TWindow* parent, int pageCount,
                                               int currentPage, Values& caller,
                                               const char* formDirectories, bool sealImage,
                                               bool exchange)
    : TDialog(parent, exchange ? IDD_EXCHANGE_PRINT_OPTIONS : IDD_PRINT_OPTIONS),
      caller(caller),
      values(caller),
      pageCount(pageCount),
      currentPage(std::min(pageCount, currentPage)),
      formDirectories(formDirectories != nullptr ? formDirectories : ""),
      sealImage(sealImage),
      exchange(exchange) {
  bool twoPage = false;
  // Needs both a stored setting and its value true; a missing key leaves two-page printing off.
  twoPagePrint = GetSettingBool("PRINT", "Twopage_Print", twoPage) && twoPage;
  // The seal range starts as the whole print range. It is written to the caller as well, so it
  // stays there after Cancel.
  caller.sealFirst = values.sealFirst = caller.first;
  caller.sealLast = values.sealLast = caller.last;
  if (exchange) {
    // Here the stored settings replace the caller's four flags; WriteSettings saves them again
    // after OK.
    values.transcripts = ExchangeFlag(kPrintCopyKey);
    values.seal = ExchangeFlag(kSealKey);
    values.distributionList = ExchangeFlag(kMultiNameKey);
    values.noPaper = ExchangeFlag(kNoPrintKey);
  } else {
    // The distribution list starts switched off in the plain variant, whatever the caller passed.
    values.distributionList = false;
  }
  char title[kTitleSize];
  // A stored paper replaces the caller's one; without the key the caller's stays.
  if (GetSetting(kSection, kNamePaperKey, title, sizeof title)) values.listPaper = title;
  for (int i = 0; i < 5; ++i) lists[i] = new ComboBox(this, kListIds[i], kTitleSize);
  Connect();
}

void QELPrintOptionSelector::Connect() {
  for (std::int32_t parity = 0; parity < 3; ++parity)
    Responses.AddCommand(kParityIds[parity], [this, parity] { ChooseParity(parity); });
  for (std::int32_t mode = 0; mode < 3; ++mode)
    Responses.AddCommand(kCopyModeIds[mode], [this, mode] { ChooseCopyMode(mode); });
  Responses.AddCommand(IDC_WITH_FORM, [this] { values.combined = true; });
  Responses.AddCommand(IDC_ONTO_FORM, [this] { values.combined = false; });
  // Pairs each check box with a member pointer, so one handler serves ten flags. The seal and
  // recipients file boxes are connected apart because they also switch other controls.
  const std::pair<int, bool Values::*> flags[] = {{IDC_PAUSE, &Values::pause},
                                                  {IDC_LAST_FIRST, &Values::lastPageFirst},
                                                  {IDC_PREVIEW, &Values::preview},
                                                  {IDC_TRANSCRIPTS, &Values::transcripts},
                                                  {IDC_DISTRIBUTION, &Values::distributionList},
                                                  {IDC_NO_SIGNATURE, &Values::noSignatureBlock},
                                                  {IDC_BACKGROUND, &Values::background},
                                                  {IDC_AUTO_DISPATCH, &Values::autoDispatch},
                                                  {IDC_AUTO_PACK, &Values::autoPack},
                                                  {IDC_ATTACHMENTS, &Values::attachments}};
  // The captures copy id and member by name because the array dies with Connect and a lambda
  // cannot capture structured bindings directly before C++20.
  for (const auto& [id, member] : flags)
    Responses.AddCommand(id, [this, id = id, member = member] { ToggleFlag(id, values.*member); });
  Responses.AddCommand(IDC_SEAL, [this] {
    ToggleFlag(IDC_SEAL, values.seal);
    EnableSealRange(values.seal);
  });
  Responses.AddCommand(IDC_RECIPIENTS_FILE, [this] {
    ToggleFlag(IDC_RECIPIENTS_FILE, values.recipientsFile);
    EnableRecipientsPath(values.recipientsFile);
  });
  const std::pair<int, std::int32_t Values::*> selections[] = {
      {kPageNumber, &Values::pageNumberStyle},
      {kFileMark, &Values::fileNameMark},
      {kCopyMark, &Values::copyMark},
      {kOutput, &Values::outputType}};
  for (const auto& [list, member] : selections) {
    Responses.AddNotify(kListIds[list], platform::CBN_SELCHANGE,
                        [this, list = list, member = member](const platform::TMessage&) {
                          values.*member = lists[list]->GetSelIndex();
                        });
  }
  for (const int id : {IDC_FIRST_SPIN, IDC_LAST_SPIN, IDC_SEAL_FIRST_SPIN, IDC_SEAL_LAST_SPIN})
    AttachUpDown(*this, id, [this, id](int delta) { StepPages(id, delta); });
  AttachIntegerSpin(*this, IDC_COPIES_SPIN, IDC_COPIES, 1);
  AttachIntegerSpin(*this, IDC_START_SPIN, IDC_START_NUMBER, 1);
  AttachIntegerSpin(*this, IDC_TRANSCRIPT_SPIN, IDC_TRANSCRIPT_COUNT, 1);
  Responses.AddCommand(IDC_WHOLE, [this] { PrintAtOnce(1, pageCount); });
  Responses.AddCommand(IDC_THIS_PAGE, [this] { PrintAtOnce(currentPage, currentPage); });
  Responses.AddCommand(IDC_RECIPIENTS_BROWSE, [this] { BrowseRecipientsFile(); });
}

void QELPrintOptionSelector::SetupWindow() {
  TDialog::SetupWindow();
  const std::pair<int, std::int32_t> numbers[] = {{IDC_FIRST, values.first},
                                                  {IDC_LAST, values.last},
                                                  {IDC_SEAL_FIRST, values.sealFirst},
                                                  {IDC_SEAL_LAST, values.sealLast},
                                                  {IDC_START_NUMBER, values.startPageNumber},
                                                  {IDC_COPIES, values.copies}};
  for (const auto& [id, number] : numbers) SetDlgItemText(id, DecimalText(number).c_str());
  // With two-page printing the field shows 1 and is disabled, so CmOk reads 1 whatever the
  // caller's count was.
  SetDlgItemText(IDC_TRANSCRIPT_COUNT,
                 twoPagePrint ? "1" : DecimalText(values.transcriptCount).c_str());
  if (twoPagePrint) GetDlgItem(IDC_TRANSCRIPT_COUNT)->EnableWindow(false);
  ResetUpDowns(*this, {IDC_FIRST_SPIN, IDC_LAST_SPIN, IDC_COPIES_SPIN, IDC_START_SPIN,
                       IDC_TRANSCRIPT_SPIN, IDC_SEAL_FIRST_SPIN, IDC_SEAL_LAST_SPIN});
  FillLists();
  ShowChoices();
  if (exchange) DisableForExchange();
  CenterWindow(this);
}

void QELPrintOptionSelector::FillLists() {
  for (int style = 0; style < PageNumberStyleCount; ++style)
    lists[kPageNumber]->Add(PageNumberStyleName(style));
  const int styles = PageNumberStyleCount;
  // A style outside the list shows no selection, and values keeps the number unless the clerk
  // picks one.
  lists[kPageNumber]->SetSelIndex(
      values.pageNumberStyle >= 0 && values.pageNumberStyle < styles ? values.pageNumberStyle : -1);
  FillFixed(*lists[kFileMark], kFileMarks, 4, values.fileNameMark);
  FillFixed(*lists[kCopyMark], kCopyMarks, 8, values.copyMark);
  FillFixed(*lists[kOutput], kOutputs, 4, values.outputType);
  StringList forms;
  forms.SetAddMode(StringList::ADD_SORTED);
  ListDocumentTitles(formDirectories.c_str(), "*.qrn", forms, false, &unconvertibleForms);
  lists[kListPaper]->Fill(forms, values.listPaper.c_str());
  // Written after Fill so that a paper missing from the forms still shows by its title.
  lists[kListPaper]->SetWindowText(values.listPaper.c_str());
}

void QELPrintOptionSelector::ShowChoices() {
  // A parity outside 0 to 2 would index past kParityIds, so then no button is checked; the copy
  // mode below is guarded alike.
  if (values.parity >= 0 && values.parity < 3)
    CheckDlgButton(kParityIds[values.parity], platform::BF_CHECKED);
  if (values.copyMode >= 0 && values.copyMode < 3)
    CheckDlgButton(kCopyModeIds[values.copyMode], platform::BF_CHECKED);
  // Cleared before it is shown: copy mode 0 and the exchange variant have no recipients file.
  if (values.copyMode == 0 || exchange) values.recipientsFile = false;
  if (values.recipientsFile) {
    CheckDlgButton(IDC_RECIPIENTS_FILE, platform::BF_CHECKED);
    SetDlgItemText(IDC_RECIPIENTS_PATH, values.recipientsPath.c_str());
  }
  if (values.copyMode == 0 || exchange) {
    GetDlgItem(IDC_RECIPIENTS_FILE)->EnableWindow(false);
    EnableRecipientsPath(false);
  }
  CheckDlgButton(values.combined ? IDC_WITH_FORM : IDC_ONTO_FORM, platform::BF_CHECKED);
  const std::pair<int, bool> checks[] = {{IDC_PAUSE, values.pause},
                                         {IDC_LAST_FIRST, values.lastPageFirst},
                                         {IDC_PREVIEW, values.preview},
                                         {IDC_TRANSCRIPTS, values.transcripts},
                                         {IDC_DISTRIBUTION, values.distributionList},
                                         {IDC_NO_SIGNATURE, values.noSignatureBlock},
                                         {IDC_SEAL, values.seal},
                                         {IDC_BACKGROUND, values.background},
                                         {IDC_AUTO_DISPATCH, values.autoDispatch},
                                         {IDC_AUTO_PACK, values.autoPack},
                                         {IDC_ATTACHMENTS, values.attachments}};
  for (const auto& [id, on] : checks)
    CheckDlgButton(id, on ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  // The range needs both the flag and a seal image. Without an image the check box is disabled
  // too, yet values.seal keeps its value.
  EnableSealRange(values.seal && sealImage);
  if (!sealImage) GetDlgItem(IDC_SEAL)->EnableWindow(false);
  const int used = exchange ? IDC_NO_PAPER : IDC_EXCHANGE_CLASS;
  const int unused = exchange ? IDC_EXCHANGE_CLASS : IDC_NO_PAPER;
  // The other variant's control may be absent from the dialog, so the pointer is tested first.
  if (platform::TWindow* control = GetDlgItem(unused)) {
    control->Show(platform::SW_HIDE);
    control->EnableWindow(false);
  }
  CheckDlgButton(used, (exchange ? values.noPaper : values.exchangeClass) ? platform::BF_CHECKED
                                                                          : platform::BF_UNCHECKED);
}

// Disabling leaves the texts in place, so CmOk still reads the page range and copies that
// SetupWindow wrote from the caller's values.
void QELPrintOptionSelector::DisableForExchange() {
  for (const int id : kExchangeFixedIds) GetDlgItem(id)->EnableWindow(false);
}

void QELPrintOptionSelector::ChooseParity(std::int32_t parity) {
  for (int i = 0; i < 3; ++i)
    CheckDlgButton(kParityIds[i], i == parity ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  // The parity goes to the caller at once, before any OK, and so remains after Cancel.
  values.parity = caller.parity = parity;
}

void QELPrintOptionSelector::ChooseCopyMode(std::int32_t mode) {
  for (int i = 0; i < 3; ++i)
    CheckDlgButton(kCopyModeIds[i], i == mode ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  values.copyMode = mode;
  const bool recipients = mode != 0;
  // Back in mode 0 the recipients file is switched off. Choosing mode 1 or 2 later enables its box
  // again but leaves it unchecked.
  if (!recipients) {
    CheckDlgButton(IDC_RECIPIENTS_FILE, platform::BF_UNCHECKED);
    values.recipientsFile = false;
  }
  GetDlgItem(IDC_RECIPIENTS_FILE)->EnableWindow(recipients);
  EnableRecipientsPath(recipients);
}

void QELPrintOptionSelector::ToggleFlag(int id, bool& flag) {
  flag = !flag;
  CheckDlgButton(id, flag ? platform::BF_CHECKED : platform::BF_UNCHECKED);
}

void QELPrintOptionSelector::EnableSealRange(bool enable) {
  for (const int id : kSealRangeIds) GetDlgItem(id)->EnableWindow(enable);
}

void QELPrintOptionSelector::EnableRecipientsPath(bool enable) {
  GetDlgItem(IDC_RECIPIENTS_PATH)->EnableWindow(enable);
  GetDlgItem(IDC_RECIPIENTS_BROWSE)->EnableWindow(enable);
}

int QELPrintOptionSelector::ReadNumber(int id) const {
  const long number = ReadInteger(*this, id, kTitleSize - 1);
  // A number beyond the int range stops at its limit instead of changing in the cast: where long
  // has 64 bits, 3000000000 becomes 2147483647.
  return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

PrintPages QELPrintOptionSelector::ReadPages() const {
  return {ReadNumber(IDC_FIRST), ReadNumber(IDC_LAST), ReadNumber(IDC_SEAL_FIRST),
          ReadNumber(IDC_SEAL_LAST)};
}

// Starts from the numbers now in the fields, including typed ones, and passes the whole set to the
// clamp so it can move related pages along.
void QELPrintOptionSelector::StepPages(int id, int delta) {
  PrintPages pages = ReadPages();
  // The up-down reports -1 for its upper arrow: the number moves the other way.
  const auto step = [delta](int& number) {
    // With delta -1 page 3 becomes 3 - (-1) = 4, and with delta 1 it becomes 2; the clamp for the
    // page limits follows in the switch.
    number = static_cast<int>(std::clamp<long>(long{number} - delta, INT_MIN, INT_MAX));
  };
  switch (id) {
    case IDC_FIRST_SPIN:
      step(pages.first);
      ClampFirstPage(pages, pageCount);
      break;
    case IDC_LAST_SPIN:
      step(pages.last);
      ClampLastPage(pages, pageCount);
      break;
    case IDC_SEAL_FIRST_SPIN:
      step(pages.sealFirst);
      ClampSealFirstPage(pages);
      break;
    default:
      step(pages.sealLast);
      ClampSealLastPage(pages);
      break;
  }
  // The stepped field, and the seal range that a step of the print range moves.
  const bool rangeStep = id == IDC_FIRST_SPIN || id == IDC_LAST_SPIN;
  if (id == IDC_FIRST_SPIN) SetDlgItemText(IDC_FIRST, DecimalText(pages.first).c_str());
  if (id == IDC_LAST_SPIN) SetDlgItemText(IDC_LAST, DecimalText(pages.last).c_str());
  // Stepping the first or last print page rewrites both seal fields, while a seal step rewrites
  // just its own.
  if (rangeStep || id == IDC_SEAL_FIRST_SPIN)
    SetDlgItemText(IDC_SEAL_FIRST, DecimalText(pages.sealFirst).c_str());
  if (rangeStep || id == IDC_SEAL_LAST_SPIN)
    SetDlgItemText(IDC_SEAL_LAST, DecimalText(pages.sealLast).c_str());
}

// CmOk reads the pages from the fields, so the range is written there first: the whole of 10 pages
// is 1 to 10. If CmOk refuses, the dialog stays open with this range and parity 0.
void QELPrintOptionSelector::PrintAtOnce(int first, int last) {
  SetDlgItemText(IDC_FIRST, DecimalText(first).c_str());
  SetDlgItemText(IDC_LAST, DecimalText(last).c_str());
  ChooseParity(0);
  CmOk();
}

void QELPrintOptionSelector::BrowseRecipientsFile() {
  char directory[PathSize] = "";
  char name[PathSize] = "";
  const std::string typed = Big5Cut(GetDlgItemText(IDC_RECIPIENTS_PATH).c_str(), kTitleSize - 1);
  // A path already in the field makes the chooser start from its directory and name; an empty
  // field leaves both blank.
  if (!typed.empty()) {
    char fileName[PathSize];
    DepartPathFilename(typed.c_str(), directory, fileName);
    DepartFilenameAppendix(fileName, name, nullptr);
  }
  if (!ChooseFileByFlag(this, name, directory, "受文單位文字檔 (*.txt)",
                        "受文單位文字檔(*.txt)|*.txt"))
    return;
  char path[PathSize];
  if (!JoinPath(directory, RecipientsFileName(name).c_str(), path)) return;
  // An existing file is only replaced when the print writes it; Cancel keeps the old path.
  if (FileExists(path) && !AskReplace(path)) return;
  // Remembered so that MayWriteRecipientsFile need not ask about the same path again at OK.
  agreedRecipientsPath = path;
  SetDlgItemText(IDC_RECIPIENTS_PATH, path);
}

// Each refusal returns before CopyBack and WriteSettings, leaving the dialog open and neither the
// caller's values nor the settings changed by this OK.
void QELPrintOptionSelector::CmOk() {
  PrintPages pages = ReadPages();
  const int copies = ReadNumber(IDC_COPIES);
  const int start = ReadNumber(IDC_START_NUMBER);
  // With transcripts unchecked the count is 1, so a wrong number in that field cannot make the
  // check fail.
  const int transcripts = values.transcripts ? ReadNumber(IDC_TRANSCRIPT_COUNT) : 1;
  if (!PrintEntriesValid(pages, pageCount, copies, transcripts)) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  NarrowSealRange(pages);
  const std::string listPaper = Big5Cut(lists[kListPaper]->GetWindowText().c_str(), kTitleSize - 1);
  // The list needs a paper to be laid out on, so an empty title is refused while the flag is set;
  // without the flag an empty one passes.
  if (values.distributionList && listPaper.empty()) {
    WarningBox("請指定列印分文名單時，所使用的公文用紙");
    return;
  }
  // The paper is kept in the settings whether or not the list is printed.
  if (RefuseUnconvertibleBoxText(*this, unconvertibleForms, {IDC_LIST_PAPER})) return;
  values.first = pages.first;
  values.last = pages.last;
  values.copies = copies;
  values.startPageNumber = start;
  values.transcriptCount = transcripts;
  // Without a seal both ends become -1, whatever the fields hold.
  values.sealFirst = values.seal ? pages.sealFirst : -1;
  values.sealLast = values.seal ? pages.sealLast : -1;
  values.listPaper = listPaper;
  // Must come before MayWriteRecipientsFile, which asks about the path this call settles.
  TakeRecipientsFile();
  if (!MayWriteRecipientsFile()) return;
  if (exchange) {
    values.noPaper = IsDlgButtonChecked(IDC_NO_PAPER) == platform::BF_CHECKED;
  } else {
    values.exchangeClass = IsDlgButtonChecked(IDC_EXCHANGE_CLASS) == platform::BF_CHECKED;
  }
  CopyBack();
  WriteSettings();
  // The runner's answer rests on this flag, set after the checks have passed.
  accepted = true;
  TDialog::CmOk();
}

void QELPrintOptionSelector::TakeRecipientsFile() {
  const std::string typed = Big5Cut(GetDlgItemText(IDC_RECIPIENTS_PATH).c_str(), kPathSize - 1);
  // A checked box with an empty path counts as no recipients file, and no warning is shown.
  values.recipientsFile = !exchange && values.recipientsFile && !typed.empty();
  values.recipientsPath.clear();
  if (!values.recipientsFile) return;
  char directory[PathSize];
  char name[PathSize];
  // Splitting shows whether a directory was typed: list.txt has none and is joined to the
  // temporary directory, while a path with a directory is kept as typed.
  DepartPathFilename(typed.c_str(), directory, name);
  char path[PathSize];
  // A bare name goes to the temporary directory, never the current one.
  if (directory[0] == '\0' && JoinPath(TempDirectoryInUse().c_str(), name, path)) {
    values.recipientsPath = path;
  } else {
    values.recipientsPath = typed;
  }
}

// The print writes the recipients file at its end. A file there already is asked about now, by
// its name, unless the clerk agreed to replace it when picking it with 瀏覽.
bool QELPrintOptionSelector::MayWriteRecipientsFile() const {
  return !values.recipientsFile || MayReplace(values.recipientsPath, agreedRecipientsPath);
}

void QELPrintOptionSelector::CopyBack() {
  const std::int32_t parity = caller.parity;  // written when it was chosen
  caller = values;
  caller.parity = parity;
}

void QELPrintOptionSelector::WriteSettings() const {
  // The constructor reads these four keys in the exchange variant, so its choices return next
  // time; the plain variant leaves them alone.
  if (exchange) {
    static_cast<void>(SetSettingBool(kSection, kPrintCopyKey, values.transcripts));
    static_cast<void>(SetSettingBool(kSection, kSealKey, values.seal));
    static_cast<void>(SetSettingBool(kSection, kMultiNameKey, values.distributionList));
    static_cast<void>(SetSettingBool(kSection, kNoPrintKey, values.noPaper));
  }
  // An empty title is not stored, so the paper saved earlier remains.
  if (!values.listPaper.empty())
    static_cast<void>(SetSetting(kSection, kNamePaperKey, values.listPaper.c_str()));
}

bool RunQELPrintOptionSelector(platform::TWindow* parent, int pageCount, int currentPage,
                               QELPrintOptionSelector::Values& values, const char* formDirectories,
                               bool sealImage, bool exchange) {
  QELPrintOptionSelector dialog(parent, pageCount, currentPage, values, formDirectories, sealImage,
                                exchange);
  static_cast<void>(dialog.Execute());
  return dialog.IsAccepted();
}

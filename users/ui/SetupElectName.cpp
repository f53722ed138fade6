// The signature setup dialog and its runner.
#include "users/ui/SetupElectName.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "render/ui/CreateImageFromFile.h"
#include "users/SignatureSettings.h"
#include "users/ui/Elect_Stamp_Shower.h"
#include "users/ui/ElectricDataManager.h"
#include "users/ui/FontShower.h"

namespace {

constexpr char kCommon[] = "COMMON";
constexpr char kBitmapFilePath[] = "BitmapFilePath";
constexpr char kBitmapFileIndex[] = "BitmapFileIndex";
/// Bytes of an offset field read.
constexpr int kOffsetChars = 19;
// Offsets are counted in hundredths, so the spin buttons move between -100.00 and 200.00. Both
// limits fit the 16-bit fields of the settings.
constexpr std::int32_t kLowestOffset = -10000;
constexpr std::int32_t kHighestOffset = 20000;

std::string OffsetText(std::int32_t value) {
  char text[32];
  return FormatHundredths(value, text);
}

std::int32_t ReadOffset(const platform::TWindow& dialog, int editId) {
  char text[kOffsetChars + 1] = {};
  dialog.GetDlgItemText(editId, text, sizeof text);
  return ParseHundredths(text);
}

}  // namespace

// Fonts are copied and the images only pointed to, so the caller's settings must outlive the
// dialog. They are not written before CmOk.
SetupElectName::SetupElectName(platform::TWindow* parent, SignatureSettings& settings)
    : TDialog(parent, IDD_SETUP_ELECT_NAME),
      settings(settings),
      chineseFont(settings.chineseFont),
      englishFont(settings.englishFont),
      seal(settings.seal.get()),
      straddle(settings.straddle.get()) {
  sample = new FontShower(this, IDC_SAMPLE, chineseFont, englishFont, settings.text);
  sealPreview = new Elect_Stamp_Shower(this, IDC_SEAL_PREVIEW, seal);
  straddlePreview = new Elect_Stamp_Shower(this, IDC_STRADDLE_PREVIEW, straddle);
  new EditBox(this, IDC_TEXT, SignatureSettings::kTextSize);
  new ComboBox(this, IDC_CHINESE_FONT, 0);
  new ComboBox(this, IDC_ENGLISH_FONT, 0);
  new EditBox(this, IDC_LEFT_OFFSET, kOffsetChars + 1);
  new EditBox(this, IDC_RIGHT_OFFSET, kOffsetChars + 1);
  AttachUpDown(*this, IDC_LEFT_SPIN, [this](int delta) { StepOffset(IDC_LEFT_OFFSET, delta); });
  AttachUpDown(*this, IDC_RIGHT_SPIN, [this](int delta) { StepOffset(IDC_RIGHT_OFFSET, delta); });
  Responses.AddNotify(IDC_CHINESE_FONT, platform::CBN_SELCHANGE, [this](const platform::TMessage&) {
    const int chosen = static_cast<ComboBox*>(GetDlgItem(IDC_CHINESE_FONT))->GetSelIndex();
    // Updates the working font and the sample together; the caller's font changes only with OK.
    if (chosen >= 0) sample->SetChineseFont(chineseFont = chosen);
  });
  Responses.AddNotify(IDC_ENGLISH_FONT, platform::CBN_SELCHANGE, [this](const platform::TMessage&) {
    const int chosen = static_cast<ComboBox*>(GetDlgItem(IDC_ENGLISH_FONT))->GetSelIndex();
    if (chosen >= 0) sample->SetEnglishFont(englishFont = chosen);
  });
  Responses.AddNotify(IDC_TEXT, platform::EN_CHANGE, [this](const platform::TMessage&) {
    // Cut to the same length as in CmOk, so the sample shows the text that OK would store.
    sample->SetText(
        Big5Cut(GetDlgItemText(IDC_TEXT).c_str(), SignatureSettings::kTextSize - 1).c_str());
  });
  Responses.AddCommand(IDC_SEAL, [this] { ChooseImage(Which::Seal); });
  Responses.AddCommand(IDC_STRADDLE, [this] { ChooseImage(Which::Straddle); });
  Responses.AddCommand(IDC_CLEAR, [this] { ClearImages(); });
  Responses.AddCommand(IDC_USAGE_LOG, [this] { RunElectricDataManager(this); });
}

SetupElectName::~SetupElectName() = default;

void SetupElectName::SetupWindow() {
  TDialog::SetupWindow();
  FillFontLists();
  SetDlgItemText(IDC_TEXT, settings.text);
  SetDlgItemText(IDC_LEFT_OFFSET, OffsetText(settings.leftOffset).c_str());
  SetDlgItemText(IDC_RIGHT_OFFSET, OffsetText(settings.rightOffset).c_str());
  ResetUpDown(*this, IDC_LEFT_SPIN);
  ResetUpDown(*this, IDC_RIGHT_SPIN);
  GetDlgItem(IDC_USAGE_LOG)->EnableWindow(true);
  CenterWindow(this);
}

void SetupElectName::FillFontLists() {
  auto* chinese = static_cast<ComboBox*>(GetDlgItem(IDC_CHINESE_FONT));
  // Added in index order, so the item position is the font's index; the selection handlers take it
  // as such.
  for (int i = 0; i < GetChineseFontCount(); ++i) chinese->AddString(GetChineseFontName(i));
  chinese->SetSelIndex(chineseFont);
  auto* english = static_cast<ComboBox*>(GetDlgItem(IDC_ENGLISH_FONT));
  for (int i = 0; i < GetFontCount(); ++i) english->AddString(GetFontName(i));
  english->SetSelIndex(englishFont);
}

// Starts the file choice in the directory and format used last, and shows the new image in its
// preview. When no image comes back, the previous one and the remembered directory both stay.
void SetupElectName::ChooseImage(Which which) {
  char directory[PathSize] = "";
  GetSetting(kCommon, kBitmapFilePath, directory, sizeof directory);
  std::int16_t stored = 0;
  GetSettingInt(kCommon, kBitmapFileIndex, stored);
  // The setting is 16 bits wide while the chooser works on an int, so the value passes through a
  // copy and is narrowed again when stored.
  int formatIndex = stored;
  // Drops any earlier error, so that ShowError below reports only what this load left behind.
  ClearError();
  std::unique_ptr<ImageData> image = CreateImageFromFile(this, directory, formatIndex);
  ShowError();
  if (!image) return;
  static_cast<void>(SetSetting(kCommon, kBitmapFilePath, directory));
  static_cast<void>(
      SetSettingInt(kCommon, kBitmapFileIndex, static_cast<std::int16_t>(formatIndex)));
  // A previous choice of this dialog goes; the caller's image stays the caller's.
  std::unique_ptr<ImageData>& owned = which == Which::Seal ? chosenSeal : chosenStraddle;
  owned = std::move(image);
  if (which == Which::Seal) {
    seal = owned.get();
    sealPreview->SetImage(seal);
  } else {
    straddle = owned.get();
    straddlePreview->SetImage(straddle);
  }
}

// The previews and working pointers let go of the images before the owned ones are destroyed. The
// caller's images survive until OK, where the null pointers tell CmOk to remove them.
void SetupElectName::ClearImages() {
  sealPreview->SetImage(nullptr);
  straddlePreview->SetImage(nullptr);
  seal = nullptr;
  straddle = nullptr;
  chosenSeal.reset();
  chosenStraddle.reset();
}

// The delta is subtracted, so a negative one raises the offset: 1.50 is read as 150, and a delta
// of -25 gives 175, shown as 1.75. At 199.90 the same step would give 20015 and is held at 20000.
void SetupElectName::StepOffset(int editId, int delta) {
  const std::int32_t value =
      std::clamp(ReadOffset(*this, editId) - delta, kLowestOffset, kHighestOffset);
  SetDlgItemText(editId, OffsetText(value).c_str());
}

void SetupElectName::CmOk() {
  settings.chineseFont = chineseFont;
  settings.englishFont = englishFont;
  // The pointers differ only if an image was chosen or cleared. A chosen one changes owner here;
  // after a clear chosenSeal is empty, so the caller's image is removed. If they are equal nothing
  // may be moved, as the empty chosenSeal would wipe an image the user kept.
  if (seal != settings.seal.get()) settings.seal = std::move(chosenSeal);
  if (straddle != settings.straddle.get()) settings.straddle = std::move(chosenStraddle);
  const std::string text =
      Big5Cut(GetDlgItemText(IDC_TEXT).c_str(), SignatureSettings::kTextSize - 1);
  // The cut leaves at most kTextSize - 1 bytes, so the text and its zero, copied by the + 1, fit
  // the array.
  std::memcpy(settings.text, text.c_str(), text.size() + 1);
  settings.leftOffset = static_cast<std::int16_t>(ReadOffset(*this, IDC_LEFT_OFFSET));
  settings.rightOffset = static_cast<std::int16_t>(ReadOffset(*this, IDC_RIGHT_OFFSET));
  TDialog::CmOk();
}

// On any result but OK the settings keep their former fonts, images, text and offsets, and images
// chosen in the dialog are destroyed with it.
bool RunSetupElectName(platform::TWindow* parent, SignatureSettings& settings) {
  SetupElectName dialog(parent, settings);
  return dialog.Execute() == platform::IDOK;
}

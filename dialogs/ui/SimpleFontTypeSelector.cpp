// The font face dialog and its runner.
#include "dialogs/ui/SimpleFontTypeSelector.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"
#include "dialogs/Compression.h"
#include "dialogs/ui/FontTypeShower.h"
#include "render/FontTables.h"

// Lets the user pick a Chinese and an English font from two lists, with a sample that follows the
// choice. Each list is filled in the order of its font table, so a line's index is the font index
// itself. Selecting a line updates the stored index, the name field and the sample together, and
// the runner reads the stored indexes after OK.
SimpleFontTypeSelector::SimpleFontTypeSelector(platform::TWindow* parent, int chineseFont,
                                               int englishFont)
    : TDialog(parent, IDD_SIMPLE_FONT_TYPE),
      chineseFont(chineseFont),
      englishFont(englishFont),
      chineseFonts(new ListBox(this, IDC_CHINESE_FONTS)),
      englishFonts(new ListBox(this, IDC_ENGLISH_FONTS)),
      sample(new FontTypeShower(this, IDC_SAMPLE, chineseFont, englishFont, kSampleSize, 0, 0,
                                kUncompressed)) {
  Responses.AddNotify(IDC_CHINESE_FONTS, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakeChinese(); });
  Responses.AddNotify(IDC_ENGLISH_FONTS, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakeEnglish(); });
  // The line is taken before closing, so the result holds the font that was double-clicked.
  Responses.AddNotify(IDC_CHINESE_FONTS, platform::LBN_DBLCLK, [this](const platform::TMessage&) {
    TakeChinese();
    CmOk();
  });
  Responses.AddNotify(IDC_ENGLISH_FONTS, platform::LBN_DBLCLK, [this](const platform::TMessage&) {
    TakeEnglish();
    CmOk();
  });
}

void SimpleFontTypeSelector::SetupWindow() {
  TDialog::SetupWindow();
  for (int i = 0; i < GetChineseFontCount(); ++i) chineseFonts->AddString(GetChineseFontName(i));
  for (int i = 0; i < GetFontCount(); ++i) englishFonts->AddString(GetFontName(i));
  // An index outside its table marks nothing, and its name is "".
  const bool chineseKnown = chineseFont >= 0 && chineseFont < GetChineseFontCount();
  const bool englishKnown = englishFont >= 0 && englishFont < GetFontCount();
  // Passing -1 marks no line. The stored index itself is not changed, so an unknown font is handed
  // back as it came unless the user picks another.
  chineseFonts->SetCaretIndex(chineseKnown ? chineseFont : -1);
  englishFonts->SetCaretIndex(englishKnown ? englishFont : -1);
  SetDlgItemText(IDC_CHINESE_NAME, GetChineseFontName(chineseFont));
  SetDlgItemText(IDC_ENGLISH_NAME, GetFontName(englishFont));
  CenterWindow(this);
}

void SimpleFontTypeSelector::TakeChinese() {
  const int index = chineseFonts->GetSelIndex();
  // Without a selected line the previous font stays in force.
  if (index < 0) return;
  chineseFont = index;
  SetDlgItemText(IDC_CHINESE_NAME, GetChineseFontName(index));
  sample->SetChineseFont(index);
}

void SimpleFontTypeSelector::TakeEnglish() {
  const int index = englishFonts->GetSelIndex();
  if (index < 0) return;
  englishFont = index;
  SetDlgItemText(IDC_ENGLISH_NAME, GetFontName(index));
  sample->SetEnglishFont(index);
}

// The two indexes are both input and output: they are read before the dialog opens, so neither
// pointer may be null, and they are written only on OK.
bool RunSimpleFontTypeSelector(platform::TWindow* parent, int* chineseFont, int* englishFont) {
  SimpleFontTypeSelector dialog(parent, *chineseFont, *englishFont);
  if (dialog.Execute() != platform::IDOK) return false;
  *chineseFont = dialog.GetChineseFont();
  *englishFont = dialog.GetEnglishFont();
  return true;
}

// The Chinese and the English font of the text, chosen from the font tables with a sample.
#pragma once

#include "platform/ui/TDialog.h"

class FontTypeShower;
class ListBox;

class SimpleFontTypeSelector : public platform::TDialog {
 public:
  enum {
    IDD_SIMPLE_FONT_TYPE = 229,
    IDC_CHINESE_FONTS = 500,
    IDC_ENGLISH_FONTS = 501,
    IDC_SAMPLE = 508,
    IDC_ENGLISH_NAME = 515,
    IDC_CHINESE_NAME = 516,
  };
  /// The sample's format: 5 cm, plain, upright, uncompressed.
  static constexpr int kSampleSize = 500;

  SimpleFontTypeSelector(platform::TWindow* parent, int chineseFont, int englishFont);

  /// The working indexes: those given until the user picks a font.
  int GetChineseFont() const { return chineseFont; }
  int GetEnglishFont() const { return englishFont; }

  void SetupWindow() override;

 private:
  void TakeChinese();
  void TakeEnglish();

  int chineseFont;
  int englishFont;
  ListBox* chineseFonts;
  ListBox* englishFonts;
  FontTypeShower* sample;
};

/// True on OK, and then both indexes are written. An index outside its table marks no entry
/// and comes back unchanged unless the user picks one.
[[nodiscard]] bool RunSimpleFontTypeSelector(platform::TWindow* parent, int* chineseFont,
                                             int* englishFont);

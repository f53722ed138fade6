// The whole character format at once: Chinese and English font, size in grades or
// centimetres, compression, clockwise rotation, italic and bold, with a live sample. Enter
// applies the size field used last instead of closing the dialog.
#pragma once

#include <memory>

#include "platform/ui/TDialog.h"

class ComboBox;
class FontSizeFields;
class FontTypeShower;

class FontTypeSelector : public platform::TDialog {
 public:
  enum {
    IDD_FONT_TYPE = 230,
    IDC_CHINESE_FONTS = 500,
    IDC_ENGLISH_FONTS = 501,
    IDC_GRADE = 502,
    IDC_CENTIMETRES = 503,
    IDC_ROTATION = 505,
    IDC_BOLD = 506,
    IDC_SAMPLE = 508,
    IDC_GRADE_SPIN = 509,
    IDC_ROTATION_SPIN = 510,
    IDC_CENTIMETRES_SPIN = 511,
    IDC_OK = 512,
    IDC_COMPRESSION = 513,
    IDC_ITALIC = 514,
  };
  struct Format {
    int chineseFont = 0;
    int englishFont = 0;
    int size = 0;
    int compression = 100;
    int style = 0;
    int rotation = 0;
  };

  FontTypeSelector(platform::TWindow* parent, const Format& format);
  ~FontTypeSelector() override;

  /// The working values: those given (adjusted by set-up), changed by the user.
  const Format& GetFormat() const { return format; }

  void SetupWindow() override;
  /// Enter: applies the grade or centimetre field when one of them was used last.
  void CmOk() override;

 private:
  void ApplyRotation();
  void TakeCompression();
  void TakeRotationEntry();
  void StepRotation(int delta);
  void SetFieldText(int id, const char* text);
  void UpdateSample();

  Format format;
  int openedCompression;
  bool applying = false;
  ComboBox* chineseFonts;
  ComboBox* englishFonts;
  ComboBox* grades;
  ComboBox* compressions;
  ComboBox* rotations;
  FontTypeShower* sample;
  std::unique_ptr<FontSizeFields> sizeFields;
};

/// True on OK (button 512), and then all six values are written; on Cancel nothing is.
[[nodiscard]] bool RunFontTypeSelector(platform::TWindow* parent, int* chineseFont,
                                       int* englishFont, int* size, int* compression, int* style,
                                       int* rotation);

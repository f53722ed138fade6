// The print options of a form: copies, file-name mark, output type, preview and background
// printing.
#pragma once

#include <cstdint>

#include "platform/ui/TDialog.h"

class ComboBox;

class QRNPrintOptionSelector : public platform::TDialog {
 public:
  enum {
    IDD_QRN_PRINT_OPTIONS = 250,
    IDC_FILE_MARK = 500,
    IDC_COPIES = 501,
    IDC_COPIES_SPIN = 502,
    IDC_PREVIEW = 503,
    IDC_BACKGROUND = 504,
    IDC_OUTPUT = 505,
  };

  struct Values {
    std::int32_t copies = 1;
    std::int32_t fileNameMark = 0;  ///< 0 none, 1 the file name
    bool preview = false;
    std::int32_t outputType = 0;  ///< 0 printer, 1 and 2 image files
    bool background = false;
  };

  QRNPrintOptionSelector(platform::TWindow* parent, const Values& values);

  void SetupWindow() override;
  /// Refuses fewer than one copy; otherwise takes the copies.
  void CmOk() override;

  const Values& GetValues() const { return values; }

 private:
  ComboBox* fileMarks;
  ComboBox* outputs;
  Values values;
};

/// True on OK with at least one copy, and then the five values are written. The two last
/// addresses are the caller's and stay untouched.
[[nodiscard]] bool RunQRNPrintOptionSelector(platform::TWindow* parent, std::int32_t* copies,
                                             std::int32_t* fileNameMark, bool* preview,
                                             std::int32_t* outputType, bool* background,
                                             void* unused1, void* unused2);

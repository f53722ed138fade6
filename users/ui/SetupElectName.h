// The signature setup (dialog 245): the signature text with its two fonts and a sample, the
// seal and the straddle seal with their previews, the straddle seal's offsets at the two
// paper edges, and the usage log. Works on copies until OK.
#pragma once

#include <memory>

#include "platform/ui/TDialog.h"

class Elect_Stamp_Shower;
class FontShower;
class ImageData;
struct SignatureSettings;

class SetupElectName : public platform::TDialog {
 public:
  enum {
    IDD_SETUP_ELECT_NAME = 245,
    IDC_TEXT = 501,
    IDC_ENGLISH_FONT = 502,
    IDC_STRADDLE = 503,
    IDC_STRADDLE_PREVIEW = 504,
    IDC_SAMPLE = 505,
    IDC_CHINESE_FONT = 506,
    IDC_SEAL_PREVIEW = 507,
    IDC_SEAL = 508,
    IDC_CLEAR = 509,
    IDC_RIGHT_SPIN = 510,
    IDC_LEFT_SPIN = 511,
    IDC_RIGHT_OFFSET = 512,
    IDC_LEFT_OFFSET = 513,
    IDC_USAGE_LOG = 514,
  };

  SetupElectName(platform::TWindow* parent, SignatureSettings& settings);
  ~SetupElectName() override;

  void SetupWindow() override;
  /// Hands the working settings to the caller's and closes.
  void CmOk() override;

 private:
  enum class Which : bool { Seal, Straddle };
  void FillFontLists();
  void ChooseImage(Which which);
  void ClearImages();
  void StepOffset(int editId, int delta);

  SignatureSettings& settings;
  int chineseFont;
  int englishFont;
  /// The working images: the caller's, one chosen here (owned below) or none.
  ImageData* seal;
  ImageData* straddle;
  std::unique_ptr<ImageData> chosenSeal;
  std::unique_ptr<ImageData> chosenStraddle;
  FontShower* sample;
  Elect_Stamp_Shower* sealPreview;
  Elect_Stamp_Shower* straddlePreview;
};

/// Runs the dialog on the settings; true when it was closed with OK (the settings then hold
/// what it showed).
bool RunSetupElectName(platform::TWindow* parent, SignatureSettings& settings);

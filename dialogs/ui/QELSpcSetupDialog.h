// The less common options of the document view (dialog 243): guide lines, the typing box's
// colour, saving, exchange files, printing and dispatch, the outside text editor, and the
// phrase dictionaries taken from a server directory. The dialog itself keeps only the two
// server-dictionary settings, and only in mode 1.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/TDialog.h"

class QELSpcSetupDialog : public platform::TDialog {
 public:
  enum {
    IDD_SPECIAL_SETUP = 243,
    IDC_EDITOR_BROWSE = 505,
    IDC_COLOUR_SWATCH = 506,
    IDC_COLOUR = 507,
    IDC_TEXT_EDITOR = 509,
    IDC_SEND_TO_MAIL = 517,
    IDC_SERIAL11 = 519,
    IDC_SERVER_DICTIONARY_LABEL = 520,
    IDC_SERVER_DICTIONARY = 521,
    IDC_SERVER_DICTIONARY_PATH = 522,
    IDC_SERVER_GROUP = 523,
    IDC_SERVER_ADDRESS = 528,
    IDC_SERVER_PORT = 529,
    IDC_LAST_SERVER_CONTROL = 533,
  };
  /// Bytes of the text-editor path and the server directory, their zeros included.
  static constexpr int kPathSize = 256;
  /// The mode in which the server-dictionary options are shown and kept.
  static constexpr int kServerDictionaryMode = 1;

  /// The flags in the order of parameters 2 to 7 and 10 to 19, the colour and the editor.
  struct Values {
    char flags[16] = {};
    std::int32_t colour = 0;
    std::string textEditor;
  };
  /// What the caller tells the dialog without getting it back.
  struct Options {
    bool serial11Allowed = true;
    int serverDictionaryMode = 0;
    bool showServerGroup = false;
    std::string serverAddress, serverPort;
    char transferMethod = 0;
  };

  QELSpcSetupDialog(platform::TWindow* parent, const Values& values, const Options& options);

  const Values& GetValues() const { return values; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void ChooseTypingColour();
  void BrowseEditor();

  Values values;
  Options options;
};

/// True on OK: then the flags, the colour and the editor (256 bytes) hold the dialog's values
/// and the send mode is 0. `serial11Allowed` false and a missing send program clear and lock
/// their boxes. The server group (address, port, transfer method) is shown only when asked.
[[nodiscard]] bool RunQELSpcSetupDialog(
    platform::TWindow* parent, char* transYear, char* transNumber, char* savePaperData,
    char* imageBackground, char* drawLineSize0, char* textIndicate,
    std::int32_t* textIndicateColour, char* textEditor, char* useDefaultFilename,
    char* noVariableText, char* tempSaveImage, char* transReqQELInfo, char* skipReceiver,
    char* notPrintBracket, char* autoTrans, char* transToMail, char* electricTrans, char* serial11,
    bool serial11Allowed, int serverDictionaryMode, int* sendMode, bool showServerGroup,
    const char* serverAddress, const char* serverPort, char transferMethod);

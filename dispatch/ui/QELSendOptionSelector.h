// The options of a dispatch through the transmission pre-processor: which data are handed
// over, how the body is output, the transfer way and its temporary directory, and the print
// options of the body's portable rendering. The data kinds, the transfer way and the
// directory are kept in the settings file.
#pragma once

#include <cstdint>
#include <string>

#include "dispatch/SendOptions.h"
#include "platform/ui/TDialog.h"

class QELSendOptionSelector : public platform::TDialog {
 public:
  enum {
    IDD_SEND_OPTION = 262,
    IDC_ORIGINAL = 500,
    IDC_EXCHANGE_FILE = 501,
    IDC_TEXT = 502,
    IDC_PORTABLE_BODY = 503,
    IDC_PORTABLE_ATTACHMENTS = 504,
    IDC_START_PAGE = 505,
    IDC_COPY_MARK = 506,
    IDC_FILE_MARK = 507,
    IDC_PAGE_NUMBER = 508,
    IDC_PER_RECIPIENT = 509,
    IDC_MULTI_ADDRESS = 510,
    IDC_ONE_ORIGINAL = 511,
    IDC_START_STEP = 513,
    IDC_DIRECTORY = 514,
    IDC_SEAL = 515,
    IDC_TRANSFER = 518
  };

  /// Works on copies; OK hands them back, writes the settings and sets `accepted`.
  QELSendOptionSelector(platform::TWindow* parent, SendOptions& options, bool sealAllowed,
                        std::int32_t& dataKinds, std::int32_t& transferWay, std::string& directory,
                        bool& accepted);

  void SetupWindow() override;
  void CmOk() override;

 private:
  void FillLists();
  void ShowChoices();
  void PrintOptionsEnable();
  void StepStartPage(int delta);

  SendOptions& callerOptions_;
  SendOptions options_;
  bool sealAllowed_;
  std::int32_t& callerKinds_;
  std::int32_t& callerTransfer_;
  std::string& callerDirectory_;
  bool& accepted_;
  std::int32_t kinds_ = kSendExchangeFile;
  std::int32_t transfer_ = 0;
};

/// Runs the dialog; true, with every output written, on OK.
[[nodiscard]] bool RunQELSendOptionSelector(platform::TWindow* parent, SendOptions& options,
                                            bool sealAllowed, std::int32_t& dataKinds,
                                            std::int32_t& transferWay, std::string& directory);

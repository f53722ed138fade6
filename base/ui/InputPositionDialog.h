// The position dialog: a message, then the distances from the left and top edges in
// centimetres, each with an up-down.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/TDialog.h"

class InputPositionDialog : public platform::TDialog {
 public:
  enum {
    IDD_POSITION_ONE_LINE = 101,
    IDD_POSITION_TWO_LINES = 102,
    IDC_Y_LABEL = 500,
    IDC_MESSAGE = 501,
    IDC_X_LABEL = 502,
    IDC_Y_SPIN = 503,
    IDC_Y = 504,
    IDC_X_SPIN = 505,
    IDC_X = 506
  };

  /// x and y in 0.1 mm; texts Big5 (null labels take the usual ones, a null caption keeps
  /// the resource's). The resource has room for two lines when the message holds a line feed.
  InputPositionDialog(platform::TWindow* parent, std::int32_t x, std::int32_t y, const char* xLabel,
                      const char* yLabel, const char* message, const char* caption,
                      bool negativeAllowed);

  std::int32_t GetX() const { return x_; }
  std::int32_t GetY() const { return y_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void Step(int editId, int delta);

  std::int32_t x_;
  std::int32_t y_;
  std::string xLabel_;
  std::string yLabel_;
  std::string message_;
  bool negativeAllowed_;
};

/// Asks for a position in 0.1 mm; true with both values written on OK.
[[nodiscard]] bool InputPosition(platform::TWindow* parent, std::int32_t& x, std::int32_t& y,
                                 const char* xLabel = nullptr, const char* yLabel = nullptr,
                                 const char* message = nullptr, const char* caption = nullptr,
                                 bool negativeAllowed = false);

// The desktop's colour chooser, run modally with a colour preselected and sixteen custom
// colours that the caller keeps between calls.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/draw/DrawTypes.h"

namespace platform {

class TWindow;

class TChooseColorDialog {
 public:
  struct TData {
    Colour Color = 0;                     ///< in: preselected; out: chosen (0x00BBGGRR)
    std::array<Colour, 16> CustColors{};  ///< in and out: the custom colours
  };

  /// `big5Title` null: the desktop's own caption.
  TChooseColorDialog(TWindow* parent, TData& data, const char* big5Title = nullptr);

  /// IDOK with the chosen colour in the data, IDCANCEL, or -1 when the chooser cannot be
  /// made (no window application).
  [[nodiscard]] int Execute();

  TData& GetData() { return data_; }
  const std::string& GetTitle() const { return title_; }

  /// Called instead of showing the chooser, so that tests pick a colour: the hook may change
  /// the data and returns what Execute returns. An empty hook removes it; returns the
  /// previous.
  using ExecuteHook = std::function<int(TChooseColorDialog&)>;
  static ExecuteHook SetExecuteHook(ExecuteHook hook);

 private:
  TWindow* parent_;
  TData& data_;
  std::string title_;
};

}  // namespace platform

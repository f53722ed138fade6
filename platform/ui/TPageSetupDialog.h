// The desktop's page set-up dialog for one printer: paper size and orientation, run modally.
#pragma once

#include <functional>
#include <string>

namespace platform {

class TWindow;

class TPageSetupDialog {
 public:
  struct TData {
    /// The printing system's queue; empty for the file printer.
    std::string Queue;
    /// in and out: the Windows paper code (256 for a size without one) and the portrait
    /// size in 0.1 mm.
    int PaperCode = 9;
    int Width = 2100;
    int Height = 2970;
    bool Landscape = false;
  };

  TPageSetupDialog(TWindow* parent, TData& data);

  /// IDOK with the choices in the data, IDCANCEL, or -1 when the dialog cannot be made (no
  /// window application).
  [[nodiscard]] int Execute();

  TData& GetData() { return data_; }

  /// Called instead of showing the dialog, so that tests choose: the hook may change the
  /// data and returns what Execute returns. An empty hook removes it; returns the previous.
  using ExecuteHook = std::function<int(TPageSetupDialog&)>;
  static ExecuteHook SetExecuteHook(ExecuteHook hook);

 private:
  TWindow* parent_;
  TData& data_;
};

}  // namespace platform

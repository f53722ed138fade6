// The desktop's open and save dialogs, run modally: Big5 caption, directory, name and
// filters in, the chosen Big5 path and filter out.
#pragma once

#include <functional>
#include <string>

namespace platform {

class TWindow;

class FileDialog {
 public:
  enum class Kind { Open, Save };

  struct TData {
    std::string Directory;  ///< in: Big5, the directory shown first (empty: the current one)
    std::string FileName;   ///< in: Big5, the name offered; out: the chosen absolute path
    /// Big5 descriptions and patterns in turn, separated by '|' ("Text|*.txt;*.doc|All|*.*");
    /// several patterns of one pair are separated by ';'.
    std::string Filter;
    int FilterIndex = 0;           ///< in and out: zero-based, the filter in use
    bool OverwritePrompt = false;  ///< the save dialog asks before it names an existing file
  };

  /// `big5Title` null or empty: the desktop's own caption.
  FileDialog(TWindow* parent, Kind kind, TData& data, const char* big5Title = nullptr);

  /// IDOK with the choice in the data, IDCANCEL, or -1 when the dialog cannot be made (no
  /// window application).
  [[nodiscard]] int Execute();

  Kind GetKind() const { return kind_; }
  TData& GetData() { return data_; }
  const std::string& GetTitle() const { return title_; }

  /// Called instead of showing the dialog, so that tests choose a file: the hook may change
  /// the data and returns what Execute returns. An empty hook removes it; returns the
  /// previous.
  using ExecuteHook = std::function<int(FileDialog&)>;
  static ExecuteHook SetExecuteHook(ExecuteHook hook);

 private:
  TWindow* parent_;
  Kind kind_;
  TData& data_;
  std::string title_;
};

}  // namespace platform

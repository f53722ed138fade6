// The desktop's open and save dialogs, run modally: Big5 caption, directory, name and
// filters in, the chosen Big5 path and filter out. A path chosen that has no Big5 form is
// never handed out with '?' in its place: the dialog says so, and comes back where it was
// when executed again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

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

  /// Execute's answer when the path chosen has no Big5 form (a character code page 950
  /// lacks): nothing is chosen, the data's name is as it was, and GetUnconvertible names the
  /// path. Executed again, the dialog opens in the folder of that choice with its name typed.
  static constexpr int kNoBig5Form = 100;

  /// IDOK with the choice in the data, IDCANCEL, kNoBig5Form, or -1 when the dialog cannot be
  /// made (no window application).
  [[nodiscard]] int Execute();

  /// Takes the desktop's answer, the chosen path as the machine writes it (UTF-8): IDOK with
  /// its Big5 form in the data's name, or kNoBig5Form. Execute gives the dialog's answer here;
  /// a test's hook may give its own.
  int TakeChoice(std::string_view nativePath);
  /// After kNoBig5Form: the path chosen, in Big5 with '?' for each character that has no
  /// Big5 code; empty after any other answer.
  const std::string& GetUnconvertible() const { return unconvertible_; }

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
  std::string unconvertible_;
  /// The machine's form of the last choice refused, where the next Execute comes back to.
  std::string refusedNativePath_;
};

}  // namespace platform

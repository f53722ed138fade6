// The clipboard of programs with windows: the clipboard store of our programs always (see
// platform/ClipboardStore.h), and beside it the desktop's clipboard when a desktop shows the
// windows, so that text goes to and comes from other programs.
#pragma once

#include <string>
#include <vector>

namespace platform {

class DesktopClipboard {
 public:
  struct Format {
    unsigned id = 0;  ///< kClipboardText or a registered format
    std::string bytes;
  };

  /// Replaces the clipboard's content with `formats`. On the desktop, "Text" goes as UTF-8
  /// plain text (cut at a zero, CR LF lines as LF) and every format under a private type
  /// of its name, so that our other programs find them too. False when the store refuses.
  [[nodiscard]] static bool Put(const std::vector<Format>& formats);
  /// The bytes of a format. When another program has put something on the desktop's
  /// clipboard since, that comes first: its plain text becomes "Text" (Big5, CR LF lines,
  /// a terminating zero) and our other formats are gone, as Windows would have them.
  [[nodiscard]] static bool Get(unsigned format, std::string& out);
  static bool Has(unsigned format);

  /// Whether the desktop's clipboard takes part: by default when a desktop shows the
  /// windows. Tests turn it on over the offscreen platform's clipboard.
  static void UseDesktop(bool use);

  /// Puts the bridge under the clipboard store (see ClipboardBridge), so that the system's
  /// own calls of the store reach the desktop too: plain text written to the store goes to
  /// the desktop, and text another program put there comes into the store before a read.
  /// Programs with windows install it when they start.
  static void InstallStoreBridge();
  static void RemoveStoreBridge();

 private:
  static bool UsingDesktop();
  static bool BridgeInstalled();
  static void TakeForeignText();
  static bool ForeignText(std::string& big5Text);
  static void Mirror(bool emptied, const std::vector<Format>& formats);
};

}  // namespace platform

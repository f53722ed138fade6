// The clipboard beside the desktop's: the clipboard store of our programs always (see
// platform/ClipboardStore.h), and the desktop's clipboard when a desktop is there, so that
// what is copied last, here or in another program, is what a paste takes.
//
// The desktop's clipboard is the truth. While it holds a copy of one of our programs (marked
// with a private type), the store's formats stand; once another program has copied, its
// plain text (and, for a program that asks, its picture) replaces the store's content the
// first time the store is read after that copy. A desktop clipboard that holds nothing (its
// owner has ended) leaves the store as it is, as Windows keeps a copy after its program ends.
// Without a display the store works alone.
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
  /// The bytes of a format. When another program has copied on the desktop since, its copy
  /// comes first: its plain text becomes "Text" (Big5, CR LF lines, a terminating zero) and
  /// our other formats are gone, as Windows would have them.
  [[nodiscard]] static bool Get(unsigned format, std::string& out);
  static bool Has(unsigned format);

  /// Whether the desktop's clipboard takes part: by default when a desktop shows the
  /// windows. Tests turn it on over the offscreen platform's clipboard.
  static void UseDesktop(bool use);

  /// Puts the bridge under the clipboard store (see ClipboardBridge), so that the system's
  /// own calls of the store reach the desktop too: what this program writes to the store
  /// goes to the desktop, and another program's text comes into the store before a read.
  /// Programs with windows install it when they start.
  static void InstallStoreBridge();
  /// The bridge of a program that ends after one job and reads a picture: another program's
  /// text and picture (as "DIB") come into the store before a read; what this program writes
  /// stays in the store alone, since the desktop would lose it when the program ends.
  static void InstallStoreReader();
  static void RemoveStoreBridge();

 private:
  static void TakeForeignContent();
  static void Mirror(bool emptied, const std::vector<Format>& formats);
};

}  // namespace platform

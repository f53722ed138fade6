// The per-user clipboard of the system's programs: one file per named format in
// $XDG_RUNTIME_DIR/zavon/clipboard/ (else under the temporary directory), each written
// atomically, and a sequence number that grows with every change. It works with or without
// a display; the desktop's clipboard joins it through a bridge (DesktopClipboard).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The standard text format's id.
constexpr unsigned kClipboardText = 1;

/// The name of the picture format: a device-independent bitmap (a BMP file without its
/// 14-byte file header).
inline constexpr const char* kClipboardPictureName = "DIB";

/// The id of a named format: kClipboardText for "Text", else a registered id (0xC000 and up)
/// that stays the same for the name during the run; 0 for an empty name. Names compare with
/// ASCII letters in either case, as on Windows (double-byte characters byte for byte).
/// Other programs may give the same name another id: the store keeps formats by name.
unsigned RegisterClipboardFormat(std::string_view big5Name);

/// The name of a format id (as first registered); empty when unknown.
std::string ClipboardFormatName(unsigned id);

/// Holds the store for this program until ClipboardClose (an exclusive lock on a file in the
/// store); false when another program still holds it after a short retry (about 0.1 s).
/// True at once when this program holds it already.
[[nodiscard]] bool ClipboardOpen();
void ClipboardClose();

/// Removes every format (the store must be open). Grows the sequence number.
[[nodiscard]] bool ClipboardEmpty();

/// Replaces the bytes of one format, leaving the others (the store must be open). Grows the
/// sequence number.
[[nodiscard]] bool ClipboardPut(unsigned format, std::string_view bytes);

/// The bytes of one format; false (and `out` untouched) when the clipboard does not hold it.
/// Needs no ClipboardOpen: each format file is replaced whole.
[[nodiscard]] bool ClipboardGet(unsigned format, std::string& out);

bool ClipboardHasFormat(unsigned format);

/// Grows by one at every change of the clipboard's content.
std::uint32_t ClipboardSequence();

/// What this program changed in the store while it held it.
struct ClipboardChange {
  bool emptied = false;           ///< ClipboardEmpty ran (the formats put since follow)
  std::vector<unsigned> formats;  ///< the formats put since, each once, in order
};

/// What another program put on the desktop's clipboard, in the store's formats.
struct ForeignContent {
  /// Each format once: "Text" (Big5, CR LF lines, a terminating zero), the picture.
  std::vector<std::pair<unsigned, std::string>> formats;
  /// The desktop holds text with a character that has no Big5 code: the store answers that
  /// it holds "Text", but reading it fails, so that a paste is refused rather than partial.
  bool textRefused = false;
};

/// Makes another program's copy the store's content, as Windows would have it after that
/// copy: every format goes, the content's come. The store must not be held by another
/// program; false when it cannot be changed.
bool ClipboardTakeForeign(const ForeignContent& content);

/// The desktop clipboard's part in programs with windows. Without a bridge (the default,
/// and in programs without windows) the store works alone.
struct ClipboardBridge {
  /// Runs after ClipboardClose when this program changed the store since ClipboardOpen;
  /// the store is closed by then and may be read.
  std::function<void(const ClipboardChange&)> written;
  /// Asked when this program takes the store (ClipboardOpen) and before it reads a format
  /// without holding it: what another program put on the desktop since it was last asked.
  /// The store then holds that alone (ClipboardTakeForeign). False when there is nothing new.
  std::function<bool(ForeignContent& content)> foreignContent;
};

/// Installs the bridge (empty members do nothing); returns the previous one. Neither part
/// is called again from inside a call of the bridge.
ClipboardBridge SetClipboardBridge(ClipboardBridge bridge);

}  // namespace platform

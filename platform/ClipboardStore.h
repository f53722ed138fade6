// The per-user clipboard of the system's programs: one file per named format in
// $XDG_RUNTIME_DIR/zavon/clipboard/ (else under the temporary directory), each written
// atomically, and a sequence number that grows with every change. It works with or without
// a display; the desktop bridge for plain text sits on top of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The standard text format's id.
constexpr unsigned kClipboardText = 1;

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
bool ClipboardOpen();
void ClipboardClose();

/// Removes every format (the store must be open). Grows the sequence number.
bool ClipboardEmpty();

/// Replaces the bytes of one format, leaving the others (the store must be open). Grows the
/// sequence number.
bool ClipboardPut(unsigned format, std::string_view bytes);

/// The bytes of one format; false (and `out` untouched) when the clipboard does not hold it.
/// Needs no ClipboardOpen: each format file is replaced whole.
bool ClipboardGet(unsigned format, std::string& out);

bool ClipboardHasFormat(unsigned format);

/// Grows by one at every change of the clipboard's content.
std::uint32_t ClipboardSequence();

}  // namespace platform

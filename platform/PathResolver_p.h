// Internal to platform/: Big5 path text, drive mapping and case-insensitive resolution of
// the machine's (UTF-8) paths. The public entry point is NativePath (FileSystem.h).
#pragma once

#include <string>
#include <string_view>

namespace platform::detail {

/// The Big5 path with every '\' turned into '/', stepping over double-byte characters
/// (whose trail byte may be 0x5C).
std::string ForwardSlashes(std::string_view big5Path);

/// True when the path starts with a drive prefix ("C:"); the letter, upper-cased, goes to
/// `letter`.
bool HasDrivePrefix(std::string_view path, char& letter);

/// True when two native names are equal with ASCII letters compared without case (the
/// bytes of UTF-8 multi-byte characters are never folded).
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

/// `rest` (native, '/' separators) under `root` (a native directory taken as written; empty
/// for none), with every component that does not exist as written replaced by an existing
/// entry of its directory that differs only in the case of ASCII letters. Components from
/// the first one that cannot be found on stay as written.
std::string ResolveNative(std::string_view root, std::string_view rest);

/// The native root that a drive letter maps to through [Drives] of ZAVON.INI in the Windows
/// directory; empty when it has no mapping. The section is read once and cached.
std::string DriveRoot(char letter);

/// Forgets the cached [Drives] section.
void ResetDriveCache();

}  // namespace platform::detail

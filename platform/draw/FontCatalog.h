// The installed fonts as the font tables list them, and the screen the fonts start from.
#pragma once

#include <vector>

#include "platform/draw/FontTypes.h"

namespace platform {

/// Every installed scalable family under its own name, then every Windows face of the alias
/// table whose family is installed, under the Windows name with that family's facts. In no
/// particular order. Generic names of fontconfig ("Sans Serif"), names that code page 950
/// cannot write and names longer than 23 bytes are left out: a document could not name them.
/// Read once per process; fonts installed later are not seen.
const std::vector<FontFaceInfo>& InstalledFonts();
/// Whether an installed face carries the Chinese (Big5) character set: the programs need one
/// to show a document at all. Quick: the font files are not read (InstalledFonts reads them).
bool HasChineseFace();

/// The primary screen (a virtual one of 1024 x 768 at 96 dots per inch without a display)
/// and the measures of the stock fixed font on it.
DesktopMetrics GetDesktopMetrics();
/// The primary screen alone, as GetDesktopMetrics; the stock font's measures stay 0. Quick:
/// no font is opened.
DesktopMetrics GetScreenMetrics();

}  // namespace platform

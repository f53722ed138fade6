// The one alias table from the Windows face names that documents store to the Debian fonts
// that stand in for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FontAlias {
  std::string windowsFace;  ///< Big5
  std::string family;       ///< the installed family (ASCII)
};

/// The Ming faces to AR PL UMing TW, the Kai faces to AR PL UKai TW, Arial, Times New Roman
/// and Courier New to the metric-compatible Liberation faces.
const std::vector<FontAlias>& FontAliases();

/// The alias of a Windows face name (compared without regard to the case of ASCII letters);
/// null when the face is none of the table's.
const FontAlias* FindFontAlias(std::string_view big5Face);

/// The family that draws a face: its alias target, else the face itself as UTF-8.
std::string FontFamilyOf(std::string_view big5Face);

}  // namespace platform

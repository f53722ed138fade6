// Names that the XML exchange file declares itself (attachment entities and notations): a
// Big5 text is taken as a name only when every XML parser accepts it, whichever edition of
// the name rules it follows.
#pragma once

#include <string_view>

/// ASCII letters and "_" to start, then also digits, "." and "-"; and the Chinese characters
/// of Big5 that map to the unified ideographs, anywhere. The empty text is no name, nor one
/// beginning with "xml" in any letter case.
bool IsXmlName(std::string_view big5);

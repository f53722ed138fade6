// Names that the XML exchange file declares itself (attachment entities and notations): a
// Big5 text is taken as a name only when every XML parser accepts it, whichever edition of
// the name rules it follows. And the texts it holds as they are: file names in its
// declarations, titles in its comments.
#pragma once

#include <string_view>

struct Big5Char;

/// ASCII letters and "_" to start, then also digits, "." and "-"; and the Chinese characters
/// of Big5 that map to the unified ideographs, anywhere. The empty text is no name, nor one
/// beginning with "xml" in any letter case.
bool IsXmlName(std::string_view big5);

/// Whether the character may stand in the exchange file as it is: a whole Big5 character or
/// printable ASCII; no control byte (below 0x20, 0x7F) and no stray byte from 0x80 up, which
/// no XML parser takes.
bool IsXmlPrintable(const Big5Char& c);

/// Whether a file name can stand in a declaration's system literal as it is: printable
/// characters only (IsXmlPrintable), none of them the quotation mark that ends the literal or
/// the "#" that would start a fragment. The empty text is no file name.
bool IsXmlSystemLiteral(std::string_view big5);

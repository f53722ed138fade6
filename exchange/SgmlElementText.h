// The text of one element of the SGML exchange file: the field's characters with its line
// ends as CR LF and a CR LF after the character that takes a line past 70 bytes (the text's
// own line ends do not restart the count), and the reading that undoes exactly that.
#pragma once

#include <string>
#include <string_view>

class LinkTextStream;

/// The field's text as the file holds it. Codes that are no character (embedded objects,
/// controls, lone lead bytes) are left out.
std::string SgmlElementText(LinkTextStream& field);

/// The text of an element as read up to the next tag, back as the field held it: the CR LF
/// that every tag follows is dropped, and so is each CR LF standing where the writer wraps,
/// when the text has one at every such place. A text wrapped otherwise (or not at all)
/// keeps all its line ends. CR, LF and CR LF are each one line end.
std::string UnwrapSgmlText(std::string_view raw);

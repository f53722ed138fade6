// What an XML exchange file is, as the view needs it before importing: the root element's
// name and, for a letter, its kind. Read through the XML reader, so that the file's declared
// encoding is honoured and any line length is taken.
#pragma once

#include <string>
#include <string_view>

struct XmlDocumentKind {
  std::string root;        ///< Big5: the DOCTYPE's name, else the root element's
  std::string letterKind;  ///< Big5: the first "函類別" element's first attribute, for "函"
  friend bool operator==(const XmlDocumentKind&, const XmlDocumentKind&) = default;
};

/// Reads the kind of the XML file at `big5Path`. A file that declares UTF-8 (or starts with
/// its byte-order mark) is converted to Big5; any other is read as Big5. A DOCTYPE names the
/// root and must give a SYSTEM identifier; without one the root element counts only when
/// its name begins with a Big5 character. False when no root is found, the DOCTYPE has no
/// SYSTEM identifier or the file cannot be read (the caller reports error 11).
bool ReadXmlDocumentKind(std::string_view big5Path, XmlDocumentKind& kind);

// Which DTD file a document kind is written against, and which DTD an incoming exchange file
// names (its <!DOCTYPE> line or its first start tag).
#pragma once

#include <string>

/// The document kind that reads the DTD from an incoming file or names it directly.
constexpr int XmlKindByFile = 99;
/// With XmlKindByFile: the source is the path of an XML file.
constexpr int DtdModeFromXmlFile = 99;
/// With XmlKindByFile: the source is the DTD file name itself (a base name).
constexpr int DtdModeByName = 100;

/// The root element written for an XML kind (0 to 12); "" for any other kind.
const char* XmlRootName(int kind);

/// The DTD of an incoming file's first start tag, compared whole ("<函>"); error 11 when the
/// tag is empty or not known.
[[nodiscard]] bool DtdFileForRootTag(const char* tag, std::string& fileName);

/// The DTD file name (a base name in the system directory) for a kind 0 to 12, for an XML
/// file (XmlKindByFile, DtdModeFromXmlFile, its path), or given by name (XmlKindByFile,
/// DtdModeByName, the name). An incoming file's DOCTYPE must name one of the system's DTDs
/// (the kind and root-tag tables and the rosters, in any directory and any letter case) and
/// a name given directly must be a base name; anything else is error 11. A kind without a
/// DTD posts "本文別無法存成XML交換檔".
[[nodiscard]] bool ChooseDtdFile(int kind, int mode, const char* source, std::string& fileName);

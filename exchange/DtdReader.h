// The DTD reader of the XML exchange files: a DTD read line by line into XMLForm records, in
// declaration order, with the declarations of included files at the place of the reference,
// and the look-ups the exchange writers and the reader make in such a list.
//
// The reader is no general DTD parser; its line rules are what the shipped DTDs are laid out
// for: one declaration start per line; a line beginning with "<!--" opens a comment that the
// line ending in "-->" closes; "<!ENTITY " declarations complete on one line; "<!ELEMENT " and
// "<!ATTLIST " declarations collected over lines, joined without a separator, up to the line
// that ends with ">"; a line "%name;" reads the file of the external entity name. Only the
// first attribute of an attribute list is recorded.
#pragma once

#include <memory>

class LinkList;
class StringList;
class XMLForm;

/// Limits of the texts of a record, and of one collected declaration.
constexpr int DtdNameMax = 79;
constexpr int DtdModelMax = 1023;
constexpr int DtdDeclarationMax = 1023;
/// How deep included files may nest below the DTD that the caller reads.
constexpr int DtdIncludeDepthMax = 8;

/// Chooses the DTD (ChooseDtdFile) and reads it from directory\name into a new list that owns
/// its records. Null when the choice fails, the file cannot be opened or read, memory runs
/// out, or the DTD is refused with error 11: an entity's SYSTEM literal without quotation
/// marks, a declaration over DtdDeclarationMax bytes, an include that is no base name,
/// reaches deeper than DtdIncludeDepthMax or names a file already being read. An include
/// whose entity is not declared or whose file does not exist is passed over.
std::unique_ptr<LinkList> LoadDtd(int kind, int mode, const char* directory, const char* source);

/// The first record of that name, any kind; null for a null or empty name.
XMLForm* FindXmlForm(LinkList* list, const char* name);
/// The first external entity (XmlExternalEntity) of that name.
XMLForm* FindXmlEntity(LinkList* list, const char* name);
/// The first attribute record (XmlAttribute) of that element name.
XMLForm* FindXmlAttribute(LinkList* list, const char* name);

/// Splits a name group or content model into names: a text without "(" is one name; else
/// "(", ")", ",", ">" and "|" end names (suffixes such as "?" and blanks stay with the name),
/// and a choice gives only its first alternative. With `trace` each step is shown in the
/// warning box. False when memory runs out.
[[nodiscard]] bool TransFrameName(const char* text, StringList& names, bool trace);

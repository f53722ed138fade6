// The DTDs of the SGML exchange file: ZVSGML<n>.DTD in the system directory, one per SGML type,
// whose element declarations say which fields are written and in which order. Read line by
// line: empty lines and lines beginning with a blank are passed over, "<!-" opens a comment
// that the first line holding ">" closes, "<!D" lines are passed over and "]>" ends the DTD;
// any other line declares an element by its second token and its content model by its fifth.
// A declaration whose line does not end with ">" goes on: each following line gives the
// content model its first token at or after the column where the line before ended.
#pragma once

#include <memory>
#include <string>

class LinkList;

/// The SGML type that reads the DTD named by an SGML file.
constexpr int SgmlTypeByFile = 99;

/// "ZVSGML<n>.DTD" for the SGML types 3 to 7 and 9, "ZVSGMLA.DTD" and "ZVSGMLB.DTD" for 10 and
/// 11; empty for any other type.
std::string SgmlDtdName(int type);

/// The declarations of the DTD of the SGML type, or (SgmlTypeByFile) of the DTD that the
/// SGML file names in its first line, "<!DOCTYPE root name >", read from the first
/// directory of the system path into a new list that owns its SGMLForm records. Null with
/// the error posted: "本文別無法存成SGML交換檔" for a type without a DTD; error 11 for an
/// SGML file without a "<!D" line or naming anything but a base name ZVSGML?.DTD; error 28
/// without a system directory; error 17 for a DTD that ends inside a declaration; error 1
/// when memory runs out; the file errors.
std::unique_ptr<LinkList> LoadSgmlDtd(int type, const char* systemPath, const char* sgmlPath);

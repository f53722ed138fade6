// libxml2's own reading of a DTD file, for tests that compare our DTD reader with it. Texts
// are UTF-8; no libxml2 type shows here.
#pragma once

#include <string>
#include <vector>

namespace platform::test {

/// An element declaration: its content model as libxml2 prints it, blanks removed
/// ("(a,b?,c*)", "(#PCDATA)", "EMPTY").
struct DtdModelElement {
  std::string name;
  std::string model;
};

/// One attribute definition: its element, name, type ("CDATA", "ENTITY", ...) and default
/// ("#REQUIRED", "#IMPLIED", "#FIXED" or "" for a plain default value).
struct DtdModelAttribute {
  std::string element;
  std::string name;
  std::string type;
  std::string defaultDecl;
};

struct DtdModel {
  std::vector<DtdModelElement> elements;      ///< in declaration order
  std::vector<DtdModelAttribute> attributes;  ///< in declaration order
};

/// Parses the DTD file with libxml2 (no network, no entity loading beyond the file itself).
/// False with libxml2's messages in `error` when it refuses the file.
bool ReadDtdModel(const std::string& path, DtdModel& model, std::string& error);

}  // namespace platform::test

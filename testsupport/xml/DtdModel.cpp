/*
 * Turns a DTD file into plain strings by letting libxml2 parse it and then walking the
 * declarations of the resulting tree. libxml2's process-wide entity loader and error handler are
 * swapped for the duration of the parse and set back before the result is looked at, so the
 * failure path leaves them restored too. The small helpers turn libxml2's enums, content trees and
 * nullable strings into the texts of the model.
 */
#include "testsupport/xml/DtdModel.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>

#include <cstdarg>
#include <cstdio>

namespace platform::test {
namespace {

// libxml2 may deliver one message in several calls, so the pieces are appended as they come; a
// piece longer than 1023 characters is cut.
void CollectError(void* context, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  static_cast<std::string*>(context)->append(text);
}

std::string WithoutBlanks(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != ' ') out += *p;
  }
  return out;
}

std::string ContentModel(const xmlElement& element) {
  switch (element.etype) {
    case XML_ELEMENT_TYPE_EMPTY:
      return "EMPTY";
    case XML_ELEMENT_TYPE_ANY:
      return "ANY";
    default:
      break;
  }
  if (element.content == nullptr) return "";
  // Must start as an empty string: libxml2 appends to what the buffer holds. The last argument
  // asks for the outer parentheses.
  char text[5000] = {};
  xmlSnprintfElementContent(text, sizeof text, element.content, 1);
  return WithoutBlanks(text);
}

const char* AttributeType(xmlAttributeType type) {
  switch (type) {
    case XML_ATTRIBUTE_CDATA:
      return "CDATA";
    case XML_ATTRIBUTE_ID:
      return "ID";
    case XML_ATTRIBUTE_IDREF:
      return "IDREF";
    case XML_ATTRIBUTE_IDREFS:
      return "IDREFS";
    case XML_ATTRIBUTE_ENTITY:
      return "ENTITY";
    case XML_ATTRIBUTE_ENTITIES:
      return "ENTITIES";
    case XML_ATTRIBUTE_NMTOKEN:
      return "NMTOKEN";
    case XML_ATTRIBUTE_NMTOKENS:
      return "NMTOKENS";
    case XML_ATTRIBUTE_ENUMERATION:
      return "ENUMERATION";
    case XML_ATTRIBUTE_NOTATION:
      return "NOTATION";
  }
  return "";
}

const char* AttributeDefault(xmlAttributeDefault def) {
  switch (def) {
    case XML_ATTRIBUTE_REQUIRED:
      return "#REQUIRED";
    case XML_ATTRIBUTE_IMPLIED:
      return "#IMPLIED";
    case XML_ATTRIBUTE_FIXED:
      return "#FIXED";
    default:
      return "";
  }
}

// A std::string must not be built from a null pointer, so a missing name becomes "".
const char* Text(const xmlChar* text) {
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool ReadDtdModel(const std::string& path, DtdModel& model, std::string& error) {
  model = DtdModel{};
  error.clear();
  // The platform's reader installs a process-wide loader that refuses files outside the
  // directory of the document it reads; the oracle reads the DTD with libxml2's own loader.
  const xmlExternalEntityLoader platformLoader = xmlGetExternalEntityLoader();
  xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
  xmlSetGenericErrorFunc(&error, &CollectError);
  xmlDtdPtr dtd = xmlParseDTD(nullptr, reinterpret_cast<const xmlChar*>(path.c_str()));
  // The handler holds the address of the caller's string, which may be gone by the next libxml2
  // error.
  xmlSetGenericErrorFunc(nullptr, nullptr);
  xmlSetExternalEntityLoader(platformLoader);
  if (dtd == nullptr) {
    if (error.empty()) error = "libxml2 did not read " + path;
    return false;
  }
  for (xmlNodePtr node = dtd->children; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_DECL) {
      const auto* element = reinterpret_cast<const xmlElement*>(node);
      model.elements.push_back({Text(element->name), ContentModel(*element)});
    } else if (node->type == XML_ATTRIBUTE_DECL) {
      const auto* attribute = reinterpret_cast<const xmlAttribute*>(node);
      model.attributes.push_back({Text(attribute->elem), Text(attribute->name),
                                  AttributeType(attribute->atype),
                                  AttributeDefault(attribute->def)});
    }
  }
  // The model holds its own copies of the names, so the tree can go.
  xmlFreeDtd(dtd);
  // A DTD that parsed but drew any message also counts as refused, though the model is filled by
  // then.
  return error.empty();
}

}  // namespace platform::test

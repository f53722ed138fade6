// The validator: the document is parsed without its DTD, the DTD it names is read from the
// given directory alone, and libxml2 validates the one against the other.
#include "platform/XmlValidator.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlIO.h>

#include <climits>

#include "platform/Big5.h"
#include "platform/XmlSupport_p.h"

namespace platform {
namespace {

std::string LastComponent(std::string_view literal) {
  const std::size_t slash = literal.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? literal : literal.substr(slash + 1));
}

std::string StatusText(xml::SourceStatus status) {
  return status == xml::SourceStatus::kTooLarge ? "file too large" : "cannot read the file";
}

// The DTD that the literal names, from the scope's directory; null after a message.
xmlDtdPtr LoadNamedDtd(xml::ParseScope& scope, const std::string& utf8Literal) {
  const std::string name = LastComponent(utf8Literal);
  const std::string big5Name = Utf8ToBig5(name);
  scope.SetLabel(big5Name);
  if (!xml::IsBareBaseName(name) || Big5ToUtf8(big5Name) != name) {
    scope.AddMessage(scope.Label() + ": no usable DTD name");
    return nullptr;
  }
  std::string path = scope.Directory();
  path.append("/").append(big5Name);
  std::string utf8;
  const xml::SourceStatus status = xml::ReadBig5Source(path, scope.MaxBytes(), utf8);
  if (status != xml::SourceStatus::kRead || utf8.size() > INT_MAX) {
    scope.AddMessage(scope.Label() + ": " + StatusText(status));
    return nullptr;
  }
  xmlParserInputBufferPtr buffer = xmlParserInputBufferCreateMem(
      utf8.data(), static_cast<int>(utf8.size()), XML_CHAR_ENCODING_NONE);
  if (buffer == nullptr) return nullptr;
  // Takes the buffer in every case.
  xmlDtdPtr dtd = xmlIOParseDTD(nullptr, buffer, XML_CHAR_ENCODING_UTF8);
  if (dtd != nullptr && scope.Refused()) {
    xmlFreeDtd(dtd);
    return nullptr;
  }
  return dtd;
}

bool Validate(xml::ParseScope& scope, xmlDocPtr doc) {
  if (doc->intSubset == nullptr || doc->intSubset->SystemID == nullptr) {
    scope.AddMessage(scope.Label() + ": the document names no DTD");
    return false;
  }
  const std::string documentLabel = scope.Label();
  xmlDtdPtr dtd = LoadNamedDtd(scope, reinterpret_cast<const char*>(doc->intSubset->SystemID));
  scope.SetLabel(documentLabel);
  if (dtd == nullptr) return false;
  // The document owns the DTD from here on; with it in place, validation loads nothing.
  dtd->doc = doc;
  doc->extSubset = dtd;
  xmlValidCtxtPtr context = xmlNewValidCtxt();
  if (context == nullptr) return false;
  const int valid = xmlValidateDocument(context, doc);
  xmlFreeValidCtxt(context);
  return valid == 1;
}

}  // namespace

bool ValidateXml(std::string_view big5Path, std::string_view dtdDirectory,
                 std::vector<std::string>& messages, std::size_t maxBytes) {
  messages.clear();
  xml::ParseScope scope(dtdDirectory, maxBytes);
  const std::size_t slash = big5Path.find_last_of("/\\");
  scope.SetLabel(slash == std::string_view::npos ? big5Path : big5Path.substr(slash + 1));
  std::string utf8;
  const xml::SourceStatus status = xml::ReadBig5Source(big5Path, maxBytes, utf8);
  bool valid = false;
  if (status != xml::SourceStatus::kRead || utf8.size() > INT_MAX) {
    scope.AddMessage(scope.Label() + ": " + StatusText(status));
  } else {
    xmlDocPtr doc = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
    if (doc != nullptr) {
      valid = Validate(scope, doc);
      xmlFreeDoc(doc);
    }
  }
  messages = scope.TakeMessages();
  return valid;
}

}  // namespace platform

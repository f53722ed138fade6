// Reading Big5 sources for libxml2, the entity loader that keeps to one directory, and the
// collection of the parser's messages.
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/uri.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>

#include <cstdint>
#include <mutex>

#include "platform/Big5.h"
#include "platform/FileIO.h"
#include "platform/XmlSupport_p.h"

namespace platform::xml {
namespace {

thread_local ParseScope* currentScope = nullptr;

void TrimLineEnds(std::string& text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
}

void CollectError(void* data, xmlErrorPtr error) {
  auto* scope = static_cast<ParseScope*>(data);
  if (scope == nullptr || error == nullptr) return;
  if (error->code == XML_ERR_TAG_NAME_MISMATCH || error->code == XML_ERR_TAG_NOT_FINISHED ||
      error->code == XML_ERR_DOCUMENT_END) {
    scope->NoteNestingBroken();
  }
  if (error->code == XML_ERR_ENTITY_LOOP) scope->NoteEntityLoop();
  std::string text = error->file != nullptr ? Utf8ToBig5(error->file) : scope->Label();
  if (error->line > 0) text.append(":").append(std::to_string(error->line));
  text.append(": ");
  text.append(Utf8ToBig5(error->message != nullptr ? error->message : "error"));
  TrimLineEnds(text);
  if (error->level == XML_ERR_FATAL) scope->AddFault(text);
  scope->AddMessage(std::move(text));
}

// Messages that bypass the structured channel are printf pieces of ones it already carries.
void DropGenericError(void*, const char*, ...) {}

void Refuse(ParseScope& scope, const char* what, const char* url) {
  std::string text = scope.Label();
  text.append(": ").append(what).append(": ").append(Utf8ToBig5(url));
  scope.NoteRefusal();
  scope.AddMessage(std::move(text));
}

// Every external entity and DTD that libxml2 wants goes through here: a bare base name in
// the scope's directory, read as Big5, or nothing.
xmlExternalEntityLoader libraryLoader = nullptr;

xmlParserInputPtr LoadEntity(const char* url, const char* id, xmlParserCtxtPtr context) {
  ParseScope* scope = ParseScope::Current();
  // Outside our parses (a test's own use of the library) the library's loader stays.
  if (scope == nullptr && libraryLoader != nullptr) return libraryLoader(url, id, context);
  if (scope == nullptr || url == nullptr) return nullptr;
  char* unescaped = xmlURIUnescapeString(url, 0, nullptr);
  const std::string name = unescaped != nullptr ? unescaped : url;
  xmlFree(unescaped);
  const std::string big5Name = Utf8ToBig5(name);
  if (scope->Directory().empty() || !IsBareBaseName(name) || Big5ToUtf8(big5Name) != name) {
    Refuse(*scope, "entity refused", url);
    return nullptr;
  }
  std::string path = scope->Directory();
  path.append("/").append(big5Name);
  std::string utf8;
  if (ReadBig5Source(path, scope->MaxBytes(), utf8) != SourceStatus::kRead ||
      utf8.size() > INT32_MAX) {
    Refuse(*scope, "entity not read", url);
    return nullptr;
  }
  xmlParserInputBufferPtr buffer = xmlParserInputBufferCreateMem(
      utf8.data(), static_cast<int>(utf8.size()), XML_CHAR_ENCODING_NONE);
  if (buffer == nullptr) return nullptr;
  xmlParserInputPtr input = xmlNewIOInputStream(context, buffer, XML_CHAR_ENCODING_NONE);
  if (input == nullptr) {
    xmlFreeParserInputBuffer(buffer);
    return nullptr;
  }
  input->filename = reinterpret_cast<char*>(xmlStrdup(BAD_CAST url));
  return input;
}

void SetUpLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    xmlInitParser();
    libraryLoader = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(LoadEntity);
  });
}

}  // namespace

SourceStatus ConvertBig5Source(std::string_view big5, std::size_t maxBytes, std::string& utf8) {
  utf8.clear();
  if (big5.size() > maxBytes) return SourceStatus::kTooLarge;
  utf8 = Big5ToUtf8(big5);
  OverrideDeclaredEncoding(utf8);
  return SourceStatus::kRead;
}

SourceStatus ReadBig5Source(std::string_view big5Path, std::size_t maxBytes, std::string& utf8) {
  utf8.clear();
  const int handle = OpenFile(big5Path, kOpenRead | kOpenShared);
  if (handle < 0) return SourceStatus::kCannotRead;
  std::string bytes;
  char block[65536];
  bool failed = false;
  for (;;) {
    const std::int64_t got = ReadFile(handle, block, sizeof block);
    if (got < 0) failed = true;
    if (got <= 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
    if (bytes.size() > maxBytes) break;  // no need to read what will be refused
  }
  if (!CloseFile(handle) || failed) return SourceStatus::kCannotRead;
  return ConvertBig5Source(bytes, maxBytes, utf8);
}

void OverrideDeclaredEncoding(std::string& utf8) {
  if (utf8.compare(0, 5, "<?xml") != 0) return;
  const std::size_t end = utf8.find("?>");
  std::size_t at = utf8.find("encoding", 5);
  if (end == std::string::npos || at == std::string::npos || at > end) return;
  at = utf8.find_first_of("\"'", at);
  if (at == std::string::npos || at > end) return;
  const std::size_t close = utf8.find(utf8[at], at + 1);
  if (close == std::string::npos || close > end) return;
  utf8.replace(at + 1, close - at - 1, "UTF-8");
}

bool IsBareBaseName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

ParseScope::ParseScope(std::string_view directory, std::size_t maxBytes)
    : directory_(directory), maxBytes_(maxBytes), outer_(currentScope) {
  SetUpLibrary();
  savedHandler_ = reinterpret_cast<void*>(xmlStructuredError);
  savedContext_ = xmlStructuredErrorContext;
  currentScope = this;
  xmlSetStructuredErrorFunc(this, CollectError);
  xmlSetGenericErrorFunc(nullptr, DropGenericError);
}

ParseScope::~ParseScope() {
  currentScope = outer_;
  xmlSetStructuredErrorFunc(savedContext_, reinterpret_cast<xmlStructuredErrorFunc>(savedHandler_));
  xmlSetGenericErrorFunc(nullptr, nullptr);
}

ParseScope* ParseScope::Current() { return currentScope; }

}  // namespace platform::xml

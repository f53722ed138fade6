/*
 * Finds out what an XML exchange file is from its root name and, for a letter, from one attribute.
 * The bytes are read into memory, brought to Big5 and then examined twice: a text search looks for
 * the DOCTYPE, and a walk through the XML reader collects the root element and the letter's kind.
 * The DOCTYPE's name goes before the element's, and a DOCTYPE without SYSTEM ends the attempt
 * before the walk.
 */
#include "editor/XmlDocumentKind.h"

#include <cctype>
#include <cstdint>

#include "base/Big5View.h"
#include "platform/Big5.h"
#include "platform/FileIO.h"
#include "platform/XmlReader.h"

namespace {

bool ReadBytes(std::string_view big5Path, std::string& bytes) {
  const int handle = platform::OpenFile(big5Path, platform::kOpenRead);
  if (handle < 0) return false;
  char block[65536];
  bool failed = false;
  for (;;) {
    const std::int64_t got = platform::ReadFile(handle, block, sizeof block);
    if (got < 0) failed = true;
    if (got <= 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
    // Stops with at most one block beyond the limit, and the call still reports success.
    if (bytes.size() > platform::kXmlMaxBytes) break;  // the reader refuses it anyway
  }
  // CloseFile stands first so that the handle is closed after a failed read as well.
  return platform::CloseFile(handle) && !failed;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Without the cast, bytes above 0x7F could reach tolower as negative values, which is undefined.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The encoding named by a leading XML declaration, lower-cased; empty without one.
std::string DeclaredEncoding(std::string_view bytes) {
  if (bytes.substr(0, 5) != "<?xml") return {};
  const std::size_t end = bytes.find("?>");
  std::size_t at = bytes.find("encoding", 5);
  // A match beyond the first "?>" belongs to the document's content, not to its declaration.
  if (end == std::string_view::npos || at == std::string_view::npos || at > end) return {};
  at = bytes.find_first_of("\"'", at);
  if (at == std::string_view::npos || at > end) return {};
  // The value ends at the same kind of quote that opened it, so both encoding="UTF-8" and
  // encoding='UTF-8' give utf-8.
  const std::size_t close = bytes.find(bytes[at], at + 1);
  if (close == std::string_view::npos || close > end) return {};
  return Lower(bytes.substr(at + 1, close - at - 1));
}

// Our own files are Big5, declared or not; an exchange file from elsewhere may be UTF-8.
std::string AsBig5(std::string bytes) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  // The byte-order mark decides before any declaration and is cut off before the conversion.
  if (std::string_view(bytes).substr(0, 3) == kUtf8Mark) {
    return platform::Utf8ToBig5(std::string_view(bytes).substr(3));
  }
  const std::string encoding = DeclaredEncoding(bytes);
  if (encoding == "utf-8" || encoding == "utf8") return platform::Utf8ToBig5(bytes);
  return bytes;
}

constexpr std::string_view kBlanks = " \t\r\n";

// The token from `at` on: up to a blank, '>' or '[' (a Big5 trail byte is never one).
std::string_view NextToken(std::string_view text, std::size_t& at) {
  const std::size_t start = text.find_first_not_of(kBlanks, at);
  if (start == std::string_view::npos) {
    at = text.size();
    return {};
  }
  // '[' is 0x5B, which lies in the Big5 trail byte range 0x40 to 0x7E, so a plain byte search
  // could cut a name in the middle of a character.
  const std::size_t end = Big5View(text).FindFirstOf(" \t\r\n>[", start);
  at = end == Big5View::npos ? text.size() : end;
  return text.substr(start, at - start);
}

enum class Doctype { kNone, kSystem, kRefused };

// The DOCTYPE before the root: its name, and whether it names a SYSTEM identifier.
Doctype ReadDoctype(std::string_view big5, std::string& name) {
  std::size_t at = big5.find("<!DOCTYPE");
  const std::size_t comment = big5.find("<!--");
  if (at == std::string_view::npos || (comment != std::string_view::npos && comment < at)) {
    return Doctype::kNone;
  }
  // Steps over the nine characters of "<!DOCTYPE". In `<!DOCTYPE 函 SYSTEM "a.dtd">` the first
  // token is then 函 and the second SYSTEM.
  at += 9;
  name = std::string(NextToken(big5, at));
  return NextToken(big5, at).substr(0, 6) == "SYSTEM" ? Doctype::kSystem : Doctype::kRefused;
}

bool BeginsWithBig5(std::string_view name) {
  return !name.empty() && static_cast<unsigned char>(name[0]) > 0xA1;
}

// The root element's name and the first attribute of the first "函類別" element.
bool WalkElements(std::string_view big5, std::string& root, std::string& letterKind) {
  platform::XmlReader reader;
  if (!reader.OpenBytes(big5, {})) return false;
  platform::XmlEvent event;
  // Any result but an event ends the walk; a root seen before that still counts.
  while (reader.Next(event) == platform::XmlReader::Result::kEvent) {
    if (event.kind != platform::XmlEventKind::kStartTag &&
        event.kind != platform::XmlEventKind::kEmptyElement) {
      continue;
    }
    if (root.empty()) root = event.name;
    // An element of this name without attributes is passed over and the search goes on.
    if (event.name == "函類別" && !event.attributes.empty()) {
      letterKind = event.attributes.front().value;
      return true;
    }
  }
  return !root.empty();
}

}  // namespace

bool ReadXmlDocumentKind(std::string_view big5Path, XmlDocumentKind& kind) {
  kind = {};
  std::string bytes;
  if (!ReadBytes(big5Path, bytes)) return false;
  const std::string big5 = AsBig5(std::move(bytes));
  std::string doctypeName;
  const Doctype doctype = ReadDoctype(big5, doctypeName);
  if (doctype == Doctype::kRefused) return false;
  std::string element;
  std::string letterKind;
  const bool walked = WalkElements(big5, element, letterKind);
  // The DOCTYPE's name is taken even when the walk found no element.
  if (doctype == Doctype::kSystem && !doctypeName.empty()) {
    kind.root = doctypeName;
  } else if (walked && BeginsWithBig5(element)) {
    kind.root = element;
  } else {
    return false;
  }
  if (kind.root == "函") kind.letterKind = letterKind;
  return true;
}

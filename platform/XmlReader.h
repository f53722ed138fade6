// The pull reader for XML exchange files that come from outside: a Big5 file is converted to
// UTF-8 through our own Big5 table (so user-defined characters survive) and parsed with its
// declared encoding overridden; every text comes back in Big5.
//
// Set up for hostile files: no network, no entity substitution, no external DTD, no
// XInclude; external entities only by bare base name from one given directory; elements
// nested at most kXmlMaxDepth deep; files of at most a given size.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Elements nest at most this deep (the root is at depth 1).
constexpr int kXmlMaxDepth = 100;
/// The default size limit of a file, in bytes.
constexpr std::size_t kXmlMaxBytes = 16 * 1024 * 1024;

struct XmlAttribute {
  std::string name;   ///< Big5
  std::string value;  ///< Big5, as written: character references resolved, entity
                      ///< references kept as "&name;"
  bool operator==(const XmlAttribute&) const = default;
};

enum class XmlEventKind {
  kStartTag,        ///< name, attributes
  kEmptyElement,    ///< name, attributes; no end tag follows
  kText,            ///< text: character data, white space kept (an entity reference comes
                    ///< as its text "&name;", never replaced)
  kEndTag,          ///< name
  kUnparsedEntity,  ///< an unparsed-entity declaration of the internal subset: name,
                    ///< text (the system literal), notation; all come before the root
};

struct XmlEvent {
  XmlEventKind kind = XmlEventKind::kText;
  std::string name;
  std::vector<XmlAttribute> attributes;
  std::string text;
  std::string notation;
  int line = 0;  ///< where the parser was, for messages
};

/// Why reading stopped early.
enum class XmlReadError {
  kNone,
  kCannotRead,  ///< the file could not be opened or read
  kTooLarge,    ///< more bytes than the limit
  kTooDeep,     ///< elements nested deeper than kXmlMaxDepth
  kEntityLoop,  ///< an entity that refers to itself, or expands past the parser's bound
  kMalformed,   ///< not well-formed XML
};

class XmlReader {
 public:
  enum class Result { kEvent, kEnd, kError };

  XmlReader();
  ~XmlReader();
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

  /// Reads the Big5 file at `big5Path`; external entities come only from `entityDirectory`
  /// (Big5 path; empty: none). False with Error() set when the file cannot be taken.
  [[nodiscard]] bool Open(std::string_view big5Path, std::string_view entityDirectory,
                          std::size_t maxBytes = kXmlMaxBytes);
  /// The same for Big5 bytes at hand.
  [[nodiscard]] bool OpenBytes(std::string_view big5, std::string_view entityDirectory,
                               std::size_t maxBytes = kXmlMaxBytes);

  /// The next event; kEnd after the root element has ended, kError (and from then on) when
  /// the file is refused, with Error() and Message() telling why.
  Result Next(XmlEvent& event);

  // --- recovery (XmlReader.cpp) ---
  /// For the next Open: parse in the parser's recovery mode, which reads past faults such as
  /// a bare "&" or "<" in text (still no entities, no network).
  void SetRecovery(bool on) { recovery_ = on; }
  /// The faults a recovering parse read past (Big5, "file:line: text", the file by its
  /// name); what they touched may be missing from the events. Empty for a whole file.
  const std::vector<std::string>& Faults() const;
  // --- end of recovery ---

  XmlReadError Error() const;
  /// The parser's message for the failure (Big5, "file:line: text", the file by its name;
  /// bytes at hand have none), or ours.
  const std::string& Message() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
  bool recovery_ = false;
};

}  // namespace platform

// The pull reader on libxml2's text reader: events are queued from one node at a time.
#include "platform/XmlReader.h"

#include <libxml/tree.h>
#include <libxml/xmlreader.h>

#include <cctype>
#include <climits>
#include <deque>

#include "platform/Big5.h"
#include "platform/XmlSupport_p.h"

namespace platform {
namespace {

std::string ToBig5(const xmlChar* utf8) {
  return utf8 != nullptr ? Utf8ToBig5(reinterpret_cast<const char*>(utf8)) : std::string();
}

std::string QualifiedName(const xmlNs* ns, const xmlChar* name) {
  std::string text;
  if (ns != nullptr && ns->prefix != nullptr) text.append(ToBig5(ns->prefix)).append(":");
  return text.append(ToBig5(name));
}

// An attribute's value without replacing entity references: libxml2's own accessor would
// expand them (and drop those it never parsed).
std::string AttributeValue(const xmlAttr* attribute) {
  std::string value;
  for (const xmlNode* part = attribute->children; part != nullptr; part = part->next) {
    if (part->type == XML_ENTITY_REF_NODE) {
      value.append("&").append(ToBig5(part->name)).append(";");
    } else {
      value.append(ToBig5(part->content));
    }
  }
  return value;
}

void TakeAttributes(const xmlNode* element, std::vector<XmlAttribute>& out) {
  for (const xmlNs* ns = element->nsDef; ns != nullptr; ns = ns->next) {
    std::string name = "xmlns";
    if (ns->prefix != nullptr) name.append(":").append(ToBig5(ns->prefix));
    out.push_back({name, ToBig5(ns->href)});
  }
  for (const xmlAttr* attribute = element->properties; attribute != nullptr;
       attribute = attribute->next) {
    out.push_back({QualifiedName(attribute->ns, attribute->name), AttributeValue(attribute)});
  }
}

// --- recovery (XmlReader.cpp) ---
bool IsNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool IsNameByte(char c) {
  return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

// "&" that starts a reference: a name, "#" digits or "#x" hex digits, then ";".
bool IsReference(const std::string& text, std::size_t at) {
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == '#') {
    ++i;
    const bool hex = i < text.size() && text[i] == 'x';
    if (hex) ++i;
    const std::size_t digits = i;
    while (i < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[i]))
                                   : std::isdigit(static_cast<unsigned char>(text[i])))) {
      ++i;
    }
    return i > digits && i < text.size() && text[i] == ';';
  }
  if (i >= text.size() || !IsNameStart(text[i])) return false;
  while (i < text.size() && IsNameByte(text[i])) ++i;
  return i < text.size() && text[i] == ';';
}

// Older writers put "&" and "<" into text as they stood; the recovering parser would drop
// them. Each one that cannot begin markup or a reference becomes a reference to itself.
void EscapeBareMarkup(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '&' && !IsReference(text, i)) {
      out += "&amp;";
    } else if (c == '<' && !IsNameStart(next) && next != '/' && next != '!' && next != '?') {
      out += "&lt;";
    } else {
      out += c;
    }
  }
  text = std::move(out);
}
// --- end of recovery ---

}  // namespace

class XmlReader::Impl {
 public:
  ~Impl() { Close(); }

  bool Start(std::string utf8Source, std::string_view label, std::string_view directory,
             std::size_t maxBytes, bool recovery) {
    label_ = label;
    directory_ = directory;
    maxBytes_ = maxBytes;
    source_ = std::move(utf8Source);
    if (source_.size() > INT_MAX) return Fail(XmlReadError::kTooLarge, "file too large");
    if (recovery) return Recover();
    xml::ParseScope scope(directory_, maxBytes_);
    scope.SetLabel(label_);
    reader_ = xmlReaderForMemory(
        source_.data(), static_cast<int>(source_.size()), nullptr, nullptr,
        XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | (recovery ? XML_PARSE_RECOVER : 0));
    if (reader_ == nullptr) return Fail(XmlReadError::kMalformed, "cannot parse");
    return true;
  }

  Result Next(XmlEvent& event) {
    while (queue_.empty()) {
      if (!deferredMessage_.empty()) Fail(XmlReadError::kMalformed, std::move(deferredMessage_));
      if (error_ != XmlReadError::kNone) return Result::kError;
      if (reader_ == nullptr) return Result::kEnd;
      if (!ReadNode()) return error_ != XmlReadError::kNone ? Result::kError : Result::kEnd;
    }
    event = std::move(queue_.front());
    queue_.pop_front();
    return Result::kEvent;
  }

  bool Fail(XmlReadError error, std::string message) {
    if (error_ == XmlReadError::kNone) {
      error_ = error;
      message_ = std::move(message);
    }
    Close();
    return false;
  }

  void Close() {
    if (reader_ != nullptr) xmlFreeTextReader(reader_);
    reader_ = nullptr;
  }

  XmlReadError error_ = XmlReadError::kNone;
  std::string message_;
  std::vector<std::string> faults_;

 private:
  // Why the scope's parse stopped: the fatal error comes last, after any that let it go on.
  bool FailParse(const xml::ParseScope& scope) {
    const auto& messages = scope.Messages();
    return Fail(scope.EntityLoop() ? XmlReadError::kEntityLoop : XmlReadError::kMalformed,
                messages.empty() ? "not well-formed" : messages.back());
  }

  // Reads one node and queues its events; false at the end or on a failure.
  bool ReadNode() {
    xml::ParseScope scope(directory_, maxBytes_);
    scope.SetLabel(label_);
    const int read = xmlTextReaderRead(reader_);
    if (read < 0 || scope.EntityLoop()) return FailParse(scope);
    if (read == 0) {
      Close();
      return false;
    }
    if (!entitiesTaken_) TakeUnparsedEntities();
    return QueueNode();
  }

  void TakeUnparsedEntities() {
    entitiesTaken_ = true;
    // Not xmlTextReaderCurrentDoc: that would leave the document to us to free.
    const xmlNode* current = xmlTextReaderCurrentNode(reader_);
    QueueEntities(current != nullptr ? current->doc : nullptr);
  }

  void QueueEntities(const xmlDoc* doc) {
    if (doc == nullptr || doc->intSubset == nullptr) return;
    for (const xmlNode* node = doc->intSubset->children; node != nullptr; node = node->next) {
      if (node->type != XML_ENTITY_DECL) continue;
      const auto* entity = reinterpret_cast<const xmlEntity*>(node);
      if (entity->etype != XML_EXTERNAL_GENERAL_UNPARSED_ENTITY) continue;
      XmlEvent event;
      event.kind = XmlEventKind::kUnparsedEntity;
      event.name = ToBig5(entity->name);
      event.text = ToBig5(entity->SystemID);
      event.notation = ToBig5(entity->content);
      queue_.push_back(std::move(event));
    }
  }

  bool QueueNode() {
    XmlEvent event;
    event.line = xmlTextReaderGetParserLineNumber(reader_);
    switch (xmlTextReaderNodeType(reader_)) {
      case XML_READER_TYPE_ELEMENT: {
        // The root is at depth 0.
        if (xmlTextReaderDepth(reader_) >= kXmlMaxDepth) {
          return Fail(XmlReadError::kTooDeep, "elements nested too deep");
        }
        const xmlNode* node = xmlTextReaderCurrentNode(reader_);
        event.kind = xmlTextReaderIsEmptyElement(reader_) == 1 ? XmlEventKind::kEmptyElement
                                                               : XmlEventKind::kStartTag;
        event.name = ToBig5(xmlTextReaderConstName(reader_));
        if (node != nullptr) TakeAttributes(node, event.attributes);
        break;
      }
      case XML_READER_TYPE_END_ELEMENT:
        event.kind = XmlEventKind::kEndTag;
        event.name = ToBig5(xmlTextReaderConstName(reader_));
        break;
      case XML_READER_TYPE_TEXT:
      case XML_READER_TYPE_CDATA:
      case XML_READER_TYPE_WHITESPACE:
      case XML_READER_TYPE_SIGNIFICANT_WHITESPACE:
        event.kind = XmlEventKind::kText;
        event.text = ToBig5(xmlTextReaderConstValue(reader_));
        break;
      case XML_READER_TYPE_ENTITY_REFERENCE:
        event.kind = XmlEventKind::kText;
        event.text.append("&").append(ToBig5(xmlTextReaderConstName(reader_))).append(";");
        break;
      default:
        return true;  // comments, processing instructions, the DOCTYPE itself
    }
    queue_.push_back(std::move(event));
    return true;
  }

  // --- recovery (XmlReader.cpp) ---
  // The text reader stops at the first fault even when asked to recover, so a recovering
  // parse builds the tree and queues its events at once. A file whose elements were closed
  // by wrong end tags or left open still gives its events, then the error.
  bool Recover() {
    EscapeBareMarkup(source_);
    xml::ParseScope scope(directory_, maxBytes_);
    scope.SetLabel(label_);
    xmlDocPtr doc =
        xmlReadMemory(source_.data(), static_cast<int>(source_.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_RECOVER);
    // Recovery would read on with the looping entity left out: a file built to exhaust the
    // parser is refused, not read in part.
    if (doc == nullptr || xmlDocGetRootElement(doc) == nullptr || scope.EntityLoop()) {
      if (doc != nullptr) xmlFreeDoc(doc);
      return FailParse(scope);
    }
    faults_ = scope.Faults();
    QueueEntities(doc);
    const bool deep = !QueueTree(xmlDocGetRootElement(doc), 0);
    xmlFreeDoc(doc);
    if (deep) return Fail(XmlReadError::kTooDeep, "elements nested too deep");
    if (scope.NestingBroken()) {
      deferredMessage_ = scope.Messages().empty() ? "not well-formed" : scope.Messages().back();
    }
    entitiesTaken_ = true;
    return true;
  }

  bool QueueTree(const xmlNode* node, int depth) {
    for (; node != nullptr; node = node->next) {
      XmlEvent event;
      event.line = node->line;
      if (node->type == XML_ELEMENT_NODE) {
        if (depth >= kXmlMaxDepth) return false;
        event.name = QualifiedName(node->ns, node->name);
        TakeAttributes(node, event.attributes);
        event.kind =
            node->children != nullptr ? XmlEventKind::kStartTag : XmlEventKind::kEmptyElement;
        queue_.push_back(event);
        if (node->children == nullptr) continue;
        if (!QueueTree(node->children, depth + 1)) return false;
        XmlEvent end;
        end.kind = XmlEventKind::kEndTag;
        end.name = std::move(event.name);
        queue_.push_back(std::move(end));
      } else if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
        event.kind = XmlEventKind::kText;
        event.text = ToBig5(node->content);
        queue_.push_back(std::move(event));
      } else if (node->type == XML_ENTITY_REF_NODE) {
        event.kind = XmlEventKind::kText;
        event.text.append("&").append(ToBig5(node->name)).append(";");
        queue_.push_back(std::move(event));
      }
    }
    return true;
  }
  std::string deferredMessage_;
  // --- end of recovery ---

  std::string label_;  // names the source in the parser's messages
  std::string directory_;
  std::size_t maxBytes_ = kXmlMaxBytes;
  std::string source_;  // the reader parses it in place
  xmlTextReaderPtr reader_ = nullptr;
  std::deque<XmlEvent> queue_;
  bool entitiesTaken_ = false;
};

XmlReader::XmlReader() : impl_(std::make_unique<Impl>()) {}
XmlReader::~XmlReader() = default;

namespace {
// The last component of a Big5 path, stepping over double-byte characters (whose second
// byte may be '\').
std::string_view FileNameOf(std::string_view big5Path) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < big5Path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(big5Path[i]);
    if (IsLeadByte(byte) && i + 1 < big5Path.size()) {
      ++i;
    } else if (byte == '/' || byte == '\\') {
      start = i + 1;
    }
  }
  return big5Path.substr(start);
}

XmlReadError ErrorOf(xml::SourceStatus status) {
  return status == xml::SourceStatus::kTooLarge ? XmlReadError::kTooLarge
                                                : XmlReadError::kCannotRead;
}
}  // namespace

bool XmlReader::Open(std::string_view big5Path, std::string_view entityDirectory,
                     std::size_t maxBytes) {
  impl_ = std::make_unique<Impl>();
  std::string utf8;
  const xml::SourceStatus status = xml::ReadBig5Source(big5Path, maxBytes, utf8);
  if (status != xml::SourceStatus::kRead) {
    return impl_->Fail(ErrorOf(status), status == xml::SourceStatus::kTooLarge
                                            ? "file too large"
                                            : "cannot read the file");
  }
  return impl_->Start(std::move(utf8), FileNameOf(big5Path), entityDirectory, maxBytes, recovery_);
}

bool XmlReader::OpenBytes(std::string_view big5, std::string_view entityDirectory,
                          std::size_t maxBytes) {
  impl_ = std::make_unique<Impl>();
  std::string utf8;
  if (xml::ConvertBig5Source(big5, maxBytes, utf8) != xml::SourceStatus::kRead) {
    return impl_->Fail(XmlReadError::kTooLarge, "file too large");
  }
  return impl_->Start(std::move(utf8), "", entityDirectory, maxBytes, recovery_);
}

XmlReader::Result XmlReader::Next(XmlEvent& event) { return impl_->Next(event); }
XmlReadError XmlReader::Error() const { return impl_->error_; }
const std::string& XmlReader::Message() const { return impl_->message_; }
const std::vector<std::string>& XmlReader::Faults() const { return impl_->faults_; }

}  // namespace platform

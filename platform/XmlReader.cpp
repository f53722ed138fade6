// The pull reader on libxml2's text reader: events are queued from one node at a time.
#include "platform/XmlReader.h"

#include <libxml/tree.h>
#include <libxml/xmlreader.h>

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

}  // namespace

class XmlReader::Impl {
 public:
  ~Impl() { Close(); }

  bool Start(std::string utf8Source, std::string_view directory, std::size_t maxBytes) {
    directory_ = directory;
    maxBytes_ = maxBytes;
    source_ = std::move(utf8Source);
    if (source_.size() > INT_MAX) return Fail(XmlReadError::kTooLarge, "file too large");
    xml::ParseScope scope(directory_, maxBytes_);
    reader_ = xmlReaderForMemory(source_.data(), static_cast<int>(source_.size()), nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
    if (reader_ == nullptr) return Fail(XmlReadError::kMalformed, "cannot parse");
    return true;
  }

  Result Next(XmlEvent& event) {
    while (queue_.empty()) {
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

 private:
  // Reads one node and queues its events; false at the end or on a failure.
  bool ReadNode() {
    xml::ParseScope scope(directory_, maxBytes_);
    const int read = xmlTextReaderRead(reader_);
    if (read < 0) {
      // The fatal error comes last, after any that let the parse go on.
      const auto& messages = scope.Messages();
      return Fail(XmlReadError::kMalformed, messages.empty() ? "not well-formed" : messages.back());
    }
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
    const xmlDoc* doc = current != nullptr ? current->doc : nullptr;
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
  return impl_->Start(std::move(utf8), entityDirectory, maxBytes);
}

bool XmlReader::OpenBytes(std::string_view big5, std::string_view entityDirectory,
                          std::size_t maxBytes) {
  impl_ = std::make_unique<Impl>();
  std::string utf8;
  if (xml::ConvertBig5Source(big5, maxBytes, utf8) != xml::SourceStatus::kRead) {
    return impl_->Fail(XmlReadError::kTooLarge, "file too large");
  }
  return impl_->Start(std::move(utf8), entityDirectory, maxBytes);
}

XmlReader::Result XmlReader::Next(XmlEvent& event) { return impl_->Next(event); }
XmlReadError XmlReader::Error() const { return impl_->error_; }
const std::string& XmlReader::Message() const { return impl_->message_; }

}  // namespace platform

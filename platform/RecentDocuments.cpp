// The recently-used list on libxml2's tree: the whole list is read, one bookmark added or
// refreshed, and the list written back through the file-replacing save, so another
// program's entries and any markup we do not know pass through unchanged.
#include "platform/RecentDocuments.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/DesktopFileTypes.h"
#include "platform/FileIO.h"
#include "platform/FileReplace.h"
#include "platform/FileSystem.h"
#include "platform/FileSystem_p.h"
#include "platform/FileTime_p.h"
#include "platform/FileUri.h"

namespace platform {
namespace {

constexpr const char* kXbelBookmarkNs = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr const char* kXbelMimeNs = "http://www.freedesktop.org/standards/shared-mime-info";

struct XbelDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XbelDoc = std::unique_ptr<xmlDoc, XbelDocFree>;

const xmlChar* XmlText(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

std::string RecentListPath() {
  const char* data = getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return std::string(data) + "/recently-used.xbel";
  const char* home = getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.local/share/recently-used.xbel";
}

// The list as it stands: empty when there is none yet; false when it cannot be read whole.
bool ReadRecentList(const std::string& big5Path, std::string& bytes) {
  bytes.clear();
  if (!PathExists(big5Path)) return true;
  const int handle = OpenFile(big5Path, kOpenRead);
  if (handle < 0) return false;
  const std::int64_t length = FileLength(handle);
  bool whole = length >= 0 && length <= kRecentListLimit;
  if (whole) {
    bytes.resize(static_cast<std::size_t>(length));
    whole = length == 0 || ReadFile(handle, bytes.data(), length) == length;
  }
  static_cast<void>(CloseFile(handle));
  return whole;
}

// The time now in UTC, as the list writes it ("2026-12-16T02:10:00.000000Z").
std::string XbelTimeStamp() {
  struct timespec when {};
  // The clock's local time as the machine's time (the test clock included); a date the
  // machine cannot take stands for the epoch.
  if (!detail::ToFileTime(Now(), when)) when = {};
  std::tm utc{};
  gmtime_r(&when.tv_sec, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%06ldZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                when.tv_nsec / 1000);
  return text;
}

// Our own types have their MIME type; anything else is plain bytes to the desktop.
std::string RecentMimeType(const std::string& nativePath) {
  const std::size_t slash = nativePath.rfind('/');
  const std::size_t dot = nativePath.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return "application/octet-stream";
  const std::string extension = nativePath.substr(dot + 1);
  for (char c : extension) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return "application/octet-stream";
  }
  return extension.empty() ? "application/octet-stream" : DesktopMimeType(extension);
}

std::string RunningProgramPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string("zvqel32");
}

std::string ProgramBaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

XbelDoc NewRecentList() {
  XbelDoc doc(xmlNewDoc(XmlText("1.0")));
  xmlNode* root = xmlNewNode(nullptr, XmlText("xbel"));
  xmlDocSetRootElement(doc.get(), root);
  xmlSetProp(root, XmlText("version"), XmlText("1.0"));
  xmlNewNs(root, XmlText(kXbelBookmarkNs), XmlText("bookmark"));
  xmlNewNs(root, XmlText(kXbelMimeNs), XmlText("mime"));
  return doc;
}

bool IsXbelElement(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, XmlText(name)) == 0;
}

xmlNode* XbelChild(xmlNode* parent, const char* name) {
  for (xmlNode* child = parent->children; child != nullptr; child = child->next)
    if (IsXbelElement(child, name)) return child;
  return nullptr;
}

xmlNode* XbelChildOrNew(xmlNode* parent, xmlNs* ns, const char* name) {
  xmlNode* child = XbelChild(parent, name);
  return child != nullptr ? child : xmlNewChild(parent, ns, XmlText(name), nullptr);
}

xmlNode* FindBookmark(xmlNode* root, const std::string& uri) {
  for (xmlNode* node = root->children; node != nullptr; node = node->next) {
    if (!IsXbelElement(node, "bookmark")) continue;
    xmlChar* href = xmlGetProp(node, XmlText("href"));
    const bool same = href != nullptr && uri == reinterpret_cast<const char*>(href);
    xmlFree(href);
    if (same) return node;
  }
  return nullptr;
}

xmlNs* XbelNamespace(xmlNode* root, const char* uri, const char* prefix) {
  xmlNs* ns = xmlSearchNsByHref(root->doc, root, XmlText(uri));
  return ns != nullptr ? ns : xmlNewNs(root, XmlText(uri), XmlText(prefix));
}

// This program's line under the bookmark: its use count goes up by one.
void CountProgramUse(xmlNode* metadata, xmlNs* bookmarkNs, const std::string& stamp) {
  xmlNode* applications = XbelChildOrNew(metadata, bookmarkNs, "applications");
  const std::string program = RunningProgramPath();
  const std::string name = ProgramBaseName(program);
  for (xmlNode* node = applications->children; node != nullptr; node = node->next) {
    if (!IsXbelElement(node, "application")) continue;
    xmlChar* current = xmlGetProp(node, XmlText("name"));
    const bool ours = current != nullptr && name == reinterpret_cast<const char*>(current);
    xmlFree(current);
    if (!ours) continue;
    xmlChar* count = xmlGetProp(node, XmlText("count"));
    const long before =
        count != nullptr ? std::strtol(reinterpret_cast<char*>(count), nullptr, 10) : 0;
    xmlFree(count);
    xmlSetProp(node, XmlText("count"),
               XmlText(std::to_string(before > 0 ? before + 1 : 1).c_str()));
    xmlSetProp(node, XmlText("modified"), XmlText(stamp.c_str()));
    return;
  }
  xmlNode* node = xmlNewChild(applications, bookmarkNs, XmlText("application"), nullptr);
  xmlSetProp(node, XmlText("name"), XmlText(name.c_str()));
  xmlSetProp(node, XmlText("exec"), XmlText(("'" + program + " %u'").c_str()));
  xmlSetProp(node, XmlText("modified"), XmlText(stamp.c_str()));
  xmlSetProp(node, XmlText("count"), XmlText("1"));
}

void RefreshBookmark(xmlNode* root, const std::string& nativePath) {
  const std::string uri = FileUri(nativePath);
  const std::string stamp = XbelTimeStamp();
  xmlNs* bookmarkNs = XbelNamespace(root, kXbelBookmarkNs, "bookmark");
  xmlNs* mimeNs = XbelNamespace(root, kXbelMimeNs, "mime");
  xmlNode* bookmark = FindBookmark(root, uri);
  if (bookmark == nullptr) {
    bookmark = xmlNewChild(root, nullptr, XmlText("bookmark"), nullptr);
    xmlSetProp(bookmark, XmlText("href"), XmlText(uri.c_str()));
    xmlSetProp(bookmark, XmlText("added"), XmlText(stamp.c_str()));
  }
  xmlSetProp(bookmark, XmlText("modified"), XmlText(stamp.c_str()));
  xmlSetProp(bookmark, XmlText("visited"), XmlText(stamp.c_str()));
  xmlNode* info = XbelChildOrNew(bookmark, nullptr, "info");
  xmlNode* metadata = XbelChildOrNew(info, nullptr, "metadata");
  if (!xmlHasProp(metadata, XmlText("owner")))
    xmlSetProp(metadata, XmlText("owner"), XmlText("http://freedesktop.org"));
  if (XbelChild(metadata, "mime-type") == nullptr) {
    xmlNode* type = xmlNewChild(metadata, mimeNs, XmlText("mime-type"), nullptr);
    xmlSetProp(type, XmlText("type"), XmlText(RecentMimeType(nativePath).c_str()));
  }
  CountProgramUse(metadata, bookmarkNs, stamp);
}

bool WriteRecentList(const std::string& big5Path, xmlDoc* doc) {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(doc, &text, &size, "UTF-8", 1);
  if (text == nullptr) return false;
  const ReplaceResult result =
      ReplaceFile(big5Path, [&](int handle) { return WriteFile(handle, text, size) == size; });
  xmlFree(text);
  return result == ReplaceResult::kReplaced;
}

}  // namespace

bool AddRecentDocument(std::string_view big5Path) {
  const std::string real = RealPath(big5Path);
  if (real.empty()) return false;
  const std::string nativeFile = NativePath(real);
  const std::string list = Big5Path(RecentListPath());
  std::string bytes;
  if (!ReadRecentList(list, bytes)) return false;
  XbelDoc doc;
  if (bytes.empty()) {
    doc = NewRecentList();
  } else {
    doc.reset(xmlReadMemory(
        bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
        XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOWARNING | XML_PARSE_NOERROR));
    xmlNode* root = doc != nullptr ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (root == nullptr || !IsXbelElement(root, "xbel")) return false;
  }
  RefreshBookmark(xmlDocGetRootElement(doc.get()), nativeFile);
  const std::string native = RecentListPath();
  if (!detail::MakeNativeDirectories(native.substr(0, native.rfind('/')))) return false;
  return WriteRecentList(list, doc.get());
}

}  // namespace platform

// Finding the file of a recent-file entry.
#include "shell/RecentFileTarget.h"

#include <cstdio>

#include "base/DocTitle.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "shell/CaptionText.h"
#include "shell/DocFileType.h"

namespace {

// The files that a document entry stored without its type names by their file name: the
// exchange and text files, and the files only an import reads.
int ImportTypeOf(std::string_view path) {
  // The lowered copy serves only to compare the ending; the file is opened by the path as written.
  std::string lower(path);
  for (char& c : lower) c = LowerAscii(c);
  const std::string_view text(lower);
  if (text.ends_with(".txt")) return DOC_FILE_TEXT;
  if (text.ends_with(".edi")) return DOC_FILE_EDI;
  if (text.ends_with(".ofm")) return DOC_FILE_OFM;
  if (text.ends_with(".di")) return DOC_FILE_XML;
  if (text.ends_with(".doc")) return DOC_FILE_WORD;
  if (text.ends_with(".ofd")) return DOC_FILE_DOS;
  // No import is known for this ending, so the caller goes on to look for a document.
  return -1;
}

// A window of a document entry that read its file through an import, not as a document.
bool IsImportType(int type) {
  // Both ends are excluded, so an ordinary document, a form and any type above the form are not
  // imports; the template lies between them and is excluded by name.
  return type > DOC_FILE_QEL && type < DOC_FILE_FORM && type != DOC_FILE_TEMPLATE;
}

std::string NotFound(const char* format, std::string_view what) {
  char message[PathSize + 64];
  // The format must hold exactly one %s. The view is copied into a string because it need not end
  // with a terminator, and snprintf cuts a message that is too long for the buffer.
  std::snprintf(message, sizeof message, format, std::string(what).c_str());
  return message;
}

// The file of the directory whose stored title is the name; empty when none.
std::string ByTitle(const char* directory, const char* patterns, const char* title) {
  char name[PathSize], found[PathSize];
  if (!FindDocumentByTitle(directory, patterns, title, name, found)) return {};
  return JoinedPath(found, name);
}

RecentFileTarget Found(RecentFileTarget::Kind kind, int type, std::string path, const char* title) {
  RecentFileTarget target;
  target.kind = kind;
  target.type = type;
  target.path = std::move(path);
  target.title = title;
  return target;
}

RecentFileTarget Missing(const char* format, std::string_view rest) {
  RecentFileTarget target;
  target.kind = RecentFileTarget::Kind::kNotFound;
  target.message = NotFound(format, rest);
  return target;
}

// Three ways are tried in order: the path itself through an import, the name as a document file in
// the directory, and last the title stored in the directory's documents.
RecentFileTarget FindDocument(const std::string& rest, const char* directory, const char* name,
                              int type) {
  using Kind = RecentFileTarget::Kind;
  // A kept type decides alone, and the ending counts only when the type is unknown. An entry
  // "a.txt" kept as DOC_FILE_QEL is therefore looked up as a document and not imported as text.
  const int import = type == RecentFileList::kUnknownType ? ImportTypeOf(rest)
                     : IsImportType(type)                 ? type
                                                          : -1;
  // If the file has gone, the search goes on with the document lookups instead of failing here.
  if (import >= 0 && FileExists(rest.c_str())) return Found(Kind::kDocument, import, rest, name);
  char fileName[PathSize];
  // The extension is added to a copy, because the name without it is still needed for the title
  // search and as the window's title.
  StrCopyBounded(name, fileName, PathSize);
  FilenameAppendix(fileName, "qel");
  if (FindFile(directory, fileName))
    return Found(Kind::kDocument, DOC_FILE_QEL, JoinedPath(directory, fileName), name);
  std::string path = ByTitle(directory, "*.qel", name);
  if (path.empty()) return Missing("1.找不到文案卷：\n%s", rest);
  return Found(Kind::kDocument, DOC_FILE_QEL, std::move(path), name);
}

}  // namespace

// The tag chooses the lookup. Documents may be found by path, file name or title; templates and
// forms are sought by title alone.
RecentFileTarget FindRecentFile(std::string_view entry, int type) {
  using Kind = RecentFileTarget::Kind;
  // An entry shorter than a tag gives kNothing, and this test also keeps the substr below within
  // the text.
  if (entry.size() < kCaptionTagBytes) return {};
  const std::string_view tag = entry.substr(0, kCaptionTagBytes);
  const std::string rest(entry.substr(kCaptionTagBytes));
  char directory[PathSize], name[PathSize];
  DepartPathFilename(rest.c_str(), directory, name);
  if (tag == kDocumentTag) return FindDocument(rest, directory, name, type);
  if (tag == kTemplateTag) {
    std::string path = ByTitle(directory, "*.nod", name);
    // The message shows the whole path from the entry, not just the name that was searched for.
    if (path.empty()) return Missing("找不到新公文樣版：\n%s", rest);
    return Found(Kind::kDocument, DOC_FILE_TEMPLATE, std::move(path), name);
  }
  if (tag == kFormTag) {
    std::string path = ByTitle(directory, "*.qrn;*.odt", name);
    if (path.empty()) return Missing("找不到表格檔：\n%s", rest);
    return Found(Kind::kForm, DOC_FILE_FORM, std::move(path), name);
  }
  // An unknown tag gives kNothing, without a message.
  return {};
}

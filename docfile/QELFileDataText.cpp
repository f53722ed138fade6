// The document as text files: the tagged-text file with its paper header and attachment
// list, the paper-list file, the plain-text import and the plain, exchange and Notes text
// exports.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextPaperHeader.h"
#include "docfile/TextStreamList.h"
#include "platform/FileSystem.h"
#include "text/NotesNames.h"

namespace {

/// The lines the structure is looked for in are read into buffers of this size.
constexpr int kLineSize = 256;
constexpr const char* kWideMark = "＠";
constexpr const char* kColon = "：";
constexpr const char* kBodyField = "本文";
constexpr const char* kFailureListExtension = "ODM";

bool BeginsWithMark(const char* line) {
  return line[0] == '@' || std::strncmp(line, kWideMark, std::strlen(kWideMark)) == 0;
}

bool IsBareMark(const char* line) {
  return std::strcmp(line, "@") == 0 || std::strcmp(line, kWideMark) == 0;
}

bool Back(BaseFileIO& stream, std::int32_t position) {
  return stream.Seek(position, 0) == position;
}

/// Reads up to the first non-empty line; `start` is where it begins. False at the end.
bool NextNonEmptyLine(BaseFileIO& stream, char* line, std::int32_t& start) {
  for (;;) {
    start = stream.Tell();
    if (!stream.ReadLine(line, kLineSize, true)) return false;
    if (line[0] != '\0') return true;
  }
}

/// Skips lines up to the next one that begins with an at-sign and goes back to it.
bool SkipToMark(BaseFileIO& stream) {
  char line[kLineSize];
  for (;;) {
    const std::int32_t start = stream.Tell();
    if (!stream.ReadLine(line, sizeof line, true)) return true;
    if (BeginsWithMark(line)) return Back(stream, start);
  }
}

/// Where the full-width colon stands in the line, stepping by character so that a trail
/// byte is never taken for the start of one; null when it does not.
const char* FindColon(const char* line) {
  const std::size_t n = std::strlen(kColon);
  const Big5View view(line);
  for (auto it = view.begin(); it != view.end(); ++it) {
    const char* at = line + it.Offset();
    if (std::strncmp(at, kColon, n) == 0) return at;
  }
  return nullptr;
}

std::string NamePart(const char* path) {
  char name[PathSize];
  DepartPathFilename(path, nullptr, name);
  return name;
}

/// A regular file by that exact name (no wildcard matching).
bool IsFile(const std::string& path) {
  return !path.empty() && path.find_first_of("*?") == std::string::npos && FileExists(path.c_str());
}

/// Whether the path starts at a root of its own: a separator or a drive.
bool IsRooted(const char* path) {
  const auto first = static_cast<unsigned char>(path[0]);
  return first == '/' || first == '\\' ||
         (((first | 0x20) >= 'a' && (first | 0x20) <= 'z') && path[1] == ':');
}

/// The attachment's file: the path as written (a relative one taken from the text file's
/// folder, never from the current directory), else its name in that folder; empty when it
/// is in neither. `tried` receives the first path, in full, for the message.
std::string LocateAttachment(const char* written, const char* textPath, std::string& tried) {
  char directory[PathSize];
  char joined[PathSize];
  char path[PathSize];
  DepartPathFilename(textPath, directory, nullptr);
  const bool fits = IsRooted(written)
                        ? FullPathName(written, path)
                        : JoinPath(directory, written, joined) && FullPathName(joined, path);
  tried = fits ? path : written;
  if (fits && IsFile(path)) return path;
  const std::string name = NamePart(written);
  if (!name.empty() && JoinPath(directory, name.c_str(), path) && IsFile(path)) return path;
  return {};
}

/// The attachment lines after "＠附件檔案": description, "：", file name. A line shorter
/// than three bytes ends the list, a line beginning with an at-sign ends it and is left to
/// be read again; lines without the colon are dropped. A file found nowhere is not
/// attached: its reason is posted (the first one stays) and `allTaken` becomes false, since
/// the document read is no longer whole. False only when the list cannot be read.
bool ReadAttachmentList(BaseFileIO& stream, AdditionalDocList& attachments, const char* textPath,
                        bool& allTaken) {
  char line[kLineSize];
  for (;;) {
    const std::int32_t start = stream.Tell();
    if (!stream.ReadLine(line, sizeof line, true)) return true;
    if (BeginsWithMark(line)) return Back(stream, start);
    if (std::strlen(line) < 3) return true;
    const char* colon = FindColon(line);
    if (colon == nullptr) continue;
    const std::string description(line, static_cast<std::size_t>(colon - line));
    std::string tried;
    const std::string path = LocateAttachment(colon + std::strlen(kColon), textPath, tried);
    if (path.empty()) PostError(ERR_NO_ATTACHMENT, tried.c_str());
    auto attachment = std::make_unique<AdditionalDoc>(attachments.GetFolder());
    if (path.empty() || !attachment->Assign(description.c_str(), path.c_str(), true, true)) {
      allTaken = false;
      continue;
    }
    if (!attachments.Append(attachment.get())) return false;
    attachment.release();
  }
}

/// The name a paper is found by under "檔名型態：中文": the title its file bears, else the
/// name it was asked for (the file name of an untitled file, or a paper not found). A paper
/// named by its file name would otherwise be written as a title no file bears.
std::string PaperTitle(const QRNPaper* paper) {
  if (paper == nullptr) return {};
  char title[DocumentTitleSize];
  if (*paper->GetPath() != '\0' && ReadDocumentTitle(paper->GetPath(), title)) return title;
  return paper->GetName();
}

bool WriteAttachmentList(BaseFileIO& stream, AdditionalDocList& attachments) {
  if (attachments.GetCount() == 0) return true;
  if (!stream.WriteLine(TextStreamList::kAttachmentLine)) return false;
  for (std::int32_t i = 0; i < attachments.GetCount(); ++i) {
    const AdditionalDoc& attachment = *attachments.GetAt(i);
    const std::string line = std::string(attachment.GetDescription()) + kColon +
                             NamePart(attachment.GetFilePath(nullptr));
    if (!stream.WriteLine(line.c_str())) return false;
  }
  return true;
}

bool HasExtension(const char* path, const char* upperExtension) {
  char extension[PathSize];
  DepartFilenameAppendix(NamePart(path).c_str(), nullptr, extension);
  const std::size_t n = std::strlen(upperExtension);
  if (std::strlen(extension) != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = extension[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upperExtension[i]) return false;
  }
  return true;
}

/// The Notes field map of the system directory; error 28 without one.
bool LoadSystemNotesNames(const char* systemPath) {
  if (systemPath == nullptr || *systemPath == '\0') {
    PostError(ERR_NO_SYSTEM_DIR);
    return false;
  }
  char directory[PathSize];
  FirstDirectory(systemPath, directory);
  return LoadNotesNames(directory);
}

/// A file of plain sentences is the text of 本文; otherwise plain-text sections, a paper
/// header skipped unread.
bool ReadPlainTextFile(QELFileData& doc, BaseFileIO& stream) {
  char line[kLineSize];
  std::int32_t start = 0;
  if (!NextNonEmptyLine(stream, line, start)) return false;
  if (!BeginsWithMark(line)) {
    LinkTextStream* body = doc.GetMainField(kBodyField);
    if (body == nullptr || !Back(stream, start)) return false;
    body->Clear();
    return body->ReadPlainText(stream, nullptr);
  }
  if (!(IsBareMark(line) ? SkipToMark(stream) : Back(stream, start))) return false;
  return doc.GetMainFields().ReadPlainFields(stream);
}

}  // namespace

template <typename Writer>
bool QELFileData::WriteTextFile(const char* path, Writer write) {
  PullEmbeddedFields();
  return ReplaceFileContents(path, [&write](BaseFileIO& stream) { return write(stream); });
}

bool QELFileData::ExportText(const char* path, bool includeEmpty, bool tagOption,
                             bool withPaperHeader) {
  return WriteTextFile(path, [&](BaseFileIO& stream) {
    if (withPaperHeader && (!stream.WriteLine(kWideMark) || !WritePaperHeader(stream)))
      return false;
    return mainFields.WriteTaggedFields(stream, includeEmpty, tagOption) &&
           WriteAttachmentList(stream, attachments);
  });
}

bool QELFileData::ImportText(const char* path, bool ignorePaperHeader) {
  if (HasExtension(path, kFailureListExtension)) return ImportFailureList(path);
  PullEmbeddedFields();
  File file(path);
  if (!file.Open("r")) return false;
  RebindPapers();
  bool read = false;
  bool allAttached = true;
  char line[kLineSize];
  std::int32_t start = 0;
  if (!NextNonEmptyLine(file, line, start)) {
    read = false;
  } else if (!BeginsWithMark(line)) {
    // Notes text: the system directory's field map says where each value goes.
    read = LoadSystemNotesNames(GetSystemPath()) && Back(file, start) &&
           mainFields.ImportNotesFile(file);
  } else {
    bool ready = true;
    if (!IsBareMark(line)) {
      ready = Back(file, start);
    } else if (ignorePaperHeader) {
      ready = SkipToMark(file);
    } else {
      // The header may name other papers: the fields flow through the new ones.
      ready = ApplyPaperHeader(file);
      if (ready) RebindPapers();
    }
    read = ready && mainFields.ReadTaggedFields(file);
    if (read) {
      const std::int32_t after = file.Tell();
      if (file.ReadLine(line, sizeof line, true) &&
          std::strcmp(line, TextStreamList::kAttachmentLine) == 0) {
        read = ReadAttachmentList(file, attachments, path, allAttached);
      } else {
        read = Back(file, after);
      }
    }
    // Sections may follow the attachment list too.
    read = read && mainFields.ReadTaggedFields(file);
  }
  const bool closed = file.Close();
  const bool pushed = PushEmbeddedFields();
  return read && closed && pushed && allAttached;
}

bool QELFileData::IsTaggedTextFile(const char* path) {
  if (HasExtension(path, kFailureListExtension)) return false;
  const bool pending = HasError();
  File file(path);
  if (!file.Open("r")) {
    if (!pending) ClearError();  // a question, not a read: nothing to report
    return false;
  }
  char line[kLineSize];
  std::int32_t start = 0;
  const bool tagged = NextNonEmptyLine(file, line, start) && BeginsWithMark(line);
  static_cast<void>(file.Close());
  return tagged;
}

bool QELFileData::WritePaperHeader(BaseFileIO& stream) {
  if (!stream.WriteLine("檔名型態：中文")) return false;
  if (hasTemplate) return stream.WriteLine(("公文用紙：" + templateName).c_str());
  const bool oddEven = mainPapers.GetMode() == QELPaperList::kOddEven;
  const auto line = [&stream](const char* head, const QRNPaper* paper) {
    return stream.WriteLine((head + PaperTitle(paper)).c_str());
  };
  if (!line(oddEven ? "奇頁用紙：" : "首頁用紙：", mainPapers.GetFirstPaper()) ||
      !line(oddEven ? "偶頁用紙：" : "續頁用紙：", mainPapers.GetDefaultPaper()) ||
      !line("末頁用紙：", mainPapers.GetLastPaper()))
    return false;
  for (QRNPaper* paper = mainPapers.FirstPagePaper(); paper != nullptr;
       paper = mainPapers.NextPagePaper()) {
    char page[32];
    std::snprintf(page, sizeof page, "第%d頁 ", paper->GetPageNumber());
    if (!line(page, paper)) return false;
  }
  return true;
}

bool QELFileData::WritePaperListFile(const char* path) {
  return WriteTextFile(path, [this](BaseFileIO& stream) {
    return stream.WriteLine((std::string("用紙目錄：") + mainPapers.GetPaperPath()).c_str()) &&
           WritePaperHeader(stream);
  });
}

bool QELFileData::LoadTextPaperHeader(const char* path) {
  File file(path);
  if (!file.Open("r")) return false;
  const bool applied = ApplyPaperHeader(file);
  static_cast<void>(file.Close());
  if (!applied) PostError(ERR_READ, path);
  return applied;
}

bool QELFileData::ApplyPaperHeader(BaseFileIO& stream) {
  const QELPaperList::Mode mode = mainPapers.GetMode();
  mainPapers.Clear();
  // The document's template goes with its hosts and its embedded copy.
  AssignPapers(false, "", "", "");
  SetTemplate(false, "");
  TextPaperHeader header;
  if (!header.Read(stream)) return false;
  if (!header.directoryList.empty()) mainPapers.SetPaperPath(header.directoryList.c_str());
  if (!header.templateTitle.empty()) {
    // A template that cannot be found leaves its error pending; the fields are read all the
    // same, into a document without host fields.
    const char* title = header.templateTitle.c_str();
    if (header.fileNames)
      static_cast<void>(AssignPapersAt(true, title, "", ""));
    else
      AssignPapers(true, title, "", "");
    return true;
  }
  mainPapers.SetMode(header.mode < 0    ? mode
                     : header.mode == 1 ? QELPaperList::kOddEven
                                        : QELPaperList::kFirstContinuationLast);
  const char* first = header.firstPaper.c_str();
  const char* continuation = header.continuationPaper.c_str();
  const char* last = header.lastPaper.c_str();
  if (!(header.fileNames ? mainPapers.AssignAt(first, continuation, last)
                         : mainPapers.AssignByName(first, continuation, last)))
    return false;
  // File names are inside the paper directory, titles are searched over the whole list.
  char directories[PathSize];
  if (header.fileNames) {
    FirstDirectory(mainPapers.GetPaperPath(), directories);
  } else {
    std::strncpy(directories, mainPapers.GetPaperPath(), sizeof directories - 1);
    directories[sizeof directories - 1] = '\0';
  }
  for (const auto& [page, name] : header.pagePapers)
    if (!mainPapers.AddPagePaper(page, directories, name.c_str())) return false;
  return true;
}

bool QELFileData::ImportTextFields(const char* path) {
  PullEmbeddedFields();
  File file(path);
  if (!file.Open("r")) return false;
  RebindPapers();
  const bool read = ReadPlainTextFile(*this, file);
  const bool closed = file.Close();
  const bool pushed = PushEmbeddedFields();
  ResetForceTemplateFields();
  return read && closed && pushed;
}

bool QELFileData::ExportTextFields(const char* path, FieldsWritten* written) {
  PullEmbeddedFields();
  if (!LoadSystemNotesNames(GetSystemPath())) return false;
  return ReplaceFileContents(
      path, [&](BaseFileIO& stream) { return mainFields.ExportNotesText(stream, written); });
}

bool QELFileData::ExportPlainText(const char* path, FieldsWritten* written) {
  return WriteTextFile(
      path, [&](BaseFileIO& stream) { return mainFields.WriteBodyText(stream, written); });
}

bool QELFileData::ExportTcaText(const char* path, FieldsWritten* written) {
  // Without a template every field is written; with one only the key fields.
  return WriteTextFile(path, [&](BaseFileIO& stream) {
    return mainFields.WritePlainFields(stream, hasTemplate, written);
  });
}

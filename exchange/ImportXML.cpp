#include "exchange/ImportXML.h"

#include <cstdio>
#include <memory>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/LinkList.h"
#include "base/PathName.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QELTextStreamList.h"
#include "exchange/DamagedFile.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/XMLForm.h"
#include "exchange/XmlDocumentReader.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFormDocumentReader.h"
#include "platform/FileSystem.h"
#include "text/BaseWord.h"

namespace {

constexpr int kBadFormat = 11;
constexpr int kOutOfMemory = 1;

using platform::XmlReadError;

constexpr const char* kNotBeside = "附件須是交換檔同一目錄中的一般檔案：\n";

// One reading of the file: its events, and what stopped it or what it read past.
struct XmlParse {
  std::vector<platform::XmlEvent> events;
  XmlReadError error = XmlReadError::kNone;
  std::string message;
  std::vector<std::string> faults;  ///< what a recovering parse could not read

  bool Whole() const { return error == XmlReadError::kNone && faults.empty(); }
};

// Appends the event; a text that references, comments or CDATA sections split into several
// pieces comes out as one, so that no piece after the first is taken for another element's.
void AddEvent(std::vector<platform::XmlEvent>& events, platform::XmlEvent&& event) {
  if (event.kind == platform::XmlEventKind::kText && !events.empty() &&
      events.back().kind == platform::XmlEventKind::kText) {
    events.back().text += event.text;
    return;
  }
  events.push_back(std::move(event));
}

// The whole event list of one parse; false when the parse stopped at a fault.
bool Collect(platform::XmlReader& reader, std::vector<platform::XmlEvent>& events) {
  platform::XmlEvent event;
  for (;;) {
    switch (reader.Next(event)) {
      case platform::XmlReader::Result::kEvent:
        AddEvent(events, std::move(event));
        break;
      case platform::XmlReader::Result::kEnd:
        return true;
      case platform::XmlReader::Result::kError:
        return false;
    }
  }
}

// No entity is ever read: the attachments are taken by name only.
XmlParse Parse(const char* path, bool recovery) {
  XmlParse parse;
  platform::XmlReader reader;
  reader.SetRecovery(recovery);
  if (!reader.Open(path, "") || !Collect(reader, parse.events)) {
    parse.error = reader.Error();
    parse.message = reader.Message();
  }
  parse.faults = reader.Faults();
  return parse;
}

// Why the file was not read whole, with the parser's own words where it has any.
std::string UnreadText(const char* path, const XmlParse& parse) {
  char fullPath[PathSize];
  if (!FullPathName(path, fullPath)) std::snprintf(fullPath, sizeof fullPath, "%s", path);
  if (parse.error == XmlReadError::kCannotRead) return ErrorMessage(ERR_OPEN_FILE, fullPath);
  std::string text = std::string(fullPath) + "：\n";
  std::vector<std::string> details = {parse.message};
  switch (parse.error) {
    case XmlReadError::kTooLarge:
      return text + "檔案太大，不予讀入";
    case XmlReadError::kTooDeep:
      return text + "元素層次太深，不予讀入";
    case XmlReadError::kEntityLoop:
      text += "實體參照循環或展開過大，不予讀入";
      break;
    case XmlReadError::kNone:
      text += "下列部分無法讀入";
      details = parse.faults;
      break;
    default:
      text += ErrorMessage(kBadFormat);
      break;
  }
  for (const std::string& detail : details) text += "\n" + detail;
  return text;
}

std::vector<XmlEntityDeclaration> Entities(const std::vector<platform::XmlEvent>& events) {
  std::vector<XmlEntityDeclaration> entities;
  for (const platform::XmlEvent& event : events) {
    if (event.kind == platform::XmlEventKind::kUnparsedEntity) {
      entities.push_back({event.name, event.text});
    }
  }
  return entities;
}

// The path of a declared attachment file, when it may be taken: a received file names its
// attachments beside itself, never elsewhere, and each must be a regular file there, not a
// link that would make a later export send on a file from anywhere. Otherwise the reason
// is posted, naming what was tried.
bool TakeableAttachment(const std::string& literal, const char* directory, char* path) {
  if (!IsPlainFileName(literal)) {
    PostErrorText((std::string(kNotBeside) + literal).c_str());
    return false;
  }
  if (!JoinPath(directory, literal.c_str(), path)) {
    PostError(ERR_NO_ATTACHMENT, literal.c_str());
    return false;
  }
  if (!platform::PathExists(path)) {
    PostError(ERR_NO_ATTACHMENT, path);
    return false;
  }
  if (!IsRegularFileNoLink(path)) {
    PostErrorText((std::string(kNotBeside) + path).c_str());
    return false;
  }
  return true;
}

const platform::XmlEvent* RootOf(const std::vector<platform::XmlEvent>& events) {
  for (const platform::XmlEvent& event : events) {
    if (event.kind == platform::XmlEventKind::kStartTag ||
        event.kind == platform::XmlEventKind::kEmptyElement) {
      return &event;
    }
  }
  return nullptr;
}

// The root names the document kind; those whose content is a form keep it as the category.
bool SetKindFields(QELFileData& document, const std::string& root) {
  if (!document.SetFieldText("公文文別", root.c_str())) return false;
  for (const char* form : {"會銜公文會辦單", "簽稿會核單"}) {
    if (root.starts_with(form)) {
      return document.SetFieldText("公文文別", form) &&
             document.SetFieldText("公文類別", root.c_str());
    }
  }
  return true;
}

// Whether the DTD the file names declares the element: a root it does not declare is no
// document of that kind (nothing in it would meet a field).
bool DtdDeclares(LinkList& dtd, const std::string& name) {
  for (Object* at = dtd.First(); at != nullptr; at = dtd.Next(at))
    if (name == static_cast<XMLForm*>(at)->GetName()) return true;
  return false;
}

}  // namespace

bool ReadXmlDocument(QELFileData& document, const char* directory,
                     const std::vector<platform::XmlEvent>& events, bool complete, LinkList* dtd,
                     bool splitContactText) {
  const platform::XmlEvent* root = RootOf(events);
  // Every exchange file's root is a Chinese name.
  if (root == nullptr || root->name.empty() || static_cast<unsigned char>(root->name[0]) < 0xA1) {
    PostError(kBadFormat);
    return false;
  }
  if (!SetKindFields(document, root->name)) return false;
  // An attachment not taken leaves the rest to read; the import still fails.
  const bool attached = AttachXmlEntities(document, Entities(events), directory);
  bool finished = false;
  bool roster = false;
  const bool ok = XmlFormDocumentReader::IsFormRoot(root->name, roster)
                      ? ReadXmlFormDocument(document, events, dtd, roster, finished)
                      : XmlDocumentReader(document, dtd, splitContactText).Read(events, finished);
  if (!complete || (!finished && !HasError())) PostError(kBadFormat);
  return ok && complete && attached;
}

bool ReadXmlFormDocument(QELFileData& document, const std::vector<platform::XmlEvent>& events,
                         LinkList* dtd, bool roster, bool& finished) {
  return XmlFormDocumentReader(document, dtd, roster).Read(events, finished);
}

bool ImportXML(QELFileData& document, const char* path, bool splitContactText) {
  document.PullEmbeddedFields();
  const char* system = document.GetSystemPath();
  std::unique_ptr<LinkList> dtd;
  if (!LoadXmlFieldMap(system, "dtddi.nam") ||
      !(dtd = LoadDtd(XmlKindByFile, DtdModeFromXmlFile, system, path))) {
    ShowError();
    return false;
  }
  char directory[PathSize];
  DepartPathFilename(path, directory, nullptr);
  XmlParse parse = Parse(path, false);
  // Older writers left a bare "&" or "<" in text, which the recovering parse reads. A file
  // refused for a bound is not read again: recovery would read it in part.
  if (parse.error == XmlReadError::kMalformed) parse = Parse(path, true);
  // The reason comes first: the reading adds its own for a file that is not whole.
  if (!parse.Whole()) PostErrorText(UnreadText(path, parse).c_str());
  if (const platform::XmlEvent* root = RootOf(parse.events);
      parse.Whole() && root != nullptr && !DtdDeclares(*dtd, root->name)) {
    char fullPath[PathSize];
    if (!FullPathName(path, fullPath)) std::snprintf(fullPath, sizeof fullPath, "%s", path);
    PostErrorText(
        DamagedFileText(fullPath, "根元素 <" + root->name + "> 不是檔案所指 DTD 中的元素").c_str());
    ShowError();
    static_cast<void>(document.PushEmbeddedFields());
    return false;
  }
  bool ok = ReadXmlDocument(document, directory, parse.events, parse.Whole(), dtd.get(),
                            splitContactText);
  ShowError();
  if (!document.PushEmbeddedFields()) ok = false;
  return ok;
}

bool AttachXmlEntities(QELFileData& document, const std::vector<XmlEntityDeclaration>& entities,
                       const char* directory) {
  AdditionalDocList& attachments = document.GetAttachments();
  bool all = true;
  for (const XmlEntityDeclaration& entity : entities) {
    char path[PathSize];
    if (!TakeableAttachment(entity.literal, directory, path)) {
      all = false;
      continue;
    }
    auto attachment = std::make_unique<AdditionalDoc>(attachments.GetFolder());
    if (!attachment->Assign(entity.name.c_str(), path, true, true)) {
      all = false;
      continue;
    }
    if (!attachments.Append(attachment.get())) {
      PostError(kOutOfMemory);
      return false;
    }
    (void)attachment.release();
  }
  return all;
}

bool ApplyParenBlockMarks(QELFileData& document) {
  document.PullEmbeddedFields();
  QELTextStreamList& fields = document.GetMainFields();
  for (std::int32_t index = 0; index < fields.GetCount(); ++index) {
    auto* field = static_cast<LinkTextStream*>(fields.At(index));
    std::int32_t from = 0;
    for (;;) {
      std::int32_t openFirst, openLast, closeFirst, closeLast;
      const std::int32_t end = field->GetCount() - 1;
      if (!field->Find("((", openFirst, openLast, false, true, from, end)) break;
      // Only a "))" after its "((" closes it.
      if (!field->Find("))", closeFirst, closeLast, false, true, openLast + 1, end)) break;
      for (std::int32_t i = openFirst; i <= closeLast; ++i) field->GetWord(i)->SetBlockAttr(1);
      field->DeleteRange(closeFirst, closeLast);
      field->DeleteRange(openFirst, openLast);
      from = closeFirst - (openLast - openFirst + 1);
    }
  }
  return document.PushEmbeddedFields();
}

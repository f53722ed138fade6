#include "exchange/ImportXML.h"

#include <memory>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/LinkList.h"
#include "base/PathName.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QELTextStreamList.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/XmlDocumentReader.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFormDocumentReader.h"
#include "text/BaseWord.h"

namespace {

constexpr int kBadFormat = 11;
constexpr int kOutOfMemory = 1;

// The whole event list of one parse; false when the parse stopped at a fault.
bool Collect(platform::XmlReader& reader, std::vector<platform::XmlEvent>& events) {
  platform::XmlEvent event;
  for (;;) {
    switch (reader.Next(event)) {
      case platform::XmlReader::Result::kEvent:
        events.push_back(std::move(event));
        break;
      case platform::XmlReader::Result::kEnd:
        return true;
      case platform::XmlReader::Result::kError:
        return false;
    }
  }
}

// No entity is ever read: the attachments are taken by name only.
bool Parse(const char* path, bool recovery, std::vector<platform::XmlEvent>& events) {
  events.clear();
  platform::XmlReader reader;
  reader.SetRecovery(recovery);
  return reader.Open(path, "") && Collect(reader, events);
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
  if (!AttachXmlEntities(document, Entities(events), directory)) return false;
  bool finished = false;
  bool roster = false;
  const bool ok = XmlFormDocumentReader::IsFormRoot(root->name, roster)
                      ? ReadXmlFormDocument(document, events, dtd, roster, finished)
                      : XmlDocumentReader(document, dtd, splitContactText).Read(events, finished);
  if (!complete || (!finished && !HasError())) PostError(kBadFormat);
  return ok && complete;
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
  std::vector<platform::XmlEvent> events;
  bool complete = Parse(path, false, events);
  // Older writers left a bare "&" or "<" in text.
  if (!complete) complete = Parse(path, true, events);
  bool ok = ReadXmlDocument(document, directory, events, complete, dtd.get(), splitContactText);
  ShowError();
  if (!document.PushEmbeddedFields()) ok = false;
  return ok;
}

bool AttachXmlEntities(QELFileData& document, const std::vector<XmlEntityDeclaration>& entities,
                       const char* directory) {
  AdditionalDocList& attachments = document.GetAttachments();
  for (const XmlEntityDeclaration& entity : entities) {
    // A received file names its attachments beside itself, never elsewhere.
    if (!IsPlainFileName(entity.literal)) continue;
    char path[PathSize];
    if (!JoinPath(directory, entity.literal.c_str(), path) || !FileExists(path)) continue;
    auto attachment = std::make_unique<AdditionalDoc>(attachments.GetFolder());
    if (!attachment->Assign(entity.name.c_str(), path, true, true)) {
      ClearError();
      continue;
    }
    if (!attachments.Append(attachment.get())) {
      PostError(kOutOfMemory);
      return false;
    }
    (void)attachment.release();
  }
  return true;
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

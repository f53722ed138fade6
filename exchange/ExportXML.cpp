#include "exchange/ExportXML.h"

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/LinkList.h"
#include "base/Memory.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/StringExtras.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/WriteRootContent.h"
#include "exchange/XmlAttachmentEntity.h"
#include "exchange/XmlExportState.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlName.h"
#include "exchange/XmlText.h"

namespace {

constexpr const char* kNoXmlForm = "本文別無法存成XML交換檔";
constexpr const char* kKindField = "公文文別";

// Kinds written here: the letters and reports with a DTD-driven root and the fixed forms (5
// to 7); 8 and 9 have no root content at all.
bool IsWritableKind(int kind) { return (kind >= 0 && kind <= 7) || (kind >= 10 && kind <= 12); }

bool IsFixedFormKind(int kind) { return kind >= 5 && kind <= 7; }

// The one kind whose writer names the file it is written to.
constexpr int kSelfNamingKind = 7;

// The fixed forms write their whole root element themselves.
bool WriteFixedForm(QELFileData& document, BaseFileIO& file, LinkList* dtd, char* renameBuffer) {
  switch (document.GetXmlKind()) {
    case 5:
      return WriteXmlReviewSheet(document, file, dtd);
    case 6:
      return WriteXmlJointSheet(document, file, dtd);
    default:
      return WriteXmlTimelinessStats(document, file, dtd, renameBuffer);
  }
}

bool RefuseKind() {
  PostErrorText(kNoXmlForm);
  return false;
}

bool WriteDatedComment(BaseFileIO& file, const char* title) {
  return file.WriteLine(XmlDatedComment(OrEmpty(title)).c_str());
}

bool WriteNotation(BaseFileIO& file, const std::string& notation) {
  if (notation == "DI")
    return file.WriteLine("<!NOTATION  DI SYSTEM \"Program Files\\TextViewer.exe\">");
  const std::string line = "<!NOTATION " + notation + " SYSTEM \"\">";
  return file.WriteLine(line.c_str());
}

bool WriteRosterEntity(BaseFileIO& file, const char* rosterName,
                       const std::set<std::string>& declared) {
  const std::string entity =
      std::string("<!ENTITY ") + XmlRosterEntity + " SYSTEM \"" + rosterName + "\" NDATA DI>";
  if (!file.WriteLine(entity.c_str())) return false;
  return declared.count("DI") != 0 || file.WriteLine("<!NOTATION DI SYSTEM \"\">");
}

// The DOCTYPE line and its internal subset: the attachment entities (each notation declared
// once) and the roster entity.
bool WriteDoctype(QELFileData& document, BaseFileIO& file, const std::string& root,
                  const std::string& dtdFile, const std::vector<XmlAttachmentEntity>& entities,
                  bool attachmentSubset, const char* rosterName) {
  std::string line = "<!DOCTYPE " + root + " SYSTEM \"" + dtdFile + "\"";
  const bool roster = rosterName != nullptr && document.GetXmlKind() <= 4;
  if (!attachmentSubset && !roster) return file.WriteLine((line + ">").c_str());
  if (!file.WriteLine((line + " [").c_str())) return false;
  std::set<std::string> declared;
  for (const XmlAttachmentEntity& entity : entities) {
    const std::string declaration = "<!ENTITY " + entity.name + " SYSTEM \"" + entity.fileName +
                                    "\" NDATA " + entity.notation + ">";
    if (!file.WriteLine(declaration.c_str())) return false;
    if (declared.insert(entity.notation).second && !WriteNotation(file, entity.notation)) {
      return false;
    }
  }
  if (roster && !WriteRosterEntity(file, rosterName, declared)) return false;
  return file.WriteLine("]>");
}

bool WriteEnvelopeAndRoot(QELFileData& document, const char* outputDirectory, const char* title,
                          BaseFileIO& file, LinkList* dtd, bool withAttachments,
                          const char* rosterName, char* renameBuffer, XmlExportState& state) {
  ClearError();
  const int kind = document.GetXmlKind();
  if (!IsWritableKind(kind)) return RefuseKind();
  const std::string root = XmlRootName(kind);
  std::string dtdFile;
  if (!ChooseDtdFile(kind, document.GetLetterKind(), nullptr, dtdFile) || HasError()) return false;
  // Checked before anything is copied: a DTD without the root gives no file at all.
  if (FindXmlForm(dtd, root.c_str()) == nullptr) {
    PostError(ERR_BAD_FORMAT, dtdFile.c_str());
    return false;
  }
  if (rosterName != nullptr && !IsXmlSystemLiteral(rosterName)) {
    PostError(ERR_BAD_FILENAME, rosterName);
    return false;
  }
  if (!file.WriteLine("<?xml version=\"1.0\" encoding=\"BIG5\"?>")) return false;
  if (!WriteDatedComment(file, title)) return false;
  state.exportAttachments = withAttachments && !IsFixedFormKind(kind);
  const bool attachmentSubset = state.exportAttachments && document.GetAttachments().GetCount() > 0;
  std::vector<XmlAttachmentEntity> entities;
  if (attachmentSubset &&
      !PrepareXmlAttachments(document, outputDirectory, title, state, entities)) {
    return false;
  }
  // A state active over several exports (a package) names the entities of this one only.
  state.entityNames.clear();
  for (const XmlAttachmentEntity& entity : entities) state.entityNames.push_back(entity.name);
  // The root names the kind; the entities declare the attachments' files.
  state.carried.emplace_back(kKindField);
  if (!entities.empty()) state.carried.emplace_back(kAttachmentListName);
  if (!WriteDoctype(document, file, root, dtdFile, entities, attachmentSubset, rosterName)) {
    return false;
  }
  if (IsFixedFormKind(kind)) return WriteFixedForm(document, file, dtd, renameBuffer);
  const std::string start = "<" + root + ">";
  const std::string end = "</" + root + ">";
  return file.WriteLine(start.c_str()) &&
         WriteRootContent(document, file, dtd, root.c_str(), FindXmlForm(dtd, root.c_str()),
                          rosterName) &&
         file.WriteLine("") && file.WriteLine(end.c_str());
}

// The name a kind 7 writer asked for, as a path in the output directory; false (error 23)
// unless the name is a plain base name.
bool RenamedTarget(const char* directory, const char* renameBuffer, std::string& target) {
  const std::string name(renameBuffer, strnlen(renameBuffer, XmlRenameBufferSize));
  if (name.size() >= XmlRenameBufferSize || !IsPlainFileName(name)) {
    PostError(ERR_BAD_FILENAME, name.c_str());
    return false;
  }
  char path[PathSize];
  if (!JoinPath(directory, name.c_str(), path)) {
    PostError(ERR_BAD_FILENAME, name.c_str());
    return false;
  }
  target = path;
  return true;
}

bool ReadAll(Memory& memory, std::string& bytes) {
  const std::int32_t size = memory.GetSize();
  bytes.resize(static_cast<std::size_t>(size));
  return memory.Seek(0, 0) == 0 && memory.Read(bytes.data(), size) == size;
}

/// What ExportXML writes, and where, once the document has its DTD.
struct XmlTarget {
  QELFileData& document;
  const char* path;
  const char* directory;
  const char* title;
  LinkList* dtd;
  bool withAttachments;
  const char* rosterName;
};

// The timeliness statistics name their own file once written: they are written to memory
// first, then to the name they chose.
bool WriteRenamedXml(const XmlTarget& t) {
  Memory memory;
  char renameBuffer[XmlRenameBufferSize] = {1};
  std::string bytes;
  bool exported = memory.Open("c") &&
                  WriteXmlDocument(t.document, t.directory, t.title, memory, t.dtd,
                                   t.withAttachments, t.rosterName, renameBuffer) &&
                  ReadAll(memory, bytes);
  (void)memory.Close();
  std::string target = t.path;
  if (exported && std::strncmp(renameBuffer, "DS", 2) == 0) {
    exported = RenamedTarget(t.directory, renameBuffer, target);
  }
  return exported && ReplaceFileContents(target.c_str(), bytes);
}

// Every other kind goes straight into the new file: the XML of a long letter runs to
// megabytes, and a copy of it in memory would make the export need more than the document.
bool WriteXml(const XmlTarget& t) {
  if (t.document.GetXmlKind() == kSelfNamingKind) return WriteRenamedXml(t);
  return ReplaceFileContents(t.path, [&t](BaseFileIO& file) {
    return WriteXmlDocument(t.document, t.directory, t.title, file, t.dtd, t.withAttachments,
                            t.rosterName, nullptr);
  });
}

}  // namespace

bool WriteXmlDocument(QELFileData& document, const char* outputDirectory, const char* title,
                      BaseFileIO& file, LinkList* dtd, bool withAttachments, const char* rosterName,
                      char* renameBuffer) {
  XmlExportState own;
  XmlExportState* state = own.IsActive() ? &own : XmlExportState::Active();
  const bool written = WriteEnvelopeAndRoot(document, outputDirectory, title, file, dtd,
                                            withAttachments, rosterName, renameBuffer, *state);
  if (!written && own.IsActive()) own.RemoveCopies();
  return written;
}

bool ExportXML(QELFileData& document, const char* path, bool withAttachments, bool writeList,
               const char* rosterName, CarriedFields* carried) {
  if (path == nullptr) return false;
  document.PullEmbeddedFields();
  const int kind = document.GetXmlKind();
  if (!IsWritableKind(kind)) return RefuseKind();
  char directory[PathSize];
  char title[PathSize];
  FirstDirectory(document.GetSystemPath(), directory);
  if (!LoadXmlFieldMap(directory, "dtddi.nam")) return false;
  const std::unique_ptr<LinkList> dtd = LoadDtd(kind, document.GetLetterKind(), directory, nullptr);
  if (dtd == nullptr) return false;
  DepartPathFilename(path, directory, title);

  XmlExportState state;
  const bool exported =
      WriteXml({document, path, directory, title, dtd.get(), withAttachments, rosterName});
  if (!exported) {
    state.RemoveCopies();
    return false;
  }
  // A package's state, active over its files, holds what each of them carried.
  if (carried != nullptr) *carried = XmlExportState::Active()->carried;
  if (writeList) {
    const std::string listPath = XmlRecipientListPath(document, path);
    if (!listPath.empty()) (void)WriteXmlRecipientList(document, listPath.c_str());
  }
  return true;
}

std::string XmlRecipientListPath(QELFileData& document, const char* path) {
  if (path == nullptr || *document.GetSingleRecipient() != '\0') return {};
  char directory[PathSize];
  char base[PathSize];
  DepartPathFilename(path, directory, nullptr);
  DepartFilenameAppendix(PathFileName(path).c_str(), base, nullptr);
  return JoinedPath(directory, std::string(base) + ".lst");
}

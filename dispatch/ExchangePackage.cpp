// The exchange package: two rosters and two XML exchange files by attachment group, then the
// summary list, which the send program takes as the sign of a complete package. A run that
// cannot finish removes what it wrote.
#include "dispatch/ExchangePackage.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/StringExtras.h"
#include "dispatch/ExchangeRoster.h"
#include "dispatch/RecipientList.h"
#include "dispatch/TransferInfoFile.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/PackageFiles.h"
#include "exchange/XmlAttachmentEntity.h"

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// The names of the package's own files, derived from the output file.
struct PackageNames {
  PackageNames(const char* outputFile, const ExchangePackageForm& form) : form(form) {
    char name[PathSize];
    DepartPathFilename(outputFile, directory, name);
    char stem[PathSize];
    DepartFilenameAppendix(name, stem, nullptr);
    const std::string path = outputFile;
    base = path.substr(0, path.size() - std::string_view(name).size()) + stem;
  }
  std::string Path(const char* suffix) const { return base + suffix; }
  std::string Roster(bool attachments) const {
    return Path(attachments ? form.rosterWith : form.rosterWithout);
  }
  std::vector<std::string> Own() const {
    return {Roster(true), Path("-a.di"), Roster(false), Path("-b.di"), Path(".lst")};
  }

  const ExchangePackageForm& form;
  char directory[PathSize];
  std::string base;
};

// An attachment copied under the name of one of the package's files would be overwritten by
// it: refused before anything is written.
bool CheckAttachmentNames(QELFileData& document, const PackageNames& names) {
  for (AdditionalDoc* attachment : document.GetAttachments().SortedByType()) {
    if (!attachment->HasFile()) continue;
    const std::string file = PathFileName(attachment->GetFilePath(nullptr));
    for (const std::string& own : names.Own()) {
      if (!SameNameIgnoringCase(file, PathFileName(own))) continue;
      PostError(ERR_BAD_FILENAME, file.c_str());
      return false;
    }
  }
  return true;
}

// The roster and the exchange file of one group; nothing for an empty group.
bool WriteGroup(QELFileData& document, const RecipientList& recipients, bool attachments,
                const PackageNames& files, PackageFiles& run, CarriedFields& carried) {
  const std::string rosterPath = files.Roster(attachments);
  const std::string xmlPath = files.Path(attachments ? "-a.di" : "-b.di");
  std::vector<std::string> names;
  std::vector<std::string> codes;
  recipients.GetGroup(attachments, names, codes);
  if (names.empty()) return true;
  std::vector<RosterEntry> entries;
  for (std::size_t i = 0; i < names.size(); ++i)
    entries.push_back(RosterEntryOfCode(names[i], i < codes.size() ? codes[i] : std::string()));
  if (!WriteRosterXml(rosterPath.c_str(), entries, files.form.rosterDtd)) return false;
  run.Wrote(rosterPath);
  CarriedFields written;
  if (!ExportXML(document, xmlPath.c_str(), attachments, false, PathFileName(rosterPath).c_str(),
                 &written))
    return false;
  run.Wrote(xmlPath);
  carried.insert(carried.end(), written.begin(), written.end());
  return true;
}

// Composes the summary, then writes it whole. When it cannot be written the document's
// distribution lists are emptied.
bool WriteSummary(QELFileData& document, const RecipientList& recipients, const PackageNames& names,
                  PackageFiles& run) {
  TransferInfoRequest request;
  request.principalLines = PackageRecipientLines(recipients, false);
  request.secondaryLines = PackageRecipientLines(recipients, true);
  request.outputDirectory = names.directory;
  request.xmlTitle = PathFileName(names.Path("-a.di"));
  std::string text;
  if (!ComposeTransferInfo(document, request, run.copies, text)) return false;
  if (ReplaceFileContents(names.Path(".lst").c_str(), text)) return true;
  static_cast<void>(document.SetDistribution(false, nullptr, nullptr, nullptr));
  return false;
}

// A summary left from an earlier run would describe a package that is not complete yet.
bool RemoveOldSummary(const PackageNames& names) {
  const std::string path = names.Path(".lst");
  if (RemoveFile(path.c_str(), true)) return true;
  if (!HasError()) PostError(ERR_CREATE_FILE, path.c_str());
  return false;
}

}  // namespace

bool BuildExchangePackage(QELFileData& document, const char* outputFile,
                          const char* recipientListFile, const ExchangePackageForm& form,
                          CarriedFields* carried) {
  const PackageNames names(outputFile, form);
  if (!RemoveOldSummary(names)) return false;
  RecipientList recipients;
  if (!recipients.Read(recipientListFile) || !CheckAttachmentNames(document, names) ||
      !CheckXmlAttachmentNames(document)) {
    return false;
  }
  PackageFiles run;
  CarriedFields written;
  CarryPackageAttachments(written);
  if (WriteGroup(document, recipients, true, names, run, written) &&
      WriteGroup(document, recipients, false, names, run, written) &&
      WriteSummary(document, recipients, names, run)) {
    if (carried != nullptr) *carried = std::move(written);
    return true;
  }
  run.RemoveAll();
  return false;
}

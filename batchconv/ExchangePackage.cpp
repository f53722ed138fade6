// The exchange package: two rosters and two XML exchange files by attachment group, then the
// summary list, which the send program takes as the sign of a complete package.
#include "batchconv/ExchangePackage.h"

#include <algorithm>
#include <string_view>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/StringExtras.h"
#include "batchconv/ExchangeSummary.h"
#include "batchconv/RecipientList.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/XmlExportState.h"
#include "exchange/XmlText.h"

namespace {

// A code longer than this is an organisation code followed by a unit code.
constexpr std::size_t kOrganisationCodeWidth = 10;

std::string RosterLine(const std::string& name, const std::string& code) {
  const std::string escapedName = EscapeXmlText(name);
  if (code.size() <= kOrganisationCodeWidth) {
    return "   <全銜>" + escapedName + "</全銜><機關代碼>" + EscapeXmlText(code) + "</機關代碼>";
  }
  const std::size_t split = Big5View(code).CutLength(kOrganisationCodeWidth);
  return "   <單位名>" + escapedName + "</單位名><機關代碼>" +
         EscapeXmlText(code.substr(0, split)) + "</機關代碼><單位代碼>" +
         EscapeXmlText(code.substr(split)) + "</單位代碼>";
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// The names of the package's own files, derived from the output file.
struct PackageNames {
  explicit PackageNames(const char* outputFile) {
    char name[PathSize];
    DepartPathFilename(outputFile, directory, name);
    char stem[PathSize];
    DepartFilenameAppendix(name, stem, nullptr);
    const std::string path = outputFile;
    base = path.substr(0, path.size() - std::string_view(name).size()) + stem;
  }
  std::string Path(const char* suffix) const { return base + suffix; }
  std::vector<std::string> Own() const {
    return {Path("-au.di"), Path("-a.di"), Path("-bu.di"), Path("-b.di"), Path(".lst")};
  }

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
                const std::string& rosterPath, const std::string& xmlPath) {
  std::vector<std::string> names;
  std::vector<std::string> codes;
  recipients.GetGroup(attachments, names, codes);
  if (names.empty()) return true;
  return WriteRosterXml(rosterPath.c_str(), names, codes) &&
         ExportXML(document, xmlPath.c_str(), attachments, false, PathFileName(rosterPath).c_str());
}

// Composes the summary, then writes it whole. When it cannot be written the document's
// distribution lists are emptied; the copies it made are removed on any failure.
bool WriteSummary(QELFileData& document, const RecipientList& recipients,
                  const PackageNames& names) {
  XmlExportState copies;
  std::string text;
  if (!ComposeExchangeSummary(document, recipients, names.directory,
                              PathFileName(names.Path("-a.di")).c_str(), copies, text)) {
    copies.RemoveCopies();
    return false;
  }
  if (ReplaceFileContents(names.Path(".lst").c_str(), text)) return true;
  copies.RemoveCopies();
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
                          const char* recipientListFile) {
  const PackageNames names(outputFile);
  if (!RemoveOldSummary(names)) return false;
  RecipientList recipients;
  return recipients.Read(recipientListFile) && CheckAttachmentNames(document, names) &&
         WriteGroup(document, recipients, true, names.Path("-au.di"), names.Path("-a.di")) &&
         WriteGroup(document, recipients, false, names.Path("-bu.di"), names.Path("-b.di")) &&
         WriteSummary(document, recipients, names);
}

bool WriteRosterXml(const char* path, const std::vector<std::string>& names,
                    const std::vector<std::string>& codes) {
  std::string text = "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n";
  text += XmlDatedComment(PathFileName(path)) + "\r\n";
  text += "<!DOCTYPE 交換表單  SYSTEM \"Roster.dtd\">\r\n";
  text += "<交換表單>\r\n";
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += RosterLine(names[i], i < codes.size() ? codes[i] : std::string()) + "\r\n";
  }
  text += "</交換表單>\r\n";
  return ReplaceFileContents(path, text);
}

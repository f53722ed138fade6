#include "exchange/XmlAttachmentEntity.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlExportState.h"
#include "exchange/XmlName.h"

namespace {

const char* RankNotation(int rank) {
  static constexpr const char* kNotations[] = {"Word", "JPEG", "IGES", "MPEG", "WAV", "PDF", "DI"};
  return rank >= 1 && rank <= 7 ? kNotations[rank - 1] : nullptr;
}

// The notation of a file of no known type: its extension when that is a valid name.
std::string ExtensionNotation(const std::string& fileName) {
  char base[PathSize];
  char extension[PathSize];
  DepartFilenameAppendix(fileName.c_str(), base, extension);
  if (IsXmlName(extension)) return extension;
  const std::string prefixed = std::string("_") + extension;
  if (extension[0] != '\0' && IsXmlName(prefixed)) return prefixed;
  return "OTHER";
}

bool Taken(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string EntityName(const std::string& description, std::vector<std::string>& taken) {
  std::string name = description;
  for (int n = 1; !IsXmlName(name) || Taken(taken, name); ++n) name = "附件" + std::to_string(n);
  taken.push_back(name);
  return name;
}

bool SameContents(const char* a, const char* b) {
  File first(a);
  File second(b);
  if (!first.Open("r")) return false;
  if (!second.Open("r")) {
    (void)first.Close();
    return false;
  }
  const std::int32_t size = first.GetSize();
  bool same = size == second.GetSize();
  char bufferA[4096];
  char bufferB[4096];
  // Only what the files hold is asked for: a read past the end posts an error, which would
  // stand as a warning over an export that succeeded.
  for (std::int32_t done = 0; same && done < size;) {
    const std::int32_t n = std::min<std::int32_t>(sizeof bufferA, size - done);
    same = first.Read(bufferA, n) == n && second.Read(bufferB, n) == n &&
           std::equal(bufferA, bufferA + n, bufferB);
    done += n;
  }
  (void)first.Close();
  (void)second.Close();
  return same;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// The file name of the copy: the source's own name, else the name with "_<n>" before its
// extension; a double quotation mark, which the declaration cannot hold, becomes "_".
std::string CopyName(const std::string& fileName, int n) {
  std::string name = fileName.empty() ? std::string("attachment") : fileName;
  std::replace(name.begin(), name.end(), '"', '_');
  if (n == 0) return name;
  char base[PathSize];
  char extension[PathSize];
  DepartFilenameAppendix(name.c_str(), base, extension);
  std::string numbered = std::string(base) + "_" + std::to_string(n);
  if (extension[0] != '\0') numbered += std::string(".") + extension;
  return numbered;
}

// Puts the source into the directory and names the copy.
bool PlaceCopy(const char* source, const char* directory, const std::vector<std::string>& reserved,
               XmlExportState& state, std::string& copyName) {
  char fileName[PathSize];
  DepartPathFilename(source, nullptr, fileName);
  for (int n = 0; n < 10000; ++n) {
    const std::string name = CopyName(fileName, n);
    const bool isReserved = std::any_of(reserved.begin(), reserved.end(), [&](const auto& r) {
      return SameNameIgnoringCase(r, name);
    });
    if (isReserved) continue;
    char target[PathSize];
    if (!JoinPath(directory, name.c_str(), target)) break;
    if (IsSamePath(source, target) || (FileExists(target) && SameContents(source, target))) {
      copyName = name;
      return true;
    }
    if (FileExists(target)) continue;
    if (!CopyFileTo(source, target)) return false;
    state.copiesMade.push_back(target);
    copyName = name;
    return true;
  }
  PostError(ERR_BAD_FILENAME, fileName);
  return false;
}

}  // namespace

bool CheckXmlAttachmentNames(QELFileData& document) {
  for (AdditionalDoc* attachment : document.GetAttachments().SortedByType()) {
    if (!attachment->HasFile()) continue;
    const char* source = attachment->GetFilePath(nullptr);
    char fileName[PathSize];
    DepartPathFilename(source, nullptr, fileName);
    // Numbered copies add only digits and "_" to the name checked.
    if (IsXmlSystemLiteral(CopyName(fileName, 0))) continue;
    PostError(ERR_BAD_FILENAME, source);
    return false;
  }
  return true;
}

bool PrepareXmlAttachments(QELFileData& document, const char* outputDirectory, const char* title,
                           XmlExportState& state, std::vector<XmlAttachmentEntity>& entities) {
  if (!CheckXmlAttachmentNames(document)) return false;
  std::vector<std::string> names = {XmlRosterEntity};
  // The XML file itself and its recipient list are no copy's name.
  std::vector<std::string> reserved = {OrEmpty(title)};
  char base[PathSize];
  DepartFilenameAppendix(OrEmpty(title), base, nullptr);
  reserved.push_back(std::string(base) + ".lst");
  for (AdditionalDoc* attachment : document.GetAttachments().SortedByType()) {
    if (!attachment->HasFile()) continue;
    const char* source = attachment->GetFilePath(nullptr);
    if (*source == '\0' || !FileExists(source)) {
      PostError(ERR_NO_ATTACHMENT, source);
      return false;
    }
    XmlAttachmentEntity entity;
    // Copies made before are found on disk: an identical one is reused, another passed over.
    if (!PlaceCopy(source, outputDirectory, reserved, state, entity.fileName)) return false;
    entity.rank = attachment->GetTypeRank();
    const char* notation = RankNotation(entity.rank);
    entity.notation = notation != nullptr ? notation : ExtensionNotation(entity.fileName);
    entity.name = EntityName(attachment->GetDescription(), names);
    entities.push_back(entity);
  }
  return true;
}

// The conversion targets of the file manager.
#include "shell/FileTransTarget.h"

#include "base/PathName.h"
#include "shell/DocFileType.h"

namespace {

// Holds the table of conversion targets and builds file names from its entries. Extensions repeat,
// "txt" three times and "di" four, so only fileType tells such targets apart.
constexpr FileTransTarget kTargets[] = {
    {"Zavon公文文字檔 (*.txt)", "txt", DOC_FILE_TEXT},
    {"行政院研考會交換檔 (*.edi)", "edi", DOC_FILE_EDI},
    {"TCA公文管理公開交換檔 (*.ofm)", "ofm", DOC_FILE_OFM},
    {"ZavonSGML交換檔 (*.di)", "di", DOC_FILE_SGML},
    {"一般文字檔 (*.txt)", "txt", DOC_FILE_PLAIN_TEXT},
    {"PerrowNotes文字檔 (*.txt)", "txt", DOC_FILE_FIELD_TEXT},
    {"凌群SGML交換檔 (*.di)", "di", DOC_FILE_OTHER_SGML},
    {"TolvarSGML交換檔 (*.di)", "di", DOC_FILE_TAGGED_SGML},
    {"研考會XML交換檔 (*.di)", "di", DOC_FILE_XML},
};

}  // namespace

std::span<const FileTransTarget> FileTransTargets() { return kTargets; }

// A null source path is taken as an empty name.
std::string TransOutputName(const char* sourcePath, const FileTransTarget& target) {
  const std::string name = PathFileName(sourcePath != nullptr ? sourcePath : "");
  char base[PathSize];
  DepartFilenameAppendix(name.c_str(), base, nullptr);
  return std::string(base) + "." + target.extension;
}

// With the extension "edi", "report" becomes "report.edi" and "a.b" stays. Only the file name is
// searched, so a dot in a directory name does not count as an extension.
std::string TransTypedName(const std::string& typed, const FileTransTarget& target) {
  // A name with a '.' anywhere has an extension, as FilenameAppendix decides.
  if (PathFileName(typed).find('.') != std::string::npos) return typed;
  return typed + "." + target.extension;
}

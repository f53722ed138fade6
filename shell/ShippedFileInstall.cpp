#include "shell/ShippedFileInstall.h"

#include <algorithm>
#include <cstdint>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "platform/FileSystem.h"
#include "platform/HexText.h"
#include "platform/Sha256.h"
#include "shell/TextLineFile.h"
#include "users/UserDatabase.h"

namespace {

/// The shipped files the system directory holds, by name in the program directory, with
/// what reads them there.
constexpr const char* kSystemFiles[] = {
    "*.dtd",         // the XML and SGML exchange DTDs: the exchange writers, readers and check
    "*.nam",         // the field maps of the XML, Notes and open exchange files
    "ZVHYPHEN.TAB",  // the hyphenation table
    "porgan.doc",    // the organisation list's text, offered when the list is built again
    "porgan.db",     // the organisation list: the system information and the exchange files
    "porgan.idx",
    "zvftp.ini",     // the upload's defaults, whose server and account the agency fills in
    "Zvqel.html",    // the help page
    "qelview.html",  // the preview program's help page
};
/// The sample papers, by path in the program directory: the sample letter's paper, titled
/// 示範函用紙. (The title-only sample.qrn beside it is no paper a document can be made on.)
constexpr const char* kSamplePapers[] = {"samples/letter.qrn"};
constexpr char kRecordName[] = "shipped.lst";
constexpr int kDigestHexSize = 64;

/// The SHA-256 of the file's bytes in hexadecimal; empty when it cannot be read.
std::string FileDigest(const std::string& path) {
  if (!FileExists(path.c_str())) return {};
  File file(path.c_str());
  if (!file.Open("r")) {
    ClearError();
    return {};
  }
  std::string bytes(static_cast<std::size_t>(std::max<std::int32_t>(file.GetSize(), 0)), '\0');
  const bool read = file.Read(bytes.data(), static_cast<std::int32_t>(bytes.size())) ==
                    static_cast<std::int32_t>(bytes.size());
  static_cast<void>(file.Close());
  ClearError();
  if (!read) return {};
  const platform::Sha256Digest digest = platform::Sha256(bytes.data(), bytes.size());
  return platform::LowerHex(digest.data(), digest.size());
}

std::string AbsoluteDirectory(const char* directory) {
  char absolute[PathSize] = {};
  AbsoluteDirectoryList(directory, absolute);
  return absolute;
}

}  // namespace

ShippedFileInstall::ShippedFileInstall(const char* programDirectory, const char* systemPath)
    : programDirectory_(AbsoluteDirectory(programDirectory)),
      systemPath_(AbsoluteDirectory(systemPath)),
      sameDirectory_(IsSameDirectory(programDirectory_.c_str(), systemPath_.c_str())) {
  ReadRecord();
}

void ShippedFileInstall::InstallSystemFiles() {
  // A system directory beside the programs holds the shipped files already.
  if (sameDirectory_) return;
  for (const char* pattern : kSystemFiles) {
    std::vector<platform::FileInfo> entries;
    if (!platform::ListDirectory(programDirectory_, pattern, entries)) entries.clear();
    bool found = false;
    for (const platform::FileInfo& entry : entries) {
      if (entry.directory) continue;
      found = true;
      Install(JoinedPath(programDirectory_, entry.name), JoinedPath(systemPath_, entry.name));
    }
    if (!found) failed_.push_back(JoinedPath(programDirectory_, pattern));
  }
}

void ShippedFileInstall::InstallBasicDictionary(const char* dictionaryDirectory) {
  const std::string name = std::string(kBasicDictionaryName) + ".dic";
  const std::string source =
      JoinedPath(JoinedPath(programDirectory_, kBasicDictionaryFolder), name);
  // Without a directory the database names none to take it.
  if (dictionaryDirectory == nullptr || *dictionaryDirectory == '\0') return;
  const std::string directory = AbsoluteDirectory(dictionaryDirectory);
  if (!MakeDirectory(directory.c_str())) {
    ClearError();
    failed_.push_back(JoinedPath(directory, name));
    return;
  }
  Install(source, JoinedPath(directory, name));
}

void ShippedFileInstall::InstallSamplePapers(const char* paperDirectories) {
  if (paperDirectories == nullptr || *paperDirectories == '\0') return;
  char first[PathSize] = {};
  FirstDirectory(paperDirectories, first);
  const std::string directory = AbsoluteDirectory(first);
  for (const char* paper : kSamplePapers) {
    const std::string target = JoinedPath(directory, PathFileName(paper));
    if (!MakeDirectory(directory.c_str())) {
      ClearError();
      failed_.push_back(target);
      continue;
    }
    Install(JoinedPath(programDirectory_, paper), target);
  }
}

bool ShippedFileInstall::Finish() {
  if (sameDirectory_) return true;
  std::string text;
  for (const auto& [key, digest] : record_) text += digest + " " + key + "\r\n";
  if (ReplaceFileContents(RecordPath().c_str(), text)) return true;
  ClearError();
  failed_.push_back(RecordPath());
  return false;
}

// Copies unless the target holds the shipped bytes already; an existing target other than
// the copy installed before is the agency's, and stays.
void ShippedFileInstall::Install(const std::string& source, const std::string& target) {
  const std::string shipped = FileDigest(source);
  if (shipped.empty()) {
    failed_.push_back(source);
    return;
  }
  const std::string key = RecordKey(target);
  if (FileExists(target.c_str())) {
    const std::string present = FileDigest(target);
    if (present == shipped) {
      record_[key] = shipped;
      return;
    }
    const auto installed = record_.find(key);
    if (installed == record_.end() || installed->second != present) {
      kept_.push_back(target);
      return;
    }
  }
  if (!CopyFileTo(source.c_str(), target.c_str())) {
    ClearError();
    failed_.push_back(target);
    return;
  }
  record_[key] = shipped;
}

// A file of the system directory is recorded by its name there, so that the record still
// holds when the directory is reached by another path; others by their absolute path.
std::string ShippedFileInstall::RecordKey(const std::string& target) const {
  const std::string prefix = JoinedPath(systemPath_, "");
  if (target.compare(0, prefix.size(), prefix) == 0) return target.substr(prefix.size());
  return target;
}

std::string ShippedFileInstall::RecordPath() const { return JoinedPath(systemPath_, kRecordName); }

void ShippedFileInstall::ReadRecord() {
  TextLineFile file;
  if (!file.Open(RecordPath().c_str())) return;
  std::string line;
  while (file.NextLine(kDigestHexSize + 1 + PathSize, line)) {
    if (line.size() <= kDigestHexSize + 1 || line[kDigestHexSize] != ' ') continue;
    record_[line.substr(kDigestHexSize + 1)] = line.substr(0, kDigestHexSize);
  }
  file.Close();
}

// A private directory of files written once for the file manager benchmarks and removed at
// exit, the helpers that name and write those files, and the directory of 10,000 documents
// that the document manager's list reads, which two benchmark files share.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "docfile/QELFileData.h"
#include "platform/FileSystem.h"

namespace managerbench {

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, GetErrorText());
  std::exit(1);
}

/// The prefix, the number and the suffix (std::string's operator+ on a literal draws a false
/// warning from g++ 12 at -O3).
inline std::string Numbered(const char* prefix, int number, const char* suffix) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%d%s", prefix, number, suffix);
  return text;
}

/// A directory named after `what` and a unique name in the temporary directory, holding
/// `count` files that `write` (number, path) writes; false from it stops the benchmark.
class BenchDirectory {
 public:
  using Writer = std::function<bool(int number, const char* path)>;

  BenchDirectory(const char* what, int count, const char* extension, const Writer& write) {
    char unique[UniqueNameSize];
    if (!MakeUniqueName(unique)) Fail("no temporary name");
    ReleaseUniqueName(unique);
    std::string name = what;
    if (!JoinPath(TempDirectoryInUse().c_str(), name.append(unique).c_str(), directory) ||
        !MakeDirectory(directory))
      Fail("no bench directory");
    for (int i = 0; i < count; ++i) {
      char path[PathSize];
      if (!JoinPath(directory, Numbered("f", i, extension).c_str(), path) || !write(i, path))
        Fail("a file cannot be written");
    }
  }
  ~BenchDirectory() {
    std::vector<platform::FileInfo> entries;
    if (platform::ListDirectory(directory, "*", entries)) {
      for (const platform::FileInfo& entry : entries) {
        char path[PathSize];
        if (JoinPath(directory, entry.name.c_str(), path))
          static_cast<void>(RemoveFile(path, true));
      }
    }
    static_cast<void>(platform::RemoveDirectory(directory));
  }
  BenchDirectory(const BenchDirectory&) = delete;
  BenchDirectory& operator=(const BenchDirectory&) = delete;

  const char* Directory() const { return directory; }

 private:
  char directory[PathSize] = {};
};

constexpr int kHeaderDocuments = 10000;

/// A document titled "公文" and the number, stamped by its owner, with one of two keywords;
/// `subject` and `body`, when not null, go into its fields.
inline bool WriteBenchDocument(int number, const char* path, const char* subject = nullptr,
                               const char* body = nullptr) {
  QELFileData doc;
  doc.SetName(Numbered("公文", number, "").c_str());
  doc.StampModifier("人事室", "王小明", "A123");
  if (!doc.GetKeywords().Add(number % 2 == 0 ? "人事" : "會計")) return false;
  if (subject != nullptr &&
      (!doc.SetFieldText("主旨", subject) || !doc.SetFieldText("說明", body) ||
       !doc.SetFieldText("公文文別", "函")))
    return false;
  return doc.Save(path, false, false, false, true);
}

/// The 10,000 documents of header-only lists, written at the first call.
inline BenchDirectory& DocumentHeaders() {
  static BenchDirectory tree("hdr", kHeaderDocuments, ".qel", [](int number, const char* path) {
    return WriteBenchDocument(number, path);
  });
  return tree;
}

}  // namespace managerbench

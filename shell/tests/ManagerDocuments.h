// Documents for the file manager's tests, written through the document object: a title, a
// creation date, an owner, the private bit, a password, keywords, a kind, fields, and a
// read-only file; and a fixture with a document directory and a temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/FileUtil.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "shell/DocFileType.h"
#include "shell/DocumentFileDispatch.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

struct DocSpec {
  std::string file{};  ///< the file name in the directory
  std::string title{};
  platform::DateTime created{2003, 5, 1, 10, 0, 0, 0, 0};
  std::string owner = "A001";
  bool isPrivate = false;
  std::string password{};
  std::vector<std::string> keywords{};
  int kind = 0;
  std::vector<std::pair<std::string, std::string>> fields{};
  bool readOnly = false;
  /// When set, the clock of the save, which stamps the last revision.
  platform::DateTime saved{};
};

/// The title, the private bit, the password and the keywords, which documents and forms hold
/// alike.
template <class Data>
void SetManagedHeader(Data& file, const DocSpec& spec) {
  file.SetName(spec.title.c_str());
  file.SetAttributes(spec.isPrivate ? Data::kPrivate : 0);
  ASSERT_TRUE(file.SetPassword(spec.password.c_str()));
  for (const std::string& keyword : spec.keywords)
    ASSERT_TRUE(file.GetKeywords().Add(keyword.c_str()));
}

/// Saves the document at the path under the clock of its creation date (or of `saved`).
inline void MakeDocument(const std::string& path, const DocSpec& spec) {
  platform::SetTestClock(spec.created);
  QELFileData doc;
  SetManagedHeader(doc, spec);
  doc.StampModifier("人事室", "王小明", spec.owner.c_str());
  doc.SetKind(spec.kind);
  for (const auto& [name, text] : spec.fields)
    ASSERT_TRUE(doc.SetFieldText(name.c_str(), text.c_str()));
  if (spec.saved.year != 0) platform::SetTestClock(spec.saved);
  ASSERT_TRUE(doc.Save(path.c_str(), false, false, false, true)) << path;
  if (spec.readOnly) {
    ASSERT_TRUE(platform::SetReadOnly(path, true));
  }
}

/// Saves the form at the path with the title, owner, private bit, password, keywords,
/// creation date and read-only file the description gives.
inline void MakeFormFile(const std::string& path, const DocSpec& spec) {
  platform::SetTestClock(spec.created);
  QRNFileData form;
  SetManagedHeader(form, spec);
  form.SetCreatorTexts("人事室", "王小明", spec.owner.c_str());
  ASSERT_TRUE(form.Save(path.c_str(), false)) << path;
  if (spec.readOnly) {
    ASSERT_TRUE(platform::SetReadOnly(path, true));
  }
}

/// The template "函範本" as `t.nod` in the directory, on the sample letter's paper
/// (示範函用紙, copied beside it as `letter.qrn`) for its pages and for its page 2.
inline void MakeSampleTemplate(const std::string& directory) {
  const std::string paper = directory + "/letter.qrn";
  ASSERT_TRUE(CopyFileTo(ZV_SOURCE_DIR "/data/samples/letter.qrn", paper.c_str()));
  platform::SetTestClock({2003, 5, 1, 10, 0, 0, 0, 0});
  QELFileData doc;
  doc.SetName("函範本");
  doc.SetPaperPath(directory.c_str());
  doc.AssignPapers(false, "示範函用紙", "", "");
  ASSERT_TRUE(doc.AddPagePaper(2, "示範函用紙"));
  const std::string path = directory + "/t.nod";
  ASSERT_TRUE(ExportDocumentFile(doc, DOC_FILE_TEMPLATE, path.c_str(), false, nullptr));
}

/// Runs a Python script of the tests' data on the input (written to `inputPath` first); what
/// it printed, or a line saying why it failed.
inline std::string RunOracle(const char* script, const std::string& inputPath,
                             const std::string& input) {
  return platform::test::RunPythonOracle(std::string(ZV_TEST_DATA) + "/" + script, inputPath,
                                         input);
}

class ManagerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::MakeDirectory(dir / "docs"));
    ASSERT_TRUE(platform::MakeDirectory(dir / "tmp"));
    ASSERT_TRUE(platform::MakeDirectory(dir / "backup"));
    SetTempDirectory((dir / "tmp").c_str());
  }

  std::string Docs() const { return dir / "docs"; }
  std::string Doc(const std::string& name) const { return dir / ("docs/" + name); }
  void MakeOne(const DocSpec& spec) { MakeDocument(Doc(spec.file), spec); }
  void Make(const std::vector<DocSpec>& specs) {
    for (const DocSpec& spec : specs) MakeOne(spec);
  }
  /// A document of the title under the name, in the document directory.
  void MakeTitled(const std::string& name, const char* title) {
    DocSpec spec;
    spec.file = name;
    spec.title = title;
    MakeOne(spec);
  }
  /// A form of the title at the path.
  static void MakeForm(const std::string& path, const char* title) {
    QRNFileData form;
    form.SetName(title);
    ASSERT_TRUE(form.Save(path.c_str(), false)) << path;
  }

  /// The names in a directory of the fixture, sorted.
  std::vector<std::string> Names(const std::string& sub, const char* pattern = "*") const {
    std::vector<platform::FileInfo> entries;
    std::vector<std::string> names;
    EXPECT_TRUE(platform::ListDirectory(dir / sub, pattern, entries));
    for (const platform::FileInfo& entry : entries) names.push_back(entry.name);
    return names;
  }

  platform::test::TempDir dir;
};

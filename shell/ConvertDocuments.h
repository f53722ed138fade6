// 轉檔 of the document file manager without its window: the chosen target, directory and
// flags kept in the settings, and each selected document converted into one file. The
// dialogs that ask the kind and nature or a file name are the caller's, passed in.
#pragma once

#include <functional>
#include <string>

#include "docfile/QELFileData.h"
#include "shell/QELManagerCore.h"

struct TransChoice {
  int index = 1;          ///< [ZVQEL] TransIndex: the target's place in the type list
  std::string directory;  ///< TransDirectory: where the converted files go
  bool ownName = false;   ///< TransInputFilename: ask a file name per document
  bool askKind = true;    ///< TransReqQELInfo: ask the kind and nature per document

  /// The settings, with the manager's document directories as the directory's default.
  static TransChoice Read(const QELManagerCore& manager);
  void Store() const;
};

struct ConvertQuestions {
  using CatalogueValue = QELFileData::CatalogueValue;
  /// The kind and nature of the document named by the prompt: each index is set to the
  /// clerk's pick, or stays (-1 for a text the catalogue lacks, which is kept); false skips
  /// the document.
  std::function<bool(const std::string& prompt, CatalogueValue& docType, CatalogueValue& nature)>
      kind;
  /// The output name (at most 80 bytes), starting as the default; false skips the document.
  std::function<bool(const std::string& prompt, std::string& name)> name;
  /// Whether `path`, a file there already that the conversion would write, may be replaced;
  /// false (or none asked) skips the document and keeps the file.
  std::function<bool(const std::string& path)> replace;
};

/// Converts each selected document that passes the password check and loads; the document
/// file itself is never changed, and no file of the output directory is replaced unasked.
/// Failures of one document are shown and the next goes on.
void ConvertDocuments(QELManagerCore& manager, const QELManagerCore::Selection& selected,
                      const TransChoice& choice, const ConvertQuestions& ask);

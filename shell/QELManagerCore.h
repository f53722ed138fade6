// The document file manager without its window: the file manager's list and operations on
// documents ("qel") or templates ("nod"), with the conditions on the documents' fields.
#pragma once

#include <string>

#include "shell/FileManagerCore.h"

class QELFileData;

class QELManagerCore : public FileManagerCore {
 public:
  /// The system directory goes to the scratch document; the extension ("qel" or "nod")
  /// chooses the kind name; the generations kept are [ZVQEL] UndeleteFileNo.
  QELManagerCore(const char* directories, const char* backupDirectories, const char* systemPath,
                 const char* userCode, const char* extension);

  QELFileData& GetScratch();
  /// Whether the document may be listed: not a private document of another user.
  virtual bool AcceptDocument(QELFileData& document);

 protected:
  bool Accept() override;
  /// The document's fields: the issue date, number and word, the issuer, the subject, the
  /// description, the first-line fields and any other field searched as text.
  bool MatchOtherField(const std::string& field, const std::string& alternative) override;

 private:
  std::string FirstLine(const char* name);
};

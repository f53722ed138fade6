// One line of the open exchange file's conversion table tca.nam: the two-character tag of a
// document field, how its content is coded and whether it holds a list of names.
#pragma once

#include <memory>
#include <string>

#include "base/LinkList.h"
#include "base/Object.h"

class QELFileData;

class TCAForm : public Object {
 public:
  /// Content kinds: plain text, catalogue type, nature, speed, secrecy, copy kind,
  /// organisation, declassification, and the number and the word of the document number.
  enum Kind : int {
    kText = 0,
    kDocType = 1,
    kNature = 2,
    kSpeed = 3,
    kSecrecy = 4,
    kCopyKind = 5,
    kOrganisation = 6,
    kDeclassification = 7,
    kIssueNumber = 8,
    kIssueWord = 9,
  };
  /// The longest field name.
  static constexpr std::size_t kMaxFieldName = 79;

  TCAForm(std::string code, int kind, bool multiValue, std::string fieldName)
      : code(std::move(code)),
        kind(kind),
        multiValue(multiValue),
        fieldName(std::move(fieldName)) {}

  const char* GetCode() const { return code.c_str(); }
  int GetKind() const { return kind; }
  bool IsMultiValue() const { return multiValue; }
  const char* GetFieldName() const { return fieldName.c_str(); }

 private:
  std::string code;
  int kind;
  bool multiValue;
  std::string fieldName;
};

/// The table tca.nam of the document's system directory as an owning list of TCAForm, in
/// the file's order; null with the error pending when there is no system directory, the
/// file cannot be opened or read, or a line is malformed.
std::unique_ptr<LinkList> LoadTcaTable(QELFileData& document);

/// The entry of that tag; null when the table has none.
TCAForm* FindTcaEntry(LinkList& table, const char* code);

// Where the transfer-information list looks recipients up: the address-book program and the
// phrase dictionaries stand above the shell, so the program installs them here; with none
// installed no item is a group and no organisation is known.
#pragma once

#include <string>
#include <vector>

/// One recipient of a document's transfer list.
struct RecipientRecord {
  static constexpr int kEmail = 1;
  static constexpr int kFax = 2;
  static constexpr int kPaper = 3;
  static constexpr int kExchange = 4;

  bool copy = false;         ///< named in a copy field
  bool found = false;        ///< the address book knows the organisation
  std::string listedName;    ///< as the field lists it, with its bracketed part
  std::string resolvedName;  ///< the address book's full name, else without the bracket
  std::string orgCode = "0000000000";
  std::string unitCode = "000000";
  int transferMethod = kPaper;
};

class RecipientDirectory {
 public:
  virtual ~RecipientDirectory() = default;
  /// The names a group stands for, each followed by `suffix`; none or one when `item` is
  /// no group.
  virtual std::vector<std::string> ExpandGroup(const std::string& item,
                                               const std::string& suffix) = 0;
  /// Fills the record's codes, method and full name when the organisation is known.
  virtual bool FillOrganisation(const std::string& name, RecipientRecord& record) = 0;
};

/// Installs the directory (null removes it); returns the previous one.
RecipientDirectory* SetRecipientDirectory(RecipientDirectory* directory);
RecipientDirectory* GetRecipientDirectory();

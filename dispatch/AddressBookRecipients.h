// The recipient directory of the transfer lists: groups expanded by the address-book program,
// else by the phrase dictionaries, and organisations looked up in the address book.
#pragma once

#include <string>
#include <vector>

#include "shell/RecipientDirectory.h"

class DictionFile;

class AddressBookRecipients : public RecipientDirectory {
 public:
  /// `dictionaries` (may be null) stay the caller's.
  explicit AddressBookRecipients(DictionFile* dictionaries) : dictionaries_(dictionaries) {}

  /// The address book's members of the group; when the program cannot be asked, the group's
  /// own name and then the members of the dictionary of that name.
  std::vector<std::string> ExpandGroup(const std::string& item, const std::string& suffix) override;
  /// The full name, codes and transfer method of an organisation the address book knows.
  bool FillOrganisation(const std::string& name, RecipientRecord& record) override;

 private:
  DictionFile* dictionaries_;
};

// The document program's side of the link with the address-book program: the units, persons
// and groups to which documents are sent. Every request runs on the window thread and waits
// for the program's answer while the windows stay alive; one request at a time.
#pragma once

#include <cstdint>
#include <string>

#include "base/Memory.h"
#include "base/StringList.h"
#include "dispatch/CostomObj.h"

class DictionFile;

/// Our window is known to the channel and the address-book program's window is found; the
/// first call of a run starts the program when its window is missing and waits 5 seconds
/// for it. False at once in a run whose options keep the address book out.
bool ConnectAddressBook();

/// One exchange with the program: the request text, and the reply (rewound) into `reply`
/// when given. `cancel`, when given, ends the wait with false once it is set.
[[nodiscard]] bool AddressBookRequest(const char* text, Memory* reply,
                                      const std::uint8_t* cancel = nullptr);

/// Whether the program knows the name.
bool AddressBookOrgExists(const char* name);
/// Fills the record with the program's data of the name (each value cut to its field); the
/// record stays as it was when the program knows nothing of it.
bool AddressBookGetOrgData(const char* name, CostomObj& record);
/// Sends a record as a new one, or as a change of the one of its name.
bool AddressBookAddOrg(const CostomObj& record);
bool AddressBookUpdateOrg(const CostomObj& record);
/// The name's transfer method number.
bool AddressBookGetTransferMethod(const char* name, std::int32_t& method);
/// The name's e-mail address into `out` (80 bytes).
bool AddressBookGetOrgEMail(const char* name, char* out);
/// Every organisation's name; the list is emptied first.
bool AddressBookGetAllOrg(StringList& out);
/// Every group's name; the list is emptied first.
void AddressBookGetUnitGroupList(StringList& out);

/// Adds the recipient lines of a group's units to `out` (copies -1: no count; `suffix` after
/// each name). False, with the group's own name added, when the program cannot be asked.
bool ExpandAddressBookGroup(const char* group, StringList& out, int copies, const char* suffix);
/// The same from the phrase dictionaries: the group is the dictionary of that name. False,
/// adding nothing, without dictionaries or when none of that name holds a phrase.
bool ExpandDictionaryGroup(DictionFile* dictionaries, const char* group, StringList& out,
                           int copies, const char* suffix);

/// A recipient line: "%5d %s%s" (copies, name, suffix), without a count when copies is -1.
std::string RecipientLine(const char* name, int copies, const char* suffix);

/// Closes the link and forgets the connection, as at the start of a run. For tests.
void ResetAddressBookLink();

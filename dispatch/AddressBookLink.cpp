// The connection and the exchange with the address-book program.
#include "base/OutsidePrograms.h"
#include "dispatch/AddressBookClient.h"
#include "dispatch/ProgramLink.h"
#include "platform/StateReset.h"
#include "shell/RunContext.h"

namespace {

// Built on the first call and shared by connecting, requesting and resetting, so they act on one
// connection.
ProgramLink& Link() {
  static ProgramLink link({"ZVQEL", "AddressBook", "QELDDE", true});
  return link;
}

// Registering takes only the function's address; the link itself is not built at program start.
[[maybe_unused]] const bool kAddressBookLinkResetRegistered =
    platform::RegisterStateReset("address-book link", &ResetAddressBookLink);

}  // namespace

bool ConnectAddressBook() {
  // Tested first, so that a run without the address book never starts the program.
  if (!CurrentRun().AddressBookLinked) return false;
  return Link().Connect(&StartAddressBookProgram) == ProgramLink::Connection::kConnected;
}

bool AddressBookRequest(const char* text, Memory* reply, const std::uint8_t* cancel) {
  return Link().Request(text, reply, cancel);
}

void ResetAddressBookLink() { Link().Reset(); }

// The address book's requests about one organisation, unit or person.
#include <string>

#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "dispatch/AddressBookClient.h"
#include "dispatch/ReplyLines.h"

namespace {

// Replies of one line are read into buffers of this size.
constexpr int kOrgLineSize = 80;

// Connects, then sends the command with its arguments, each after CR LF.
bool Ask(const std::string& text, Memory* reply) {
  // Without a connection nothing is sent, and the caller gets the same false as for a failed
  // exchange.
  return ConnectAddressBook() && AddressBookRequest(text.c_str(), reply);
}

// No CR LF follows the argument: "ExitOrg" with the name "A" becomes "ExitOrg\r\nA".
std::string Command(const char* word, const char* argument) {
  return std::string(word) + "\r\n" + OrEmpty(argument);
}

// The whole text must match; anything else, even an empty line, counts as a unit, so the result is
// one of the three kinds.
std::int32_t KindOfText(const char* text) {
  if (std::string_view(text) == "個人") return CostomObj::kPerson;
  if (std::string_view(text) == "機關") return CostomObj::kAgency;
  return CostomObj::kUnit;
}

std::int32_t MethodOfText(const char* text) {
  if (std::string_view(text) == "電子郵件") return CostomObj::kEmail;
  if (std::string_view(text) == "傳真") return CostomObj::kFax;
  if (std::string_view(text) == "紙本") return CostomObj::kPaper;
  return CostomObj::kExchange;
}

// A kind outside the constants, such as the 0 of a new record, is sent as a unit.
const char* TextOfKind(std::int32_t kind) {
  if (kind == CostomObj::kPerson) return "個人";
  if (kind == CostomObj::kAgency) return "機關";
  return "單位";
}

// Likewise, the method 0 of a new record goes out as electronic exchange.
const char* TextOfMethod(std::int32_t method) {
  if (method == CostomObj::kEmail) return "電子郵件";
  if (method == CostomObj::kFax) return "傳真";
  if (method == CostomObj::kPaper) return "紙本傳遞";
  return "電子交換";
}

// "AddOrg" or "UpdateOrg" with the record's twelve lines.
bool SendRecord(const char* word, const CostomObj& record) {
  // The values go by position, in the order in which AddressBookGetOrgData reads them, so both
  // places must change together. An empty field still adds its CR LF and keeps the later lines in
  // place. The second and third names are not sent.
  std::string text = word;
  for (const char* value :
       {TextOfKind(record.kind), record.name, record.address, record.postalCode, record.contact,
        record.agencyCode, record.unitCode, TextOfMethod(record.transferMethod), record.phone,
        record.fax, record.email, record.web}) {
    text += "\r\n";
    text += value;
  }
  // With no reply asked for, true says that the exchange succeeded, not what the program made of
  // the record.
  return Ask(text, nullptr);
}

}  // namespace

bool AddressBookOrgExists(const char* name) {
  Memory reply;
  if (!Ask(Command("ExitOrg", name), &reply)) return false;
  ReplyLines lines(reply);
  std::int32_t answer = 0;
  // Only the number 1 means yes; a reply without a number and any other number both give false.
  return lines.NextNumber(answer) && answer == 1;
}

bool AddressBookGetOrgData(const char* name, CostomObj& record) {
  Memory reply;
  if (!Ask(Command("GetOrgData", name), &reply)) return false;
  ReplyLines lines(reply);
  std::string kind;
  // An empty first line marks an unknown name. This test must stay ahead of the first assignment
  // to the record, which has to be unchanged when false is returned.
  if (!lines.Next(kind) || kind.empty()) return false;
  record.kind = KindOfText(kind.c_str());
  // Each line is read whole and cut to its field, so a long value never shifts the others.
  static_cast<void>(lines.Next(record.name, CostomObj::kNameSize));
  // Keeps the name that was asked for, since the program's full name, just read into `name`, may
  // differ from it.
  SetField(record.secondName, name);
  static_cast<void>(lines.Next(record.address, CostomObj::kAddressSize));
  static_cast<void>(lines.Next(record.postalCode, CostomObj::kPostalCodeSize));
  static_cast<void>(lines.Next(record.contact, CostomObj::kContactSize));
  static_cast<void>(lines.Next(record.agencyCode, CostomObj::kCodeSize));
  static_cast<void>(lines.Next(record.unitCode, CostomObj::kCodeSize));
  char method[kOrgLineSize];
  static_cast<void>(lines.Next(method, kOrgLineSize));
  record.transferMethod = MethodOfText(method);
  static_cast<void>(lines.Next(record.phone, CostomObj::kPhoneSize));
  static_cast<void>(lines.Next(record.fax, CostomObj::kPhoneSize));
  static_cast<void>(lines.Next(record.email, CostomObj::kEmailSize));
  static_cast<void>(lines.Next(record.web, CostomObj::kWebSize));
  // Set after the last line is read; `thirdName` and `copyKind` have no line in the reply and keep
  // what the caller had in them.
  record.filled = 1;
  return true;
}

bool AddressBookAddOrg(const CostomObj& record) { return SendRecord("AddOrg", record); }

bool AddressBookUpdateOrg(const CostomObj& record) { return SendRecord("UpdateOrg", record); }

bool AddressBookGetTransferMethod(const char* name, std::int32_t& method) {
  Memory reply;
  if (!Ask(Command("GetTransferMethod", name), &reply)) return false;
  ReplyLines lines(reply);
  char line[kOrgLineSize];
  if (!lines.Next(line, kOrgLineSize) || *line == '\0') return false;
  // The line is first read as text so that an empty one can be refused, then a second reader over
  // that single line turns it into the number.
  ReplyLines number{std::string(line)};
  return number.NextNumber(method);
}

bool AddressBookGetOrgEMail(const char* name, char* out) {
  Memory reply;
  if (!Ask(Command("GetOrgEMail", name), &reply)) return false;
  ReplyLines lines(reply);
  // The size is fixed here, so `out` must have room for all 80 bytes.
  static_cast<void>(lines.Next(out, kOrgLineSize));
  return true;
}

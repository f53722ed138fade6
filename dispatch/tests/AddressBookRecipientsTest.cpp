// The recipient directory over the address-book program of the outside peer: groups, known
// and unknown organisations.
#include "dispatch/AddressBookRecipients.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/tests/PeerTestSupport.h"
#include "input/DictionFile.h"

namespace {

class AddressBookRecipientsTest : public peertest::PeerTest {};

TEST_F(AddressBookRecipientsTest, GroupsAndOrganisationsFromTheAddressBook) {
  DictionFile dictionaries;
  AddressBookRecipients directory(&dictionaries);
  // The suffix follows each name directly, and the lines carry no number before the name.
  EXPECT_EQ(directory.ExpandGroup("各縣市政府", "（附）"),
            (std::vector<std::string>{"臺北市政府（附）", "新北市政府（附）", "桃園市政府（附）"}));
  // A name that is no group comes back as the single entry, so callers need not know beforehand
  // which kind they have.
  EXPECT_EQ(directory.ExpandGroup("臺北市政府", ""), (std::vector<std::string>{"臺北市政府"}));

  RecipientRecord record;
  record.resolvedName = "臺北市政府";
  ASSERT_TRUE(directory.FillOrganisation("臺北市政府", record));
  EXPECT_EQ(record.orgCode, "379000000A");
  EXPECT_EQ(record.unitCode, "379000000A001");
  EXPECT_EQ(record.transferMethod, RecipientRecord::kExchange);
  RecipientRecord unknown;
  // After a failed lookup the record reads as paper delivery with a code of ten zeros, so an
  // unknown recipient still has a usable method.
  EXPECT_FALSE(directory.FillOrganisation("無此機關", unknown));
  EXPECT_EQ(unknown.orgCode, "0000000000");
  EXPECT_EQ(unknown.transferMethod, RecipientRecord::kPaper);
}

}  // namespace

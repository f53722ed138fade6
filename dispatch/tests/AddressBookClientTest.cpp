// The address-book client against the outside peer: the requests as the program sees them,
// the replies read into records and lists (long values, empty lines, large and empty
// replies, lengths beyond the section), one request at a time, a quit while waiting, the
// program absent, and the group expansions.
#include "dispatch/AddressBookClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/tests/PeerTestSupport.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/QuitRequest.h"
#include "render/GDI.h"

namespace {

using peertest::PeerTest;

// Copies the entries in list order, so one comparison checks count, order and text together.
std::vector<std::string> Texts(StringList& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 0; i < list.GetCount(); ++i) texts.emplace_back(list.GetAt(i));
  return texts;
}

// Counts units, not bytes: 63 times a two-byte character makes 126 bytes.
std::string Repeat(const std::string& unit, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += unit;
  return out;
}

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class AddressBookClientTest : public PeerTest {};

// Makes one call of each kind and then compares the whole log of requests, so an extra, missing or
// reordered request fails as surely as a wrong byte.
TEST_F(AddressBookClientTest, EachRequestReachesTheProgramAsWritten) {
  CostomObj record;
  record.kind = CostomObj::kAgency;
  SetField(record.name, "臺中市政府");
  SetField(record.address, "臺中市西屯區");
  record.transferMethod = CostomObj::kPaper;
  SetField(record.email, "a@b");
  std::int32_t method = 0;
  char email[80] = "";
  StringList list;
  ASSERT_TRUE(ConnectAddressBook());
  // Taken after the connection is up, so the comparison at the end shows that none of the requests
  // started the program again.
  const int starts = Starts("AddressBook");
  EXPECT_GE(starts, 1);

  EXPECT_TRUE(AddressBookOrgExists("臺北市政府"));
  EXPECT_FALSE(AddressBookOrgExists("無此機關"));
  EXPECT_TRUE(AddressBookAddOrg(record));
  record.kind = CostomObj::kUnit;
  // In the expected UpdateOrg text this number goes out as 電子交換, where kPaper went out as 紙本傳遞 in
  // AddOrg.
  record.transferMethod = 9;
  EXPECT_TRUE(AddressBookUpdateOrg(record));
  EXPECT_TRUE(AddressBookGetTransferMethod("臺北市政府", method));
  EXPECT_EQ(4, method);
  EXPECT_TRUE(AddressBookGetOrgEMail("臺北市政府", email));
  EXPECT_STREQ("service@gov.taipei", email);
  EXPECT_TRUE(AddressBookGetAllOrg(list));
  EXPECT_EQ((std::vector<std::string>{"臺北市政府", "張三"}), Texts(list));
  AddressBookGetUnitGroupList(list);
  EXPECT_EQ((std::vector<std::string>{"各縣市政府"}), Texts(list));

  // Empty fields keep their lines: four blank ones stand between address and method and two
  // between method and e-mail, so each value is known by its place. Requests with a single
  // argument end without CR LF, while those with no argument end with one.
  EXPECT_EQ((std::vector<std::string>{
                "ExitOrg\r\n臺北市政府",
                "ExitOrg\r\n無此機關",
                "AddOrg\r\n機關\r\n臺中市政府\r\n臺中市西屯區\r\n\r\n\r\n\r\n\r\n紙本傳遞\r\n\r\n\r"
                "\na@b\r\n",
                "UpdateOrg\r\n單位\r\n臺中市政府\r\n臺中市西屯區\r\n\r\n\r\n\r\n\r\n電子交換\r\n\r"
                "\n\r\na@b\r\n",
                "GetTransferMethod\r\n臺北市政府",
                "GetOrgEMail\r\n臺北市政府",
                "GetAllOrg\r\n",
                "GetUnitGroupList\r\n",
            }),
            Requests("AddressBook"));
  EXPECT_EQ(starts, Starts("AddressBook")) << "the program is started once";
}

TEST_F(AddressBookClientTest, OrgDataFillsTheRecord) {
  CostomObj record;
  ASSERT_TRUE(AddressBookGetOrgData("臺北市政府", record));
  EXPECT_EQ(CostomObj::kAgency, record.kind);
  EXPECT_STREQ("臺北市政府", record.name);
  // The reply has a single name line, and its value must reach both name fields.
  EXPECT_STREQ("臺北市政府", record.secondName);
  EXPECT_STREQ("臺北市信義區市府路1號", record.address);
  EXPECT_STREQ("110", record.postalCode);
  EXPECT_STREQ("王小明", record.contact);
  EXPECT_STREQ("379000000A", record.agencyCode);
  EXPECT_STREQ("379000000A001", record.unitCode);
  EXPECT_EQ(CostomObj::kExchange, record.transferMethod);
  EXPECT_STREQ("02-27208889", record.phone);
  EXPECT_STREQ("02-27205909", record.fax);
  EXPECT_STREQ("service@gov.taipei", record.email);
  EXPECT_STREQ("https://www.gov.taipei", record.web);
  // Marks a record that was read from a reply; after the refused reply in the test with the empty
  // first line it is still 0.
  EXPECT_EQ(1, record.filled);
}

// Values of 79 and 127 characters, and longer ones, stay in their own fields, cut to the
// field on a character boundary; the kind and method words map as the protocol says.
TEST_F(AddressBookClientTest, LongValuesStayInTheirFields) {
  const std::string name127 = "A" + Repeat("中", 63);    // 127 bytes
  const std::string address79 = "B" + Repeat("路", 39);  // 79 bytes
  // Far longer than its field, so an unchecked copy would run into the neighbouring fields, which
  // are compared below.
  const std::string postal = Repeat("9", 200);
  const std::string contact = Repeat("王", 20);  // 40 bytes into 16
  // The lines come in the reply's fixed order: kind, name, address, postal code, contact, agency
  // code, unit code, method, phone, fax, e-mail, web. The short values after the long ones show
  // that a cut value does not shift the lines behind it.
  Script("AddressBook", "GetOrgData",
         "單位\r\n" + name127 + "\r\n" + address79 + "\r\n" + postal + "\r\n" + contact +
             "\r\nAG\r\nUN\r\n紙本傳遞\r\nTEL\r\nFAX\r\nMAIL\r\nWEB");
  CostomObj record;
  ASSERT_TRUE(AddressBookGetOrgData("某單位", record));
  EXPECT_EQ(CostomObj::kUnit, record.kind);
  EXPECT_EQ(name127, record.name);
  EXPECT_EQ(address79, record.address);
  // The field has ten bytes, one of them for the terminator.
  EXPECT_EQ(Repeat("9", 9), record.postalCode);
  // Fifteen bytes are free for text. Seven characters take 14, and the eighth would need a
  // sixteenth byte.
  EXPECT_EQ(Repeat("王", 7), record.contact) << "cut between characters, never inside one";
  EXPECT_STREQ("AG", record.agencyCode);
  EXPECT_STREQ("UN", record.unitCode);
  EXPECT_EQ(CostomObj::kExchange, record.transferMethod) << "\"紙本傳遞\" is not the reply word";
  EXPECT_STREQ("TEL", record.phone);
  EXPECT_STREQ("FAX", record.fax);
  EXPECT_STREQ("MAIL", record.email);
  EXPECT_STREQ("WEB", record.web);
}

// An empty kind line means there is no record, even though a name and an address follow it. The
// old name and the odd kind 7 are set beforehand so that any write to the record would show.
TEST_F(AddressBookClientTest, AnEmptyFirstLineLeavesTheRecordAlone) {
  Script("AddressBook", "GetOrgData", "\r\n臺北市政府\r\n地址");
  CostomObj record;
  SetField(record.name, "舊名");
  record.kind = 7;
  EXPECT_FALSE(AddressBookGetOrgData("臺北市政府", record));
  EXPECT_STREQ("舊名", record.name);
  EXPECT_EQ(7, record.kind);
  EXPECT_EQ(0, record.filled);
}

TEST_F(AddressBookClientTest, RepliesLargeEmptyAndBeyondTheSection) {
  std::string reply = "1200";
  std::vector<std::string> names;
  // Counting from 100000 keeps six digits in each name, so a name has 8 + 6 + 20 = 34 bytes. With
  // its CR LF that is 36, and 1200 of them plus the count line "1200" make 43204 bytes.
  for (int i = 0; i < 1200; ++i) {
    names.push_back("單位名稱" + std::to_string(100000 + i) + Repeat("X", 20));
    reply += "\r\n" + names.back();
  }
  // Guards the test itself: if the names were shortened, the reply might no longer be large enough
  // to test anything.
  ASSERT_GT(reply.size(), 16384u * 2);
  Script("AddressBook", "GetAllOrg", reply);
  StringList list;
  ASSERT_TRUE(AddressBookGetAllOrg(list));
  EXPECT_EQ(names, Texts(list));

  // A count beyond the lines the reply holds reads what is there.
  Script("AddressBook", "GetUnitGroupList", "1000\r\n甲\r\n乙");
  // The list still holds the 1200 names from before, so this also shows that the call replaces the
  // contents and does not append.
  AddressBookGetUnitGroupList(list);
  EXPECT_EQ((std::vector<std::string>{"甲", "乙"}), Texts(list));

  Script("AddressBook", "GetAllOrg", "");
  // An empty reply is a success with no entries, and the two names left from the call before are
  // gone.
  ASSERT_TRUE(AddressBookGetAllOrg(list));
  EXPECT_EQ(0, list.GetCount());

  // Goes below the list functions to the bare request. The stream starts with nine bytes of its
  // own, so both a write and a truncation would change its size.
  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  ASSERT_TRUE(memory.Write("untouched", 9));
  ASSERT_TRUE(ConnectAddressBook());
  // The empty reply scripted above answers this request too. The bare request is given an open
  // connection, made just before.
  EXPECT_TRUE(AddressBookRequest("GetAllOrg\r\n", &memory));
  EXPECT_EQ(9, memory.GetSize()) << "a reply of length 0 leaves the stream as it was";

  // The program posts a length beyond its section: nothing past the section is read.
  Script("AddressBook", "ExitOrg", "1", "lie=100000");
  // The scripted "1" would otherwise mean that the organisation exists; the false length must turn
  // the call into a failure with its own message.
  EXPECT_FALSE(AddressBookOrgExists("臺北市政府"));
  EXPECT_STREQ("無法讀取共用記憶體", GetErrorText());
}

TEST_F(AddressBookClientTest, ARequestWhileOneWaitsIsRefused) {
  static bool second = true;
  // The hook captures nothing, so it shares its state with the test through statics. They are set
  // again below because they keep their values if the test is repeated in one process.
  static std::string secondError;
  second = true;
  secondError.clear();
  const GDI::PumpHook previous = GDI::SetPumpHook([] {
    if (!second) return;
    // Cleared before the inner request, so that a pump during that request cannot start a third
    // one.
    second = false;
    // The error is cleared on both sides of the inner call: the text kept is then surely its own,
    // and the outer request goes on with no error pending.
    ClearError();
    EXPECT_FALSE(AddressBookOrgExists("張三"));
    secondError = GetErrorText();
    ClearError();
  });
  EXPECT_TRUE(AddressBookOrgExists("臺北市政府"));
  GDI::SetPumpHook(previous);
  EXPECT_EQ("資料庫元件正使用中", secondError);
  // The refused request never reached the program; the log holds the outer one alone.
  EXPECT_EQ((std::vector<std::string>{"ExitOrg\r\n臺北市政府"}), Requests("AddressBook"));
  EXPECT_TRUE(AddressBookOrgExists("張三")) << "the flag is clear after the request";
}

TEST_F(AddressBookClientTest, AQuitEndsTheWaitAndStaysPosted) {
  // Connects first, so that the quit arrives while the reply is awaited and not during the
  // connection.
  ASSERT_TRUE(ConnectAddressBook());
  const GDI::PumpHook previous = GDI::SetPumpHook([] { platform::PostQuitRequest(3); });
  EXPECT_FALSE(AddressBookOrgExists("臺北市政府"));
  // The hook posts a quit on every pump, so it has to be off before the quit is taken, or the last
  // request would meet a new one.
  GDI::SetPumpHook(previous);
  int code = 0;
  // Taking the quit also removes it, which lets the request at the end run.
  EXPECT_TRUE(platform::TakeQuitRequest(code)) << "the quit is left for the program's loop";
  EXPECT_EQ(3, code);
  EXPECT_TRUE(AddressBookOrgExists("臺北市政府")) << "the next request runs";
}

// The program ends without answering: the wait does not outlive its window.
TEST_F(AddressBookClientTest, TheProgramGoneWhileWaiting) {
  Script("AddressBook", "GetOrgEMail", "", "die");
  char email[80] = "old";
  EXPECT_FALSE(AddressBookGetOrgEMail("臺北市政府", email));
  EXPECT_STREQ("無法送命令給資料庫元件", GetErrorText());
  // A failed request leaves the caller's buffer as it was.
  EXPECT_STREQ("old", email);
}

// With the peer in its "rogue" mode, the scripted address must still be the one that comes back.
// The pending error text is printed if the call fails.
TEST_F(AddressBookClientTest, OnlyTheProgramAskedAnswers) {
  Script("AddressBook", "GetOrgEMail", "mail@unit", "rogue");
  char email[80] = "";
  EXPECT_TRUE(AddressBookGetOrgEMail("臺北市政府", email)) << GetErrorText();
  EXPECT_STREQ("mail@unit", email);
}

// All three calls append to the same list, giving 3 + 1 + 3 lines. A number of 2 is written before
// each name and the suffix after it; -1 with a null suffix gives bare names. A name that is no
// group stands for itself and still counts as success.
TEST_F(AddressBookClientTest, GroupsExpandIntoRecipientLines) {
  StringList out;
  EXPECT_TRUE(ExpandAddressBookGroup("各縣市政府", out, 2, "（含附件）"));
  EXPECT_TRUE(ExpandAddressBookGroup("臺北市政府", out, 2, "（含附件）"));
  EXPECT_TRUE(ExpandAddressBookGroup("各縣市政府", out, -1, nullptr));
  EXPECT_EQ((std::vector<std::string>{"    2 臺北市政府（含附件）", "    2 新北市政府（含附件）",
                                      "    2 桃園市政府（含附件）", "    2 臺北市政府（含附件）",
                                      "臺北市政府", "新北市政府", "桃園市政府"}),
            Texts(out));
}

// A dictionary file with a group of two units and an empty dictionary.
class Dictionaries : public DictionFile {
 public:
  Dictionaries() {
    DictionField* group = FindOrAddField("本府各局處");
    group->AppendWord("民政局");
    group->AppendWord("財政局");
    FindOrAddField("空詞庫");
  }
};

TEST_F(AddressBookClientTest, DictionaryGroupsExpand) {
  Dictionaries dictionaries;
  StringList out;
  // Three ways to fail: no dictionary file, an unknown name, and a group without words. None of
  // them may leave a line in the list.
  EXPECT_FALSE(ExpandDictionaryGroup(nullptr, "本府各局處", out, 1, nullptr));
  EXPECT_FALSE(ExpandDictionaryGroup(&dictionaries, "無此詞庫", out, 1, nullptr));
  EXPECT_FALSE(ExpandDictionaryGroup(&dictionaries, "空詞庫", out, 1, nullptr));
  EXPECT_EQ(0, out.GetCount());
  EXPECT_TRUE(ExpandDictionaryGroup(&dictionaries, "本府各局處", out, 1, "等"));
  EXPECT_EQ((std::vector<std::string>{"    1 民政局等", "    1 財政局等"}), Texts(out));
}

// Without the program, the first connection waits 5 seconds on the clock and fails; later
// ones fail at once. The group falls back to its own name, then to the dictionaries.
TEST_F(AddressBookClientTest, TheProgramAbsent) {
  const platform::test::TempDir empty;
  LeaveOutTheAddressBook(empty);
  // Fixes the clock, so that the waits can be measured in ticks and the second attempt compared
  // for exact equality.
  platform::SetTestClock({2026, 12, 14, 10, 0, 0, 0, 0});
  const std::uint32_t start = platform::TickCount();
  Dictionaries dictionaries;
  StringList out;
  // The result is false, yet the group's own name is appended as the fallback line.
  EXPECT_FALSE(ExpandAddressBookGroup("本府各局處", out, -1, nullptr));
  // The wait must reach its full five seconds and may run over by at most 200 milliseconds.
  EXPECT_GE(platform::TickCount() - start, 5000u);
  EXPECT_LE(platform::TickCount() - start, 5200u);
  const std::uint32_t second = platform::TickCount();
  EXPECT_FALSE(ExpandAddressBookGroup("本府各局處", out, -1, nullptr));
  EXPECT_EQ(second, platform::TickCount()) << "the second attempt does not wait";
  EXPECT_TRUE(ExpandDictionaryGroup(&dictionaries, "本府各局處", out, -1, nullptr));
  // Each of the two failed calls left the group's name; the dictionary then added its two words
  // behind them.
  EXPECT_EQ((std::vector<std::string>{"本府各局處", "本府各局處", "民政局", "財政局"}), Texts(out));
  EXPECT_FALSE(AddressBookOrgExists("臺北市政府"));
}

TEST_F(AddressBookClientTest, TheConverterNeverLooksForTheProgram) {
  const int starts = Starts("AddressBook");
  const platform::test::TempDir empty;
  // Points the runtime directory at an empty place, so that anything a connection attempt creates
  // would appear in the listing at the end.
  platform::test::SetEnv("XDG_RUNTIME_DIR", empty.path());
  platform::SetTestClock({2026, 12, 14, 10, 0, 0, 0, 0});
  const std::uint32_t start = platform::TickCount();
  // With this flag off, connecting must fail before any search, start or wait: neither the ticks
  // nor the count of starts may change.
  CurrentRun().AddressBookLinked = false;
  StringList out;
  EXPECT_FALSE(ConnectAddressBook());
  EXPECT_FALSE(ExpandAddressBookGroup("各縣市政府", out, -1, nullptr));
  EXPECT_EQ(start, platform::TickCount());
  EXPECT_EQ(starts, Starts("AddressBook"));
  EXPECT_EQ(std::vector<std::string>{}, empty.List()) << "no window was made";
}

}  // namespace

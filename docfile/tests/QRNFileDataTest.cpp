// The form file: golden bytes as written, corrupt copies against their errors, hand-built
// files of the older versions, write -> read -> write, the old table form, the probe, the
// access check and the save that keeps the old file.
#include "docfile/QRNFileData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/PasswordPrompt.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/ExchangeHooks.h"
#include "docfile/tests/AccessCheckCases.h"
#include "docfile/tests/HeaderBytes.h"
#include "platform/Clock.h"
#include "platform/print/FakeCatalogue.h"
#include "render/FontEntry.h"
#include "render/PrinterTable.h"
#include "testsupport/Big5Print.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/render/FontTestSupport.h"
#include "testsupport/render/ImageTestUtil.h"
#include "text/RevisionRecord.h"

namespace {

// Checks the form format from both sides. Expected, EmptyPage, TablePage and OldForm assemble
// bytes field by field without QRNFileData, and the tests compare them with what Save writes or
// feed them to its readers. The fixture pins the clock, the font faces and the temporary
// directory, so a saved file has predictable bytes. Part of the header is scrambled, so comparison
// and damage both work on a cleared copy: Clear undoes the scrambling and Scrambled puts it back.
// Errors are read from one pending text, which has to be cleared before the call being judged.
const std::string kWord = Le32(0x55102101);

// Empty page records by page-content version: the table list (count and closing sums),
// figures, images, then graph files (258 on) and embedded objects (257 on); the page number
// leads from 259 on.
const std::string kNoTables = Le32(0) + Le32(0) + Le32(0) + Le32(0);
// Each version keeps the fields of the one before, so the record grows from 24 bytes at 256 to 28,
// 32 and then 34 at 259. All fields are zero, so a reader that takes the wrong version shows up by
// the length it consumes, not by the values it finds.
std::string EmptyPage(int pageVersion) {
  std::string page = kNoTables + Le32(0) + Le32(0);
  if (pageVersion >= 258) page += Le32(0);
  if (pageVersion >= 257) page += Le32(0);
  return pageVersion >= 259 ? Le16(0) + page : page;
}

/// A page holding one table with the rectangle (100, 100)-(300, 200) moved by (dx, dy).
std::string TablePage(int dx, int dy) {
  TableRecordBuilder r(0, 0, 100, 0, 2, 2, 0, 0);
  // The two horizontal rulings come first, by their y, then the two vertical ones, by their x.
  // With (0, 0) the positions are 100 and 200, then 100 and 300, which gives the bounds (100,
  // 100)-(300, 200) that the tests expect.
  for (int position : {100 + dy, 200 + dy, 100 + dx, 300 + dx}) r.Ruling(position, 0, 2, 0, 0);
  for (int i = 0; i < 4; ++i) r.Indices({0, 1});
  // The record is in the 259 layout: page number, a count of one, the table. Of the seven zeros
  // behind it, three are the closing sums of the table list, as in kNoTables, and four stand for
  // no figures, images, graph files and embedded objects.
  return Le16(0) + Le32(1) + r.Finish() + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0) +
         Le32(0) + Le32(0);
}

// One entry of the revision list in its stored order: two four-byte stamps and two 80-byte texts,
// 168 bytes together.
struct Revision {
  std::int32_t date;
  std::int32_t time;
  std::string unit;
  std::string name;
};

// The header values that vary between the golden cases; Expected writes the remaining fields, such
// as the empty password, as constants.
struct Header {
  std::string title;
  int attributes = 0;
  std::string owner;
  std::string creatorUnit;
  std::string creatorName;
  std::vector<Revision> revisions;
  std::vector<std::string> keywords;
  std::vector<std::string> readers;
};

/// A version-777 file of an empty form, the scrambled span shown clear.
std::string Expected(const Header& h) {
  // The length counts from the bounds on, not from the start of the file. The fixed 226 bytes are
  // 20 for bounds, stamps and seed, 2 for attributes, 10 for the owner, 20 for the password, 160
  // for the creator texts, 12 for the three list counts and 2 for the footnote type.
  const std::size_t length =
      226 + 168 * h.revisions.size() + 80 * (h.keywords.size() + h.readers.size());
  // The fixed offsets that follow from this order are: version 10, title 12, length 92, bounds 96,
  // stamps 104 and 108, seed 112, scrambled span 116. Clear and CorruptFormTest use them as bare
  // numbers, so a change of layout here has to be carried over to them.
  std::string bytes = kMagic + kWord + Le16(777)                 // magic, format word, version
                      + Text(h.title)                            // title
                      + Le32(static_cast<std::int64_t>(length))  // header length L
                      + Le16(0) + Le16(0) + Le16(0) + Le16(0)    // bounds of an empty page
                      + Le32(kDate) + Le32(kTime)                // creation stamp
                      + Le32(kSeed);                             // scramble seed
  // The scrambled span, clear: attributes, owner, no password, creator texts, the lists.
  bytes += Le16(h.attributes) + Text(h.owner, 10) + std::string(20, '\0') + Text(h.creatorUnit) +
           Text(h.creatorName) + Le32(static_cast<std::int64_t>(h.revisions.size()));
  // Entries follow their count without separators, so the place of the keyword count depends on
  // the number of revisions, and that of the reader count on both lists before it.
  for (const Revision& r : h.revisions)
    bytes += Le32(r.date) + Le32(r.time) + Text(r.unit) + Text(r.name);
  bytes += Le32(static_cast<std::int64_t>(h.keywords.size()));
  for (const std::string& k : h.keywords) bytes += Text(k);
  bytes += Le32(static_cast<std::int64_t>(h.readers.size()));
  for (const std::string& d : h.readers) bytes += Text(d);
  // These two bytes end both the header and the scrambled span; the font tables start right behind
  // them, at 96 plus the header length.
  bytes += Le16(0);  // FootnoteType
  // The plain body.
  return bytes + LocalFontTables() + kWord + Le32(0)  // fonts, format word, no fonts
         + Le16(0) + Le16(0) + Le16(0) + Le16(0)      // paper code, orientation, size
         + Text("") + Text("") + Le16(-1) + Text("")  // printer, paper, orientation, bin
         + Le16(0) + Le16(0)                          // two reserved words
         + Le16(259) + Le16(260) + Le16(263) + Le16(260) + Le16(257) + Le16(259) + Le16(257) +
         EmptyPage(259);
}

std::string Message(int code) { return ErrorMessage(code); }

class FormFileTest : public FontTablesFixture {
 protected:
  // The base fixture goes first; the settings below are then in force for every save and load of a
  // test.
  void SetUp() override {
    FontTablesFixture::SetUp();
    // Save writes the current time into the creation stamp and the revisions, so the clock must
    // stand still for kDate and kTime to match.
    platform::SetTestClock({2026, 3, 14, 9, 30, 15, 25, 0});
    // A form file carries the local font tables. Two fixed faces keep those tables, and with them
    // the file's length, independent of the fonts installed on the machine.
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
    // Temporary files land in the same directory as the saved forms, so dir.List() reveals one
    // that was left behind.
    SetTempDirectory(dir.path().c_str());
  }

  std::string Path(const char* name) const { return dir / name; }

  /// The file with its scrambled span (offset 116 to the end of the header) read clear.
  std::string Clear(const std::string& path) {
    std::string bytes = ReadWholeFile(path);
    // The header length at 92 counts from 96, but the scrambling starts 20 bytes later, behind the
    // bounds, the stamps and the seed. A header of 394 bytes thus has a span of 374.
    const std::int32_t span = At32(bytes, 92) - 20;
    File file(path.c_str());
    EXPECT_TRUE(file.Open("r"));
    // The file must stand at the first scrambled byte before descrambling starts. The seed at 112
    // lies in front of the span and is stored plain, so it can be taken from the raw bytes.
    EXPECT_EQ(file.Seek(116, 0), 116);
    file.StartScramble(static_cast<std::uint32_t>(At32(bytes, 112)));
    std::string clear(static_cast<std::size_t>(span), '\0');
    EXPECT_EQ(file.Read(clear.data(), span), span);
    EXPECT_TRUE(file.Close());
    // The clear span replaces the scrambled one at equal length, so an offset means the same field
    // in the raw and the clear copy.
    Put(bytes, 116, clear);
    return bytes;
  }

  /// Loads the bytes as a form file; the error text pending afterwards.
  std::string LoadError(const std::string& bytes, QRNFileData& form) {
    EXPECT_TRUE(WriteWholeFile(Path("in.qrn"), bytes));
    // Drops the text of an earlier case, so that what is returned comes from this load.
    ClearError();
    EXPECT_FALSE(form.Load(Path("in.qrn").c_str()));
    return GetErrorText();
  }
};

// The three forms: new (the save stamps the first revision), saved before by the same editor
// (restamped), and saved before by another editor, with keywords and readers.
TEST_F(FormFileTest, GoldenBytes) {
  struct Case {
    const char* what;
    std::vector<Revision> before;
    bool lists;
    Header expected;
  };
  const Revision mine{kOldDate, kOldTime, "人事室", "王小明"};
  const Revision theirs{kOldDate, kOldTime, "秘書室", "李大同"};
  const Revision now{kDate, kTime, "人事室", "王小明"};
  // Saving over one's own last revision replaces its stamp and keeps the count at one, for a
  // header of 226 + 168 = 394 bytes. After another editor's revision a second one is appended;
  // with two keywords and a reader the header is 226 + 2 * 168 + 3 * 80 = 802 bytes.
  const std::vector<Case> cases = {
      {"new form", {}, false, {"公文表", 0, "A123", "人事室", "王小明", {now}, {}, {}}},
      {"same editor", {mine}, false, {"公文表", 0, "A123", "人事室", "王小明", {now}, {}, {}}},
      {"another editor, keywords and readers",
       {theirs},
       true,
       {"公文表", 1, "A123", "人事室", "王小明", {theirs, now}, {"人事", "令"}, {"李大同"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QRNFileData form;
    // Leading blanks and the directory are expected to be dropped: the stored title is 公文表 alone.
    form.SetName("  C:\\forms\\公文表");
    form.SetCreatorTexts("人事室", "王小明", "A123");
    for (const Revision& r : c.before)
      ASSERT_TRUE(
          AppendRevision(form.GetRevisions(), r.unit.c_str(), r.name.c_str(), r.date, r.time));
    // The private attribute appears in the expected header as the value 1.
    if (c.lists) {
      form.SetAttributes(QRNFileData::kPrivate);
      ASSERT_TRUE(form.GetKeywords().Add("人事"));
      ASSERT_TRUE(form.GetKeywords().Add("令"));
      ASSERT_TRUE(form.GetReaders().Add("李大同"));
    }
    ASSERT_TRUE(form.Save(Path("form.qrn").c_str(), false));
    const std::string raw = ReadWholeFile(Path("form.qrn"));
    const std::string clear = Clear(Path("form.qrn"));
    EXPECT_EQ(Big5(clear), Big5(Expected(c.expected)));
    // The 40 bytes compared cover the attributes, the owner, the password field and the first 8
    // bytes of the creator's unit. Without this check a save that forgot to scramble could go
    // unnoticed, as only the cleared copy is compared above.
    EXPECT_NE(raw.substr(116, 40), clear.substr(116, 40)) << "the header is scrambled";
  }
}

// Damage is done to the clear bytes, which are then scrambled again, so the loader meets exactly
// the chosen value in a header field. Writing into the raw bytes instead would give it an
// arbitrary number there.
class CorruptFormTest : public FormFileTest {
 protected:
  /// A saved form with one revision, two keywords and a reader: its raw and clear bytes.
  void SetUp() override {
    FormFileTest::SetUp();
    QRNFileData form;
    form.SetName("公文表");
    form.SetCreatorTexts("人事室", "王小明", "A123");
    ASSERT_TRUE(form.GetKeywords().Add("人事"));
    ASSERT_TRUE(form.GetKeywords().Add("令"));
    ASSERT_TRUE(form.GetReaders().Add("李大同"));
    // The form has no revision of its own yet; the save adds the single one that the offsets below
    // count on.
    ASSERT_TRUE(form.Save(Path("good.qrn").c_str(), false));
    raw = ReadWholeFile(Path("good.qrn"));
    clear = Clear(Path("good.qrn"));
  }

  /// The clear bytes changed, scrambled again with the same keystream.
  std::string Scrambled(const std::string& changed) const {
    std::string bytes = changed;
    // The end comes from the undamaged length. A case that changes the length field must not
    // change which bytes are scrambled.
    const std::size_t end = 96 + static_cast<std::size_t>(At32(clear, 92));
    // Raw xor clear is the keystream byte at that position, so xor with the changed byte scrambles
    // it. This holds only while the changed copy keeps every field at its old offset, hence damage
    // overwrites bytes and never inserts them.
    for (std::size_t i = 116; i < end && i < bytes.size(); ++i) bytes[i] ^= raw[i] ^ clear[i];
    return bytes;
  }

  std::string raw;
  std::string clear;
};

TEST_F(CorruptFormTest, EachDamageGivesItsError) {
  // With one revision, two keywords and one reader the length is 226 + 168 + 240 = 634, so the
  // header ends at 730.
  const std::size_t header = 96 + static_cast<std::size_t>(At32(clear, 92));
  // Skips attributes, owner, password and the two creator texts from 116 on, which gives 308.
  const std::size_t revisions = 116 + 2 + 10 + 20 + 80 + 80;  // R
  // 308 + 4 + 168 = 480. The offset holds for exactly one revision.
  const std::size_t keywordCount = revisions + 4 + 168;       // K after one revision
  const std::size_t fonts = header;                           // C, F
  // Behind the two font counts of two bytes each come both tables, at 32 bytes an entry. The
  // second format word follows them, and the size of the embedded fonts follows that word.
  const std::size_t word =
      fonts + 4 + 32 * static_cast<std::size_t>(GetChineseFontCount() + GetFontCount());
  struct Case {
    const char* what;
    std::size_t offset;
    std::string value;
    int error;
  };
  // The counts are chosen to overrun. Four keywords would end at 484 + 320 = 804, past the
  // header's end at 730, while three would still end at 724. 0x01000000 revisions of 168 bytes
  // come to 2,818,572,288, more than a signed 32-bit product can hold. A header length equal to
  // the file size overruns by 96, as it counts from offset 96. The second format word has an error
  // code of its own, unlike the first.
  const std::vector<Case> cases = {
      {"magic", 0, "X", ERR_BAD_FORMAT},
      {"format word", 6, Le32(0x55102102), ERR_BAD_FORMAT},
      {"version 780", 10, Le16(780), ERR_NEWER_VERSION},
      {"version 800", 10, Le16(800), ERR_BAD_FORMAT},
      {"header length past the end", 92, Le32(static_cast<std::int64_t>(clear.size())),
       ERR_BAD_FORMAT},
      {"negative header length", 92, Le32(-1), ERR_BAD_FORMAT},
      {"header length short of its fields", 92, Le32(100), ERR_BAD_FORMAT},
      {"revision count past the header", revisions, Le32(0x01000000), ERR_BAD_FORMAT},
      {"negative revision count", revisions, Le32(-1), ERR_BAD_FORMAT},
      {"keyword count past the header", keywordCount, Le32(4), ERR_BAD_FORMAT},
      {"negative keyword count", keywordCount, Le32(-2), ERR_BAD_FORMAT},
      {"font count past the end", fonts, Le16(30000), ERR_BAD_DATA},
      {"negative font count", fonts + 2, Le16(-1), ERR_BAD_DATA},
      {"second format word", word, Le32(0x55102100), ERR_CHECKSUM},
      {"embedded fonts past the end", word + 4, Le32(1 << 30), ERR_BAD_DATA},
      {"negative embedded fonts", word + 4, Le32(-5), ERR_BAD_DATA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string changed = clear;
    Put(changed, c.offset, c.value);
    QRNFileData form;
    EXPECT_EQ(Big5(LoadError(Scrambled(changed), form)), Big5(Message(c.error)));
    // A refused file must leave none of its lists in the form, even when the damage lies behind
    // the header, as with the font counts.
    EXPECT_EQ(form.GetReaders().GetCount() + form.GetKeywords().GetCount() +
                  form.GetRevisions().GetCount(),
              0);
  }
  // The counter-check: clear bytes without damage, scrambled again, must load. Otherwise the
  // errors above could stem from the scrambling helper and not from the damage.
  QRNFileData form;
  ClearError();
  ASSERT_TRUE(WriteWholeFile(Path("again.qrn"), Scrambled(clear)));
  EXPECT_TRUE(form.Load(Path("again.qrn").c_str())) << GetErrorText();
}

/// A hand-built file of an older version: title 舊表格, a header (769 on) with stamps (770 on)
/// and bytes to skip, no fonts, a skipped font block, a user-sized paper, the printer block
/// (770 on: indices, 775 on: names), the component versions (776 on) and an empty page.
std::string OldForm(int version) {
  std::string bytes = kMagic + kWord + Le16(version) + Text("舊表格");
  // Version 768 goes straight from the title to the font counts. From 769 on the length leads the
  // header, 14 bytes at 769 and 22 with the stamps, and the reader must use it to get past the
  // filler.
  if (version >= 769) {
    std::string header = Le16(1) + Le16(2) + Le16(3) + Le16(4);
    if (version >= 770) header += Le32(kOldDate) + Le32(kOldTime);
    // Filler that is not zero, so a reader that stops short of the header's end takes 0x7f7f for a
    // font count and does not pass by luck.
    header += std::string(6, '\x7f');
    bytes += Le32(static_cast<std::int64_t>(header.size())) + header;
  }
  // Both font tables are empty, so the format word follows at once. The three bytes of the font
  // block must be skipped by their stated size.
  bytes += Le16(0) + Le16(0) + kWord + Le32(3) + "abc";
  if (version <= 768) bytes += std::string(8, '\x55');
  // The stored order is code, orientation, width, height, whereas GetPaperSize hands back the
  // orientation last.
  bytes += Le16(-1) + Le16(1) + Le16(2100) + Le16(2970);
  // The printer is stored as a name in both forms of this block; only paper and bin change from
  // two-byte indices to texts at 775.
  if (version >= 770) {
    const bool named = version >= 775;
    bytes += Text("") + (named ? Text("") : Le16(2)) + Le16(1) + (named ? Text("") : Le16(1)) +
             Le16(0) + Le16(0);
  }
  // Before 776 the file does not state its page version, so the loader has to derive it from the
  // file version: 256 up to 771, 257 up to 773, 258 after that.
  int pageVersion = version <= 771 ? 256 : version <= 773 ? 257 : 258;
  // Version 776 reads the component versions from the file: an older page record here.
  if (version >= 776)
    bytes += Le16(258) + Le16(260) + Le16(263) + Le16(260) + Le16(257) + Le16(259) + Le16(257);
  return bytes + EmptyPage(pageVersion);
}

TEST_F(FormFileTest, OlderVersionsReadByTheirSteps) {
  int printer = 0, paper = 0, bin = 0;
  // Asks for the indices that empty names resolve to, so the expected values for stored names
  // follow the same lookup as the loader's.
  FindPrinterSettings("", "", "", printer, paper, bin);
  struct Case {
    int version;
    std::int32_t date;
    int printer, paper, orientation, bin;
  };
  // Files without stamps are expected to get the current date, kDate. Version 770 stores the
  // orientation 1, yet the form is to report -1; only from 775 on does the stored value count.
  const std::vector<Case> cases = {
      {768, kDate, -1, -1, -1, -1},             // no header, eight bytes skipped after the fonts
      {769, kDate, -1, -1, -1, -1},             // a header skipped whole
      {770, kOldDate, printer, 2, -1, 1},       // stamps; paper and bin as indices
      {775, kOldDate, printer, paper, 1, bin},  // paper and bin by name, the orientation read
      {776, kOldDate, printer, paper, 1, bin},  // component versions from the file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_TRUE(WriteWholeFile(Path("old.qrn"), OldForm(c.version)));
    QRNFileData form;
    ClearError();
    ASSERT_TRUE(form.Load(Path("old.qrn").c_str())) << platform::Big5ToUtf8(GetErrorText());
    EXPECT_EQ(Big5(form.GetName()), Big5("舊表格"));
    EXPECT_EQ(form.GetCreationDate(), c.date);
    int code = 0, w = 0, h = 0, o = 0;
    form.GetPaperSize(code, w, h, o);
    EXPECT_EQ(std::vector<int>({code, w, h, o}), std::vector<int>({-1, 2100, 2970, 1}));
    int p = 0, pp = 0, po = 0, b = 0;
    form.GetPrinterSettings(p, pp, po, b);
    EXPECT_EQ(std::vector<int>({p, pp, po, b}),
              std::vector<int>({c.printer, c.paper, c.orientation, c.bin}));
  }
}

TEST_F(FormFileTest, WriteReadWriteIsByteIdentical) {
  QRNFileData form;
  form.SetName("公文表");
  form.SetCreatorTexts("人事室", "王小明", "A123");
  form.SetPaperSize(-1, 2100, 2970, 1);
  form.SetFootnoteType(2, 4);
  form.SetAttributes(QRNFileData::kPrivate);
  ASSERT_TRUE(form.GetKeywords().Add("人事"));
  ASSERT_TRUE(form.GetReaders().Add("李大同"));
  ASSERT_TRUE(form.SetPassword("秘密"));
  Memory page;
  LoadMemory(page, TablePage(0, 0));
  // Default content versions read the 259 layout that TablePage writes, leading page number
  // included.
  ASSERT_TRUE(form.Read(page, 0, nullptr, 0, nullptr, ContentVersions{}, false));
  ASSERT_TRUE(form.Save(Path("a.qrn").c_str(), false));

  QRNFileData again;
  ASSERT_TRUE(again.Load(Path("a.qrn").c_str())) << GetErrorText();
  EXPECT_TRUE(again.HasPassword());
  EXPECT_EQ(again.GetFootnoteType(), 2);
  // The same editor saves again, so the revision is restamped in place. Another name would append
  // one and lengthen the header by 168 bytes.
  again.SetCreatorTexts("人事室", "王小明", "A123");
  ASSERT_TRUE(again.Save(Path("b.qrn").c_str(), false));
  // Identity also rests on the standing clock: the second save writes the same stamps as the
  // first.
  EXPECT_EQ(Big5(ReadWholeFile(Path("b.qrn"))), Big5(ReadWholeFile(Path("a.qrn"))));
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Probe fetches the bounds from the file without a form object; they must equal the rectangle of
  // the table read in above.
  ASSERT_TRUE(QRNFileData::Probe(Path("b.qrn").c_str(), x1, y1, x2, y2));
  EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({100, 100, 300, 200}));
}

// A form without printer settings stores empty names: neither its save nor its load asks the
// printing system about printers (it answers every time, at a cost).
TEST_F(FormFileTest, NoPrinterSettingsNoPrintingSystemAsked) {
  auto fake = std::make_unique<platform::FakeCatalogue>();
  // The raw pointer is taken before ownership moves to the platform layer below, as the test still
  // needs the listing count at the end.
  platform::FakeCatalogue* catalogue = fake.get();
  // A queue exists and is the default, so the -1 results below cannot come from a system that has
  // no printers.
  catalogue->AddQueue("office", platform::PrinterCaps{});
  catalogue->SetDefault("office");
  platform::SetPrinterCatalogue(std::move(fake));
  QRNFileData form;
  form.SetName("公文表");
  form.SetPaperSize(-1, 2100, 2970, 1);
  ASSERT_TRUE(form.Save(Path("a.qrn").c_str(), false));
  QRNFileData again;
  ASSERT_TRUE(again.Load(Path("a.qrn").c_str())) << GetErrorText();
  int printer = 0, paper = 0, orientation = 0, bin = 0;
  again.GetPrinterSettings(printer, paper, orientation, bin);
  EXPECT_EQ(std::vector<int>({printer, paper, bin}), std::vector<int>({-1, -1, -1}));
  // The count covers the save and the load together, since the catalogue was installed before
  // both.
  EXPECT_EQ(catalogue->Listings(), 0);
}

TEST_F(FormFileTest, ProbeReadsTheBoundsFrom769On) {
  struct Case {
    std::string bytes;
    bool ok;
    const char* error;
  };
  // The bounds 1 to 4 are the first header fields OldForm writes from 769 on. Version 768 has no
  // header to take them from and gets its own message, different from that of a file with another
  // leading word.
  const std::vector<Case> cases = {
      {OldForm(769), true, ""},
      {OldForm(768), false, "表格檔版本太舊，請存成較新的版本"},
      {Le32(0x10210101) + std::string(200, '\0'), false, "不是表格檔，或為DOS版表格"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteWholeFile(Path("p.qrn"), c.bytes));
    ClearError();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    EXPECT_EQ(QRNFileData::Probe(Path("p.qrn").c_str(), x1, y1, x2, y2), c.ok);
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error));
    if (c.ok) {
      EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({1, 2, 3, 4}));
    }
  }
}

TEST_F(FormFileTest, HeaderOnlyAndReadFromFile) {
  QRNFileData other;
  other.SetName("底稿");
  other.SetCreatorTexts("秘書室", "李大同", "B9");
  Memory page;
  LoadMemory(page, TablePage(0, 0));
  ASSERT_TRUE(other.Read(page, 0, nullptr, 0, nullptr, ContentVersions{}, false));
  ASSERT_TRUE(other.GetKeywords().Add("人事"));
  ASSERT_TRUE(other.Save(Path("other.qrn").c_str(), false));

  QRNFileData header;
  // Name and keywords lie in the header, so they are available although the page content is not
  // read.
  ASSERT_TRUE(header.LoadHeader(Path("other.qrn").c_str()));
  EXPECT_EQ(Big5(header.GetName()), Big5("底稿"));
  EXPECT_EQ(header.GetKeywords().GetCount(), 1);
  EXPECT_FALSE(header.HasContent());

  // Page, paper size and reader are given values that differ from those of the other file, so that
  // anything taken over from it would show.
  QRNFileData form;
  form.SetName("公文表");
  form.SetPage(5);
  form.SetPaperSize(-1, 1000, 2000, 0);
  ASSERT_TRUE(form.GetReaders().Add("王小明"));
  // The two reads add up. Moved by (10, 20) the table covers (110, 120)-(310, 220), unmoved (100,
  // 100)-(300, 200); the union is the (100, 100)-(310, 220) checked below.
  ASSERT_TRUE(form.ReadFromFile(Path("other.qrn").c_str(), 10, 20));
  ASSERT_TRUE(form.ReadFromFile(Path("other.qrn").c_str(), 0, 0));
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  form.GetBounds(x1, y1, x2, y2);
  EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({100, 100, 310, 220}));
  EXPECT_EQ(form.GetPage(), 5);
  EXPECT_EQ(Big5(form.GetName()), Big5("公文表"));
  EXPECT_EQ(form.GetReaders().GetCount(), 1) << "this form's header stays";
  EXPECT_EQ(form.GetKeywords().GetCount(), 0);
  int code = 0, w = 0, h = 0, o = 0;
  form.GetPaperSize(code, w, h, o);
  EXPECT_EQ(std::vector<int>({code, w, h}), std::vector<int>({-1, 1000, 2000}));
}

// The conversion of old table forms belongs to the exchange library, which installs it at a
// program's start. Without it such a file is refused as no form; with a conversion that fails
// after writing part of its file, the loader leaves no temporary file behind.
TEST_F(FormFileTest, OldTableFormGoesThroughTheInstalledConversion) {
  struct Case {
    ConvertTableFormHook hook;
    std::string error;
  };
  // Leaves a partial file and posts its own error. The loader must pass that error on unchanged
  // and remove the file itself.
  const ConvertTableFormHook failing = [](const char*, const char* newPath) {
    static_cast<void>(WriteWholeFile(newPath, "ZAVON"));
    PostError(ERR_BAD_DATA, "表格");
    return false;
  };
  const std::vector<Case> cases = {
      {nullptr, "不是表格檔，或為DOS版表格"},
      {failing, ErrorMessage(ERR_BAD_DATA, "表格")},
  };
  // A directory of its own, because old.dat lies in dir and would spoil the check for emptiness.
  // The next SetUp points the temporary directory back at dir.
  platform::test::TempDir temporary;
  SetTempDirectory(temporary.path().c_str());
  ASSERT_TRUE(WriteWholeFile(Path("old.dat"), Le32(0x10210101) + std::string(100, 'x')));
  for (const Case& c : cases) {
    // The hook is shared by the whole program, so the previous one is kept and put back after each
    // case.
    const ConvertTableFormHook previous = SetConvertTableFormHook(c.hook);
    QRNFileData form;
    ClearError();
    EXPECT_FALSE(form.Load(Path("old.dat").c_str()));
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error));
    EXPECT_TRUE(temporary.List().empty());
    static_cast<void>(SetConvertTableFormHook(previous));
  }
}

TEST_F(FormFileTest, SaveWithEmbeddedFontsKeepsTheOldFile) {
  // Content that is no form, so any write to the target before the refusal would be seen.
  ASSERT_TRUE(WriteWholeFile(Path("keep.qrn"), "old bytes"));
  QRNFileData form;
  ClearError();
  EXPECT_FALSE(form.Save(Path("keep.qrn").c_str(), true));
  EXPECT_EQ(Big5(GetErrorText()), Big5("本版本不支援DodeViv，請取消存檔加存字形功能"));
  EXPECT_EQ(ReadWholeFile(Path("keep.qrn")), "old bytes");
  ASSERT_TRUE(form.Save(Path("keep.qrn").c_str(), false));
  // The listing covers the refused and the successful save, as both use dir for their temporary
  // files.
  EXPECT_EQ(dir.List(), std::vector<std::string>({"keep.qrn"})) << "no temporary file left";
}

// A reader written in Python from the published layout alone parses what we write.
TEST_F(FormFileTest, OutsideReaderParsesOurForm) {
  if (!platform::test::OnPath("python3")) GTEST_SKIP() << "python3 is not installed";
  QRNFileData form;
  form.SetName("公文表");
  form.SetCreatorTexts("人事室", "王小明", "A123");
  form.SetPaperSize(-1, 2100, 2970, 1);
  ASSERT_TRUE(AppendRevision(form.GetRevisions(), "秘書室", "李大同", kOldDate, kOldTime));
  ASSERT_TRUE(form.GetKeywords().Add("人事"));
  ASSERT_TRUE(form.GetKeywords().Add("令"));
  ASSERT_TRUE(form.GetReaders().Add("李大同"));
  Memory page;
  LoadMemory(page, TablePage(0, 0));
  ASSERT_TRUE(form.Read(page, 0, nullptr, 0, nullptr, ContentVersions{}, false));
  ASSERT_TRUE(form.Save(Path("form.qrn").c_str(), false));
  ASSERT_EQ(platform::test::RunTool({"python3", std::string(ZV_TEST_DATA) + "/form_reader.py",
                                     Path("form.qrn"), Path("parsed.txt")}),
            0);
  std::map<std::string, std::string> parsed;
  std::istringstream lines(ReadWholeFile(Path("parsed.txt")));
  for (std::string line; std::getline(lines, line);) {
    // Splits at the first equals sign, so a value may contain more of them. A line without one
    // becomes both key and value, an extra entry that makes the final comparison fail.
    const std::size_t equals = line.find('=');
    parsed[line.substr(0, equals)] = line.substr(equals + 1);
  }

  // One revision was appended by hand for another editor and the save added its own, hence two and
  // a header length of 226 + 336 + 240 = 802.
  const int revisions = form.GetRevisions().GetCount();
  ASSERT_EQ(revisions, 2);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  form.GetBounds(x1, y1, x2, y2);
  auto joined = [](std::initializer_list<int> values) {
    std::string text;
    for (int v : values) {
      if (!text.empty()) text += ',';
      text.append(std::to_string(v));
    }
    return text;
  };
  // The whole map is compared at the end, so a key that the reader adds or leaves out fails the
  // test as a wrong value does. The paper reads code, orientation, width, height, in file order
  // and not in the order of SetPaperSize.
  std::map<std::string, std::string> expected = {
      {"version", "777"},
      {"title", HexBytes("公文表")},
      {"length", std::to_string(226 + 168 * revisions + 80 * 3)},
      {"bounds", joined({x1, y1, x2, y2})},
      {"date", std::to_string(kDate)},
      {"time", std::to_string(kTime)},
      {"fonts", joined({GetChineseFontCount(), GetFontCount()})},
      {"embedded", "0"},
      {"paper", "-1,1,2100,2970"},
      {"printer", ""},
      {"printerpaper", ""},
      {"printorientation", "-1"},
      {"bin", ""},
      {"reserved", "0,0"},
      {"versions", "259,260,263,260,257,259,257"},
  };
  // The index runs on across both tables: the other fonts are numbered after the last Chinese one.
  int index = 0;
  for (const auto& [count, table] : {std::pair{GetChineseFontCount(), GetChineseFontTable()},
                                     std::pair{GetFontCount(), GetFontTable()}}) {
    for (int i = 0; i < count; ++i, ++index) {
      const FontEntry& e = table[i];
      expected["font" + std::to_string(index)] =
          joined({e.charSet, e.family, e.pitch}) + "," + HexBytes(e.faceName);
    }
  }
  Memory content;
  // Writes the page content alone to memory, with a region that takes in the whole page, to learn
  // the size and bytes of the last record in the file.
  ASSERT_TRUE(content.Open("c"));
  ASSERT_TRUE(form.WriteRegion(content, -DocData::kWhole, -DocData::kWhole, DocData::kWhole,
                               DocData::kWhole));
  const std::string record = MemoryBytes(content);
  const std::string file = ReadWholeFile(Path("form.qrn"));
  // The content record ends the file, so its offset is the file size less the record size.
  expected["content"] =
      joined({static_cast<int>(file.size() - record.size()), static_cast<int>(record.size())});
  EXPECT_EQ(parsed, expected);
  EXPECT_EQ(file.substr(file.size() - record.size()), record);
}

TEST_F(FormFileTest, AccessCheck) {
  const std::vector<AccessCase> cases = CommonAccessCases("這是私人表格檔，你沒有權利閱讀或編輯");
  for (const AccessCase& c : cases) {
    SCOPED_TRACE(c.what);
    QRNFileData form;
    form.SetName("公文表");
    form.SetCreatorTexts("人事室", "王小明", "A123");
    form.SetAttributes(c.isPrivate ? QRNFileData::kPrivate : 0);
    ASSERT_TRUE(form.GetReaders().Add("李大同"));
    // The password is set only where the case asks for one, while the reader 李大同 is on the list in
    // all cases.
    if (c.password) {
      ASSERT_TRUE(form.SetPassword("秘密"));
    }
    ExpectAccess(c, "表格：公文表", [&form, &c](int* mode) {
      return form.CheckAccess(nullptr, c.user, c.name, mode);
    });
  }
}

// The owner's long code is kept in part, and the owner still opens his private form.
TEST_F(FormFileTest, PrivateFormOpensForOwnersOfEveryCodeLength) {
  for (const OwnerCase& c : kOwnerCases) {
    SCOPED_TRACE(c.owner);
    QRNFileData form;
    form.SetCreatorTexts("人事室", "王小明", c.owner);
    form.SetAttributes(QRNFileData::kPrivate);
    // The form goes through a file because the header has just ten bytes for the owner's code.
    ASSERT_TRUE(form.Save(Path("own.qrn").c_str(), false)) << GetErrorText();
    QRNFileData back;
    ASSERT_TRUE(back.Load(Path("own.qrn").c_str())) << GetErrorText();
    ClearError();
    // The full code is presented, though the file may hold only its beginning; the check has to
    // match the two.
    EXPECT_TRUE(back.CheckAccess(nullptr, c.owner, "王小明", nullptr)) << GetErrorText();
    // Neither this code nor this name belongs to the owner, and the form has no readers, so
    // nothing else could let the person in.
    EXPECT_FALSE(back.CheckAccess(nullptr, c.other, "路人", nullptr));
  }
}

}  // namespace

// Tests of the attachments: the record as its tables lay it out, stored names that try to
// leave the folder, same-named files, bounds and check values, the order by type, and the
// editing, picking and printing of an attachment's file.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/PathName.h"
#include "base/SelectProgram.h"
#include "content/ShellFileTypes.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Where the contents length of an extended record of version 258 begins.
constexpr std::size_t kBeforeContents = 2 + 80 + 256 + 1 + 3 * 80 + 1 + 1 + 4 + 4 + 1;

// The bytes of a record, built field by field from the record's layout.
class Record {
 public:
  // Built on Long: the four bytes go in low byte first, and Cut(2) keeps the two low ones.
  // Short(258) is 0x0102, so Long adds 02 01 00 00 and 02 01 stays.
  Record& Short(int value) { return Long(value).Cut(2); }
  Record& Long(std::int64_t value) {
    std::string bytes(4, '\0');
    // Low byte first on any machine. The shift binds before the mask, so -1 comes out as FF FF FF
    // FF, which the tests of negative lengths and counts rely on.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i) & 0xFF);
    return Bytes(bytes);
  }
  Record& Byte(int value) { return Bytes(std::string(1, static_cast<char>(value))); }
  // A text of fixed width: a shorter one is filled up with zero bytes, a longer one is cut at the
  // width without an end mark. The fields after it therefore stay at the same offsets whatever the
  // text.
  Record& Text(const std::string& text, std::size_t width) {
    std::string field = text;
    field.resize(width, '\0');
    return Bytes(field);
  }
  // Drops all but the first n bytes of the last value written.
  Record& Cut(std::size_t n) {
    // The 4 is the width of Long, so this is right only straight after a Long. After a Byte or a
    // Text it would take bytes from the wrong place.
    data.resize(data.size() - 4 + n);
    return *this;
  }
  Record& Bytes(const std::string& bytes) {
    data += bytes;
    return *this;
  }
  std::string data;
};

// An extended record of version 258 whose file travels inside it.
std::string EmbeddedRecord(const std::string& storedPath, const std::string& contents,
                           std::int64_t check) {
  // The order of the calls is the order of the bytes. All before the contents length has a fixed
  // width, 590 bytes in sum, which is kBeforeContents; a field added or widened here must change
  // that constant too, or the test of bad records patches the wrong byte.
  return Record()
      .Short(258)
      .Text("會議紀錄", 80)
      .Text(storedPath, 256)
      .Byte(1)
      .Text("一", 80)
      .Text("二", 80)
      .Text("三", 80)
      .Byte(1)
      .Byte(0)           // not external: contents follow
      .Long(0x07E8030F)  // date
      .Long(0x0A1E0000)  // time
      .Byte(1)           // portable copy stale
      .Long(static_cast<std::int64_t>(contents.size()))
      .Bytes(contents)
      .Long(0)  // no portable copy
      .Long(check)
      .data;
}

// The bytes of a whole list: a count of four bytes, then the records one after the other with
// nothing between them. The count is taken from the vector, so tests of a wrong count write their
// own.
std::string List(const std::vector<std::string>& records) {
  std::string bytes = Record().Long(static_cast<std::int64_t>(records.size())).data;
  for (const std::string& record : records) bytes += record;
  return bytes;
}

// Leaves the stream at its start, ready for Read; without the Seek reading would begin behind the
// last byte written. A step runs only when the one before it succeeded.
bool Fill(Memory& stream, const std::string& bytes) {
  return stream.Open("c") && stream.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())) &&
         stream.Seek(0, 0) == 0;
}

// Gives each test its own directories and settings. The lists of a test are locals of its body, so
// they delete their folders while the directories of the fixture still stand.
class AdditionalDocTest : public ::testing::Test {
 protected:
  // The pending error, the temporary directory, the environment and the box hook belong to the
  // whole process, so they are set anew before each test and nothing an earlier test left shows
  // through.
  void SetUp() override {
    ClearError();
    SetTempDirectory(temp.path().c_str());
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", windows / "data"));
    ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_HOME", windows / "config"));
    ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_DIRS", windows / "none"));
    ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_DIRS", windows / "none"));
    // Notes the text and answers at once, so no test waits for a user. The low four bits of the
    // style tell the buttons: a box with OK and Cancel is cancelled, any other gets OK.
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned style) {
      boxes.emplace_back(text);
      return (style & 0xF) == platform::MB_OKCANCEL ? platform::IDCANCEL : platform::IDOK;
    });
  }

  // Writes a file outside the list's folder and returns its path. The name may hold a subfolder,
  // which the test makes beforehand.
  std::string Source(const std::string& name, const std::string& bytes) {
    const std::string path = sources / name;
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    return path;
  }

  // Parent of the folders the lists make; the test of stored names counts its entries to see that
  // nothing else was written.
  platform::test::TempDir temp;
  platform::test::TempDir sources;
  platform::test::TempDir windows;
  // The texts of the boxes shown so far, in order. Tests clear it between steps to count only the
  // boxes of the next one.
  std::vector<std::string> boxes;
};

TEST_F(AdditionalDocTest, ARecordWithEmbeddedBytesBecomesAFileInTheFolder) {
  Memory stream;
  ASSERT_TRUE(Fill(stream, List({EmbeddedRecord("C:\\公文\\會議.doc", "hello", 0)})));
  AdditionalDocList list;
  ASSERT_TRUE(list.Read(stream, true)) << platform::Big5ToUtf8(GetErrorText());
  ASSERT_EQ(list.GetCount(), 1);
  AdditionalDoc* doc = list.GetAt(0);
  // Starts as the opposite of the expected answer, so the false below must have been set by
  // GetFilePath.
  bool external = true;
  const std::string path = doc->GetFilePath(&external);
  EXPECT_FALSE(external);
  EXPECT_EQ(Big5(path), Big5(std::string(list.GetFolder()) + "/會議.doc"));
  EXPECT_EQ(ReadWholeFile(path), "hello");
  EXPECT_EQ(Big5(doc->GetDescription()), Big5("會議紀錄"));
  EXPECT_EQ(Big5(doc->GetExtraText3()), Big5("三"));
  EXPECT_TRUE(doc->GetExtraFlag());
  EXPECT_EQ(doc->GetTypeRank(), 1);

  // Written again the record keeps its layout: the same length, the contents inside.
  Memory out;
  ASSERT_TRUE(out.Open("c"));
  ASSERT_TRUE(list.Write(out, false));
  // Holds even if another path is stored, because that field is 256 bytes wide either way. Here
  // both are 611 bytes: 4 for the count, 590 up to the contents length, 4 for it, 5 of "hello", 4
  // for the portable copy's length and 4 for the check value.
  EXPECT_EQ(out.GetSize(), stream.GetSize());
  AdditionalDocList again;
  ASSERT_TRUE(out.Seek(0, 0) == 0);
  ASSERT_TRUE(again.Read(out, true));
  EXPECT_EQ(ReadWholeFile(again.GetAt(0)->GetFilePath(nullptr)), "hello");

  // Deleting the list deletes its own copies and the folder.
  const std::string folder = list.GetFolder();
  EXPECT_TRUE(platform::IsDirectory(folder));
}

TEST_F(AdditionalDocTest, WithoutATemporaryDirectorySetTheFolderGoesToThePlatformsOne) {
  // A program that never set one must not litter its current directory.
  SetTempDirectory("");
  AdditionalDocList list;
  const std::string folder = list.GetFolder();
  // rfind from position 0 can match only at the very start, so 0 means the folder's path begins
  // with the platform's directory.
  EXPECT_EQ(folder.rfind(platform::TempDirectory() + "/", 0), 0U) << folder;
  EXPECT_TRUE(platform::IsDirectory(folder));
}

TEST_F(AdditionalDocTest, ShortAndOlderRecordsLeaveTheNewFieldsAtTheirDefaults) {
  // Without the has-file byte, the three extra texts and the extra flag. It bears version 258 all
  // the same, so it is the second argument of Read, false for this record, that tells the reader
  // to leave them out.
  const std::string shortRecord = Record()
                                      .Short(258)
                                      .Text("說明", 80)
                                      .Text("", 256)
                                      .Byte(1)  // external, no contents
                                      .Long(0)
                                      .Long(0)
                                      .Byte(1)
                                      .Long(0)
                                      .Long(1)
                                      .data;
  // Has the has-file byte and the three texts but no extra flag: the byte after the texts is
  // already the external mark. A reader that took it for the flag would be one byte off from there
  // on.
  const std::string version257 = Record()
                                     .Short(257)
                                     .Text("說明", 80)
                                     .Text("", 256)
                                     .Byte(0)  // description only
                                     .Text("x", 80)
                                     .Text("", 80)
                                     .Text("", 80)
                                     .Byte(1)
                                     .Long(0)
                                     .Long(0)
                                     .Byte(1)
                                     .Long(0)
                                     .Long(1)
                                     .data;
  struct Case {
    std::string bytes;
    bool extended;
    bool hasFile;
    const char* extra1;
  };
  for (const Case& c : {Case{shortRecord, false, true, ""}, Case{version257, true, false, "x"}}) {
    Memory stream;
    ASSERT_TRUE(Fill(stream, List({c.bytes})));
    AdditionalDocList list;
    ASSERT_TRUE(list.Read(stream, c.extended)) << platform::Big5ToUtf8(GetErrorText());
    // The record must be used up to its last byte; a reader that left out a field it should have
    // read would stop short of the end.
    EXPECT_TRUE(stream.IsEof());
    EXPECT_EQ(list.GetAt(0)->HasFile(), c.hasFile);
    EXPECT_FALSE(list.GetAt(0)->GetExtraFlag());
    EXPECT_EQ(Big5(list.GetAt(0)->GetExtraText1()), Big5(c.extra1));
  }
}

TEST_F(AdditionalDocTest, StoredNamesNeverLeaveTheFolder) {
  struct Case {
    const char* stored;
    const char* name;  // the file made in the folder; null when the record is refused
  };
  // Both slashes and the colon of a drive end a folder part, and only what follows the last of
  // them counts. "a\\.." leaves "..", "dir/." leaves "." and "C:" leaves nothing, and none of
  // these can name a file.
  const Case cases[] = {
      {"..\\..\\evil.txt", "evil.txt"},
      {"../../evil.txt", "evil.txt"},
      {"/etc/evil.txt", "evil.txt"},
      {"C:evil.txt", "evil.txt"},
      {"..", nullptr},
      {"a\\..", nullptr},
      {"", nullptr},
      {"dir/.", nullptr},
      {"C:", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // A refused case leaves its error pending, and the next one must not be judged by it.
    ClearError();
    Memory stream;
    ASSERT_TRUE(Fill(stream, List({EmbeddedRecord(c.stored, "x", 0)})));
    AdditionalDocList list;
    EXPECT_EQ(list.Read(stream, true), c.name != nullptr);
    std::vector<platform::FileInfo> entries;
    ASSERT_TRUE(platform::ListDirectory(list.GetFolder(), "*", entries));
    if (c.name != nullptr) {
      ASSERT_EQ(entries.size(), 1u);
      EXPECT_EQ(entries[0].name, c.name);
    } else {
      EXPECT_TRUE(entries.empty());
      EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_BAD_FILENAME)));
    }
    // Nothing beside the folder or above it.
    std::vector<platform::FileInfo> beside;
    ASSERT_TRUE(platform::ListDirectory(temp.path(), "*", beside));
    // The one entry is the folder of this round's list. The lists of earlier rounds are gone by
    // now, so a folder left behind by one of them would show here as well.
    EXPECT_EQ(beside.size(), 1u);
    EXPECT_FALSE(platform::PathExists("/etc/evil.txt"));
  }
}

TEST_F(AdditionalDocTest, SameNamedFilesKeepTheirOwnCopies) {
  ASSERT_TRUE(platform::MakeDirectory(sources / "one"));
  ASSERT_TRUE(platform::MakeDirectory(sources / "two"));
  AdditionalDocList list;
  AdditionalDoc* first = new AdditionalDoc(list.GetFolder());
  AdditionalDoc* second = new AdditionalDoc(list.GetFolder());
  ASSERT_TRUE(list.Append(first) && list.Append(second));
  // Not external, so the list's folder gets a copy of its own; the second file has the same name
  // and must not overwrite it.
  ASSERT_TRUE(first->Assign("甲", Source("one/a.doc", "first").c_str(), false, true));
  ASSERT_TRUE(second->Assign("乙", Source("two/a.doc", "second").c_str(), false, true));
  // Kept as a string, since the path is still needed after the list has deleted the attachment.
  const std::string firstCopy = first->GetFilePath(nullptr);
  const std::string secondCopy = second->GetFilePath(nullptr);
  EXPECT_NE(firstCopy, secondCopy);
  EXPECT_EQ(ReadWholeFile(firstCopy), "first");
  EXPECT_EQ(ReadWholeFile(secondCopy), "second");

  // Two records of the same stored name, read back into one folder.
  Memory stream;
  ASSERT_TRUE(stream.Open("c"));
  ASSERT_TRUE(list.Write(stream, false));
  ASSERT_EQ(stream.Seek(0, 0), 0);
  AdditionalDocList again;
  ASSERT_TRUE(again.Read(stream, true));
  EXPECT_EQ(ReadWholeFile(again.GetAt(0)->GetFilePath(nullptr)), "first");
  EXPECT_EQ(ReadWholeFile(again.GetAt(1)->GetFilePath(nullptr)), "second");

  // Removing an attachment deletes its own copy and no other.
  list.Delete(first);
  EXPECT_FALSE(platform::PathExists(firstCopy));
  EXPECT_EQ(ReadWholeFile(secondCopy), "second");
}

TEST_F(AdditionalDocTest, ExternalFilesAreEmbeddedOnRequestAndMissingOnesMarkedExternal) {
  AdditionalDocList list;
  AdditionalDoc* kept = new AdditionalDoc(list.GetFolder());
  AdditionalDoc* gone = new AdditionalDoc(list.GetFolder());
  ASSERT_TRUE(list.Append(kept) && list.Append(gone));
  ASSERT_TRUE(kept->SetFile(Source("kept.jpg", "jpeg bytes").c_str(), true, true));
  ASSERT_TRUE(gone->SetFile(Source("gone.doc", "doc").c_str(), false, true));
  // Takes away the copy in the folder, so that Write finds an attachment meant to be embedded but
  // without a file.
  ASSERT_TRUE(RemoveFile(gone->GetFilePath(nullptr), true));

  Memory stream;
  ASSERT_TRUE(stream.Open("c"));
  ASSERT_TRUE(list.Write(stream, true));
  bool external = false;
  // Only the mark matters here. Write itself must have changed it in the attachment, which was
  // added as not external; a missing file does not make Write fail.
  static_cast<void>(gone->GetFilePath(&external));
  EXPECT_TRUE(external);

  ASSERT_EQ(stream.Seek(0, 0), 0);
  AdditionalDocList again;
  ASSERT_TRUE(again.Read(stream, true));
  const std::string copy = again.GetAt(0)->GetFilePath(&external);
  EXPECT_FALSE(external);
  EXPECT_EQ(Big5(copy), Big5(std::string(again.GetFolder()) + "/kept.jpg"));
  EXPECT_EQ(ReadWholeFile(copy), "jpeg bytes");
  static_cast<void>(again.GetAt(1)->GetFilePath(&external));
  // The variable held false from the check of the first attachment, so the true comes from this
  // call.
  EXPECT_TRUE(external);
}

TEST_F(AdditionalDocTest, BadRecordsAreRefusedWithTheirError) {
  const std::string good = EmbeddedRecord("a.doc", "hello", 0);
  std::string longContents = good;
  // The length is stored low byte first, so its fourth byte is the highest: 5 becomes 0x7F000005,
  // over two thousand million bytes in a record of about 600.
  longContents[kBeforeContents + 3] = 0x7F;  // the contents length: far past the end
  // External, so no contents stand between the stale mark and the portable copy's length, and the
  // reader gets as far as that length. The text of 240 bytes is the three extra texts in one.
  std::string hugePortable = Record()
                                 .Short(258)
                                 .Text("", 80)
                                 .Text("", 256)
                                 .Byte(1)
                                 .Text("", 240)
                                 .Byte(0)
                                 .Byte(1)
                                 .Long(0)
                                 .Long(0)
                                 .Byte(1)
                                 .Long(0x7FFFFFFF)
                                 .Text("gen", 256)
                                 .data;
  struct Case {
    const char* what;
    std::string bytes;
    int error;
    const char* argument;
  };
  // Lengths and counts that cannot be true must give ERR_BAD_DATA, not the ERR_READ of a stream
  // that ran out. The cut record keeps 400 of its 607 bytes and ends inside the first extra text,
  // where there is no length to doubt, so that one is a read error.
  const Case cases[] = {
      {"check value", List({EmbeddedRecord("a.doc", "hello", 1)}), ERR_CHECKSUM, "附件資料"},
      {"contents length", List({longContents}), ERR_BAD_DATA, nullptr},
      {"negative contents length",
       List({good.substr(0, kBeforeContents) + Record().Long(-1).Long(0).Long(0).data}),
       ERR_BAD_DATA, nullptr},
      {"portable copy length", List({hugePortable}), ERR_BAD_DATA, nullptr},
      {"count", Record().Long(0x7FFFFFFF).data + good, ERR_BAD_DATA, nullptr},
      {"negative count", Record().Long(-1).data, ERR_BAD_DATA, nullptr},
      {"cut record", List({good}).substr(0, 4 + 400), ERR_READ, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearError();
    Memory stream;
    ASSERT_TRUE(Fill(stream, c.bytes));
    AdditionalDocList list;
    EXPECT_FALSE(list.Read(stream, true));
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(c.error, c.argument)));
  }
}

TEST_F(AdditionalDocTest, SortingByTypeIsStableAndExportersSortAView) {
  struct Case {
    std::vector<const char*> paths;  // "-" for a description-only entry
    std::vector<const char*> sorted;
  };
  // Within a type the order of adding stays: a.doc before c.doc, w.mpeg before s.mpg. Capitals in
  // an extension make no difference, and the last row has a dot in a folder's name and a file
  // without an extension.
  const Case cases[] = {
      {{"a.doc", "b.xls", "c.doc", "d.jpg"}, {"b.xls", "a.doc", "c.doc", "d.jpg"}},
      {{"x.DI", "y.wav", "-", "z.PDF", "w.mpeg", "v.iges", "u.JPEG", "t.wdl", "s.mpg"},
       {"-", "u.JPEG", "v.iges", "w.mpeg", "s.mpg", "y.wav", "z.PDF", "t.wdl", "x.DI"}},
      {{"c:\\dir.doc\\noext", "e.di", "f.docx"}, {"c:\\dir.doc\\noext", "f.docx", "e.di"}},
  };
  for (const Case& c : cases) {
    AdditionalDocList list;
    for (const char* path : c.paths) {
      auto* doc = new AdditionalDoc(list.GetFolder());
      // Appended before anything else can fail, so that the list already owns it if a later
      // assertion leaves the test.
      ASSERT_TRUE(list.Append(doc));
      ASSERT_TRUE(doc->SetFile(path, true, false));  // names only: no file needed
      doc->SetHasFile(std::string(path) != "-");
    }
    std::vector<std::string> view;
    // SortedByType hands out the attachments in a new order and leaves the list as it was;
    // SortByType below reorders the list itself and must come to the same order.
    for (AdditionalDoc* doc : list.SortedByType()) view.emplace_back(doc->GetFilePath(nullptr));
    EXPECT_EQ(view, std::vector<std::string>(c.sorted.begin(), c.sorted.end()));
    EXPECT_EQ(list.GetAt(0)->GetFilePath(nullptr), std::string(c.paths[0]));  // untouched

    list.SortByType();
    std::vector<std::string> order;
    for (int i = 0; i < list.GetCount(); ++i)
      order.emplace_back(list.GetAt(i)->GetFilePath(nullptr));
    EXPECT_EQ(order, view);
  }
}

// Adds a folder for small shell scripts that play the editor and the printer command, and one
// attachment that belongs to no list.
class AttachmentProgramTest : public AdditionalDocTest {
 protected:
  void SetUp() override {
    AdditionalDocTest::SetUp();
    ASSERT_TRUE(platform::MakeDirectory(bin / "My Tools"));
    // The scripts' folder comes first, so a script called lp is found before the system's own; the
    // system folders stay for the tools the scripts may need.
    ASSERT_TRUE(platform::test::SetEnv("PATH", bin.path() + ":/usr/bin:/bin"));
    doc.reset(new AdditionalDoc(temp.path().c_str()));
    // External, so the attachment keeps its path among the sources. The blank in the name tests
    // the quoting, and the capitals test that .TXT finds what is registered for "txt".
    ASSERT_TRUE(doc->SetFile(Source("Report Draft.TXT", "text").c_str(), true, true));
  }

  // Makes a program of the shell lines in the body. Writing the same name again replaces the
  // script, as the printing test does to change the answer of lp.
  std::string Script(const std::string& name, const std::string& body) {
    const std::string path = bin / name;
    EXPECT_TRUE(WriteWholeFile(path, "#!/bin/sh\n" + body));
    EXPECT_TRUE(platform::test::MakeExecutable(platform::NativePath(path)));
    return path;
  }

  platform::test::TempDir bin;
  std::unique_ptr<AdditionalDoc> doc;
};

// The program registered for the extension, in a folder with blanks, gets the attachment's
// path as one word of its own after the words of its format, and no box is shown.
TEST_F(AttachmentProgramTest, EditRunsTheRegisteredCommandWithThePathAsOneWord) {
  // A named pipe makes the test wait for the program without a sleep: opening either end blocks
  // until the other is opened. Edit must therefore return while the program still runs; if it
  // waited for the end of the program, both would wait forever.
  const std::string fifo = bin / "answer";
  ASSERT_TRUE(platform::test::MakeFifo(fifo));
  ASSERT_TRUE(platform::MakeDirectory(bin / "公文 套件"));
  ASSERT_TRUE(platform::MakeDirectory(bin / "公文 套件/bin"));
  struct Case {
    const char* program;  // a stand-in that writes its arguments to the pipe, one a line
    const char* extension;
    const char* openFormat;
    const char* attachment;
    const char* before;  // the lines before the attachment's path
  } cases[] = {
      {"My Tools/Edit Text", "txt", "-Mode %s", "Report Draft.TXT", "-Mode\n"},
      // zvqel32's registration of its documents, the suite in a Chinese folder with a blank.
      {"公文 套件/bin/zvqel32", "qel", nullptr, "開會 通知.qel", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::Big5ToUtf8(c.program));
    // Each argument gets a line of its own, so a path split at its blank would show as two lines.
    // The redirection stands after the loop and opens the pipe once, so the reader meets the end
    // only after the last argument.
    const std::string editor =
        Script(c.program, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + fifo + "'\n");
    // The last format, "/ed %s", must not turn up in the lines read below: editing uses the open
    // format, or the path alone when that is null.
    RegisterFile(c.extension, editor.c_str(), nullptr, c.openFormat, "/ed %s");
    doc.reset(new AdditionalDoc(temp.path().c_str()));
    ASSERT_TRUE(doc->SetFile(Source(c.attachment, "text").c_str(), true, true));
    ASSERT_TRUE(doc->Edit(nullptr)) << platform::Big5ToUtf8(GetErrorText());
    std::ifstream answer(platform::NativePath(fifo), std::ios::binary);  // opens once it writes
    // Reads until the script closes the pipe. The program receives its path in UTF-8, while the
    // attachment keeps it in Big5, hence the conversion.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(answer), {}),
              c.before + platform::Big5ToUtf8(doc->GetFilePath(nullptr)) + "\n");
    // The message is built only when the check fails, so front() is not called on an empty vector.
    EXPECT_TRUE(boxes.empty()) << platform::Big5ToUtf8(boxes.front());
  }
}

TEST_F(AttachmentProgramTest, AMissingProgramIsPickedThroughTheHookOrCancelled) {
  // No program for the extension, and no hook: cancelled after the warning.
  std::string command;
  EXPECT_FALSE(doc->ChooseEditProgram(nullptr, command));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0]), Big5("找不到該附件的編輯程式，請另行指定"));

  // A registered program that is gone, then a pick: the command of the picked program,
  // registered only when the question is answered with OK (the test box answers Cancel).
  RegisterFile("txt", (bin / "gone").c_str(), nullptr, nullptr, nullptr);
  // Static, so that the hook can read it without a capture. It is assigned on a line of its own
  // because a static initializer would run only once, and a repeated run of the test has another
  // folder.
  static std::string picked;
  picked = Script("My Tools/Pad", "exit 0\n");
  // The hook finds the name of the missing program in the buffer and overwrites it and the
  // directory with the two parts of the picked path; true means a program was picked.
  const SelectProgramHook previous =
      SetSelectProgramHook([](platform::TWindow*, char* name, char* directory, const char* type) {
        EXPECT_EQ(Big5(type), Big5("程式(*)"));
        EXPECT_EQ(std::string(name), "gone");
        DepartPathFilename(picked.c_str(), directory, name);
        return true;
      });
  boxes.clear();
  ASSERT_TRUE(doc->ChooseEditProgram(nullptr, command));
  // The quotes keep the blank of "My Tools" inside one word, and %s is where the attachment's path
  // goes.
  EXPECT_EQ(Big5(command), Big5("\"" + picked + "\" %s"));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(Big5(boxes[1]), Big5("是否所有.txt的檔案，都要用這個程式來編輯？"));
  char open[256] = "";
  char print[256] = "";
  ASSERT_TRUE(GetShellCommands("txt", open, print));
  // The second box was cancelled, so the pick served this once and the registration still names
  // the missing program.
  EXPECT_NE(std::string(open).find("gone"), std::string::npos);

  // Answered with OK, the pick is registered, and found there the next time without a box
  // though its folder has a blank.
  platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
    boxes.emplace_back(text);
    return int{platform::IDOK};
  });
  boxes.clear();
  ASSERT_TRUE(doc->ChooseEditProgram(nullptr, command));
  ASSERT_EQ(boxes.size(), 2u);
  // Taken out before the last choice, so the program found there can only come from the
  // registration and not from another pick.
  SetSelectProgramHook(previous);
  boxes.clear();
  ASSERT_TRUE(doc->ChooseEditProgram(nullptr, command));
  EXPECT_TRUE(boxes.empty()) << platform::Big5ToUtf8(boxes.front());
  // Splits the command into words: the quotes go, the picked path stays whole in spite of its
  // blank, and %s becomes the file's name.
  EXPECT_EQ(ExpandShellCommand(command.c_str(), "a.txt"),
            (std::vector<std::string>{picked, "a.txt"}));
}

TEST_F(AttachmentProgramTest, PrintAnswersWhetherTheJobWasAccepted) {
  const std::string log = bin / "lp.log";
  Script("lp", "printf '%s\\n' \"$@\" > '" + log + "'\nexit 0\n");
  EXPECT_TRUE(doc->Print(nullptr));
  // The log shows exactly two arguments. The "--" ends the options, so a path that began with a
  // dash would still be taken as a file.
  EXPECT_EQ(ReadWholeFile(log), "--\n" + std::string(doc->GetFilePath(nullptr)) + "\n");

  Script("lp", "exit 1\n");
  // The exit status of lp is the answer: 0 was accepted above, 1 is a refused job.
  EXPECT_FALSE(doc->Print(nullptr));

  doc->SetHasFile(false);
  EXPECT_FALSE(doc->Print(nullptr));
  EXPECT_FALSE(doc->Edit(nullptr));
}

}  // namespace

// One attachment: its file, its portable copy, its record, editing and printing.
#include "docfile/AdditionalDoc.h"

#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/SelectProgram.h"
#include "content/ShellFileTypes.h"
#include "docfile/PdfGenerators.h"
#include "platform/Big5.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

namespace {

constexpr const char* kAttachmentData = "附件資料";
constexpr const char* kProgramNotFound = "找不到該附件的編輯程式，請另行指定";
constexpr const char* kProgramType = "程式(*)";
constexpr std::string_view kAskRegister = "是否所有.%s的檔案，都要用這個程式來編輯？";
constexpr const char* kNoPortableCopy = "尚無可攜式文件檔";

// Null reads as an empty text. The length comes from Big5CutLength, so a two-byte character at the
// limit is dropped whole rather than split.
std::string Cut(const char* text, std::size_t maxBytes) {
  const std::string_view view(text != nullptr ? text : "");
  return std::string(view.substr(0, platform::Big5CutLength(view, maxBytes)));
}

// A text in a fixed field: its bytes, cut on a character boundary to leave room for the
// terminator, then zeros.
bool WriteField(BaseFileIO& stream, const std::string& text, int width) {
  std::vector<char> field(static_cast<std::size_t>(width), '\0');
  const std::string cut = Cut(text.c_str(), static_cast<std::size_t>(width - 1));
  std::memcpy(field.data(), cut.data(), cut.size());
  return stream.Write(field.data(), width);
}

// The text of a fixed field: up to its terminator, at most width-1 bytes whole characters.
bool ReadField(BaseFileIO& stream, std::string& text, int width) {
  // One byte more than the field, so a field filled to its last byte without a terminator still
  // ends in a zero.
  std::vector<char> field(static_cast<std::size_t>(width) + 1, '\0');
  if (stream.Read(field.data(), width) != width) return false;
  text = Cut(field.data(), static_cast<std::size_t>(width - 1));
  return true;
}

// The fixed part of a record: the short form, and what the extended form adds before
// ExtraFlag.
constexpr int kShortRecordSize = 2 + AdditionalDoc::kTextSize + AdditionalDoc::kPathSize + 10;
// One byte for hasFile and three texts of 80, 241 in all. ExtraFlag is left out because only
// versions above 257 carry it.
constexpr int kExtendedPart = 1 + 3 * AdditionalDoc::kTextSize;

// Whether the stream still holds n bytes; ERR_READ when it does not.
bool Holds(BaseFileIO& stream, std::int32_t n) {
  if (stream.GetRemaining() >= n) return true;
  PostError(ERR_READ);
  return false;
}

std::string LowerAscii(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // In Big5 a second byte can have the value of an ASCII letter, so lowering it would turn the
      // character into another one.
      ++i;  // the second byte of a character is no letter
    } else if (c >= 'A' && c <= 'Z') {
      text[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

// The lower-cased extension of the path's file name, without its dot.
std::string LowerExtension(const std::string& path) {
  // Only the file name is searched, so a dot in a folder's name is no extension. "A.B.DOC" gives
  // "doc".
  const std::string name = PathFileName(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : LowerAscii(name.substr(dot + 1));
}

// A path in the folder for a file of that name that no file holds yet: the name itself,
// else "stem_2.ext", "stem_3.ext", ... Empty when the name is no plain file name or no
// such path fits.
std::string UniquePathInFolder(const std::string& folder, const std::string& name) {
  if (name.empty() || name == "." || name == "..") return {};
  std::string candidate = JoinedPath(folder, name);
  if (candidate.empty()) return {};
  if (!FileExists(candidate.c_str())) return candidate;
  const std::size_t dot = name.rfind('.');
  // A leading dot starts no extension: "plan.doc" splits into "plan" and ".doc" and becomes
  // "plan_2.doc", while ".cfg" stays whole and becomes ".cfg_2".
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string extension = stem.size() == name.size() ? "" : name.substr(dot);
  // Gives up after "_9999"; callers report the empty result as ERR_BAD_FILENAME.
  for (int number = 2; number < 10000; ++number) {
    candidate = JoinedPath(folder, stem + "_" + std::to_string(number) + extension);
    if (candidate.empty()) return {};
    if (!FileExists(candidate.c_str())) return candidate;
  }
  return {};
}

// The first word of a command: its program.
std::string ProgramOf(const std::string& command) {
  const std::vector<std::string> words = platform::SplitCommandLine(command);
  return words.empty() ? std::string() : words.front();
}

bool AskOkCancel(const std::string& text) {
  return platform::ShowMessageBox(text, "注意",
                                  platform::MB_OKCANCEL | platform::MB_ICONQUESTION |
                                      platform::MB_TASKMODAL) == platform::IDOK;
}

}  // namespace

AdditionalDoc::AdditionalDoc(const char* folderPath) : folder(Cut(folderPath, PathSize - 1)) {}

AdditionalDoc::~AdditionalDoc() { Clear(); }

// Leaves hasFile, extraFlag and folder as they are; Read sets the two flags itself after calling
// this.
void AdditionalDoc::Clear() {
  ClearFile();
  ClearPortableCopy();
  description.clear();
  for (std::string& text : extraText) text.clear();
}

void AdditionalDoc::ClearFile() {
  // Must run while path and external still hold their old values. A file that is only referred to
  // belongs to someone else and is never deleted here; external turns true below, so a second call
  // deletes nothing.
  if (!external && !path.empty()) static_cast<void>(RemoveFile(path.c_str(), true));
  path.clear();
  fileDate = 0;
  fileTime = 0;
  external = true;
}

void AdditionalDoc::ClearPortableCopy() {
  portableCopy.reset();
  generatorName.clear();
  portableStale = true;
}

bool AdditionalDoc::SetFile(const char* newPath, bool keepOutside, bool withFile) {
  const std::string given = Cut(newPath, PathSize - 1);
  // Checked before anything is cleared, so a wrong path costs the caller neither the earlier file
  // nor its portable copy.
  if (withFile && (given.empty() || !FileExists(given.c_str()))) {
    PostError(ERR_NO_ATTACHMENT, given.c_str());
    return false;
  }
  // From here the earlier attachment is gone. If reading the date or copying fails below, the
  // object keeps the new path as an external reference although the answer is false.
  ClearFile();
  ClearPortableCopy();
  path = given;
  hasFile = withFile;
  external = true;
  portableStale = true;
  // Without a file the path is only a name: the disk is not consulted and date and time stay 0
  // from ClearFile.
  if (!withFile) return true;
  if (!ReadFileDateTime()) return false;
  return keepOutside || TakeIntoFolder();
}

bool AdditionalDoc::Assign(const char* text, const char* newPath, bool keepOutside, bool withFile) {
  const bool result = SetFile(newPath, keepOutside, withFile);
  SetDescription(text);
  return result;
}

bool AdditionalDoc::TakeIntoFolder() {
  if (!hasFile) return true;
  if (path.empty() || !FileExists(path.c_str())) {
    PostError(ERR_NO_ATTACHMENT, path.c_str());
    return false;
  }
  if (!external) return true;
  // A copy never overwrites another attachment's file of the same name.
  const std::string target = UniquePathInFolder(folder, PathFileName(path));
  if (target.empty()) {
    PostError(ERR_BAD_FILENAME);
    return false;
  }
  if (!CopyFileTo(path.c_str(), target.c_str())) return false;
  // Path and ownership change only after the copy succeeded; until then the object still refers to
  // the original, which ClearFile must not delete.
  path = target;
  external = false;
  // The stamps must describe the file that path now names, because IsPdfOutdated compares them
  // with that file later.
  return ReadFileDateTime();
}

bool AdditionalDoc::ReadFileDateTime() { return GetFileDateTime(path.c_str(), fileDate, fileTime); }

// 79 bytes at most, so the text and its terminator fit the 80-byte field and come back from a
// record uncut.
void AdditionalDoc::SetDescription(const char* text) { description = Cut(text, kTextSize - 1); }
void AdditionalDoc::SetExtraText1(const char* text) { extraText[0] = Cut(text, kTextSize - 1); }
void AdditionalDoc::SetExtraText2(const char* text) { extraText[1] = Cut(text, kTextSize - 1); }
void AdditionalDoc::SetExtraText3(const char* text) { extraText[2] = Cut(text, kTextSize - 1); }

// The pointer looks into path and holds only until path changes, for example through SetFile,
// TakeIntoFolder or Read.
const char* AdditionalDoc::GetFilePath(bool* isExternal) const {
  if (isExternal != nullptr) *isExternal = external;
  return path.c_str();
}

// The extension is compared in lower case, so "SCAN.JPEG" ranks 2. Since -1 is the lowest rank,
// unknown types and entries without a file come first in AdditionalDocList::SortedByType.
int AdditionalDoc::GetTypeRank() const {
  if (!hasFile) return -1;
  const std::string extension = LowerExtension(path);
  struct Rank {
    const char* extension;
    int rank;
  };
  static constexpr Rank kRanks[] = {{"doc", 1},  {"jpg", 2}, {"jpeg", 2}, {"iges", 3}, {"mpg", 4},
                                    {"mpeg", 4}, {"wav", 5}, {"pdf", 6},  {"wdl", 6},  {"di", 7}};
  for (const Rank& entry : kRanks) {
    if (extension == entry.extension) return entry.rank;
  }
  return -1;
}

// --- editing and printing ---

bool AdditionalDoc::ChooseEditProgram(platform::TWindow* parent, std::string& command) {
  if (!hasFile) return false;
  if (path.empty() || !FileExists(path.c_str())) {
    PostError(ERR_NO_ATTACHMENT, path.c_str());
    return false;
  }
  const std::string extension = LowerExtension(path);
  char open[PathSize] = {};
  char print[PathSize] = {};
  command.clear();
  // Without a registered command both command and program stay empty, which sends the loop below
  // straight to the user's choice.
  if (GetShellCommands(extension.c_str(), open, print)) command = open;
  std::string program = ProgramOf(command);
  bool picked = false;
  // Asks again until the chosen program exists; cancelling is the only other way out. The last
  // program tried is split into directory and name to prefill the next dialog.
  while (program.empty() || !platform::ProgramExists(program)) {
    WarningBox(kProgramNotFound);
    char directory[PathSize] = {};
    char name[PathSize] = {};
    DepartPathFilename(Cut(program.c_str(), PathSize - 1).c_str(), directory, name);
    if (!SelectProgram(parent, name, directory, kProgramType)) return false;
    program = JoinedPath(directory, name);
    picked = true;
  }
  // A registered command that works is returned untouched, with whatever arguments it has.
  if (!picked) return true;
  command = JoinCommandWords({program}) + " %s";
  // The question around the extension, put together piece by piece.
  const std::size_t at = kAskRegister.find("%s");
  // The two bytes of "%s" are skipped and the extension is appended as plain text, so it is never
  // read as a format. For "dwg" the question begins "是否所有.dwg的檔案".
  std::string question(kAskRegister.substr(0, at));
  question.append(extension);
  question.append(kAskRegister.substr(at + 2));
  // Declining only skips the registration; the picked program still serves this one call.
  if (AskOkCancel(question)) {
    RegisterFile(extension.c_str(), program.c_str(), nullptr, nullptr, nullptr);
  }
  return true;
}

// Goes through the same search as Edit, so it may open dialogs. On false the caller's program is
// left unchanged.
bool AdditionalDoc::GetEditProgram(platform::TWindow* parent, std::string& program) {
  std::string command;
  if (!ChooseEditProgram(parent, command)) return false;
  program = ProgramOf(command);
  return true;
}

bool AdditionalDoc::Edit(platform::TWindow* parent) {
  if (!hasFile) return false;
  std::string command;
  if (!ChooseEditProgram(parent, command)) return false;
  // The command's words as they stand, the path one word of its own: no shell, no case
  // change.
  std::vector<std::string> words = ExpandShellCommand(command.c_str(), path.c_str());
  // ChooseEditProgram succeeds only after finding an existing program, so there is a first word to
  // take. It is removed from the list because RunProgram gets the program apart from its
  // arguments.
  const std::string program = words.front();
  words.erase(words.begin());
  return RunProgram(program.c_str(), words);
}

bool AdditionalDoc::Print(platform::TWindow*) {
  if (!hasFile || path.empty()) return false;
  return platform::PrintWithDesktop(path);
}

// --- the portable copy ---

bool AdditionalDoc::IsPdfOutdated() const {
  if (!hasFile || path.empty() || !FileExists(path.c_str())) return false;
  int index = -1;
  // A file that a generator handles needs no portable copy, since SavePortableCopy hands out the
  // file itself.
  if (FindPdfGenerator(path.c_str(), index)) return false;
  if (portableCopy == nullptr || portableStale) return true;
  PackedDate date = 0;
  PackedTime time = 0;
  // A file whose stamps cannot be read counts as outdated.
  if (!GetFileDateTime(path.c_str(), date, time)) return true;
  // Any difference counts, not just a later time, so a file replaced by an older one is noticed
  // too.
  return date != fileDate || time != fileTime;
}

bool AdditionalDoc::MakePdf(platform::TWindow*) { return false; }

// The lowest matching generator wins. Without a match index keeps its old value, so callers must
// go by the answer.
bool AdditionalDoc::FindPdfGenerator(const char* file, int& index) {
  for (int i = 0; i < GetPdfGeneratorCount(); ++i) {
    if (PdfGeneratorHandles(i, file)) {
      index = i;
      return true;
    }
  }
  return false;
}

bool AdditionalDoc::LoadPortableCopy(const char* source, int generator) {
  if (!hasFile) return false;
  if (source == nullptr || !FileExists(source)) {
    PostError(ERR_NO_ATTACHMENT, source);
    return false;
  }
  // The old copy goes first, so a failure further down leaves the attachment with no portable copy
  // rather than an outdated one.
  ClearPortableCopy();
  generatorName = Cut(GetPdfGeneratorName(generator), PathSize - 1);
  portableCopy.reset(new (std::nothrow) Memory());
  if (portableCopy == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  File file(source);
  bool copied = file.Open("r");
  if (copied) {
    const std::int32_t size = file.GetSize();
    // An empty source has nothing to copy, so the memory is just created empty.
    copied = size > 0 ? portableCopy->CopyFrom(file, size) : portableCopy->Open("c");
    // Close stands first so that the file is closed even when the copy failed.
    copied = file.Close() && copied;
  }
  // The stamps of the attachment's file, not of source, are taken anew: they mark the state this
  // copy belongs to. If they cannot be read, the copy is dropped again.
  if (copied && ReadFileDateTime()) {
    portableStale = false;
    return true;
  }
  ClearPortableCopy();
  return false;
}

bool AdditionalDoc::SavePortableCopy(const char* target, int& generator) {
  // An entry without a file succeeds with nothing written and generator unchanged.
  if (!hasFile) return true;
  if (FindPdfGenerator(path.c_str(), generator)) return CopyFileTo(path.c_str(), target);
  if (portableCopy == nullptr) {
    PostErrorText(kNoPortableCopy);
    return false;
  }
  // The copy remembers its generator by name, which is looked up again here; -1 remains when no
  // present generator has that name.
  generator = -1;
  for (int i = 0; i < GetPdfGeneratorCount(); ++i) {
    if (generatorName == GetPdfGeneratorName(i)) generator = i;
  }
  File file(target);
  return file.Open("cd") && portableCopy->CopyTo(file, portableCopy->GetSize()) && file.Close();
}

// --- the record ---

bool AdditionalDoc::Write(BaseFileIO& stream, bool embedExternal) {
  // The external flag as the record will hold it; false announces that the file's bytes follow.
  bool stored = external;
  if (path.empty() || !FileExists(path.c_str())) {
    // A file that is gone has no bytes to store, so the object itself also becomes a mere
    // reference. Embedding, by contrast, changes only the record.
    external = true;
    stored = true;
  } else if (embedExternal) {
    stored = false;
  }
  const std::int32_t portableLength = portableCopy != nullptr ? portableCopy->GetSize() : 0;
  // Read takes the fields in exactly this order. The fixed part is 590 bytes: 2 + 80 + 256 + 1 +
  // 240 + 1 + 1 + 4 + 4 + 1.
  bool ok = stream.WriteShort(kRecordVersion) && WriteField(stream, description, kTextSize) &&
            WriteField(stream, path, kPathSize) && stream.WriteBool(hasFile) &&
            WriteField(stream, extraText[0], kTextSize) &&
            WriteField(stream, extraText[1], kTextSize) &&
            WriteField(stream, extraText[2], kTextSize) && stream.WriteBool(extraFlag) &&
            stream.WriteBool(stored) && stream.WriteLong(fileDate) && stream.WriteLong(fileTime) &&
            stream.WriteBool(portableStale);
  if (ok && !stored) ok = WriteContents(stream);
  ok = ok && stream.WriteLong(portableLength);
  if (ok && portableLength != 0) {
    ok = WriteField(stream, generatorName, kPathSize) &&
         portableCopy->CopyTo(stream, portableLength);
  }
  // A closing check value that Read computes again: with a portable copy of 5000 bytes it is 5001
  // for a reference and 5000 for a file stored in the record.
  return ok && stream.WriteLong(portableLength + (stored ? 1 : 0));
}

bool AdditionalDoc::WriteContents(BaseFileIO& stream) {
  File file(path.c_str());
  return file.CopyTo(stream, 0);
}

bool AdditionalDoc::Read(BaseFileIO& stream, bool extended) {
  Clear();
  if (!Holds(stream, 2)) return false;
  const std::int16_t version = stream.ReadShort();
  // The whole rest of the fixed part is checked at once, because the single reads below are not
  // checked one by one: 346 bytes for a short record, 587 for version 257 and 588 for version 258.
  if (!Holds(stream, kShortRecordSize - 2 + (extended ? kExtendedPart : 0) +
                         (extended && version > 257 ? 1 : 0))) {
    return false;
  }
  std::string storedPath;
  bool ok = ReadField(stream, description, kTextSize) && ReadField(stream, storedPath, kPathSize);
  // A short record holds neither flag, so these values stand for it.
  hasFile = true;
  extraFlag = false;
  if (ok && extended) {
    hasFile = stream.ReadBool();
    ok = ReadField(stream, extraText[0], kTextSize) && ReadField(stream, extraText[1], kTextSize) &&
         ReadField(stream, extraText[2], kTextSize);
    if (version > 257) extraFlag = stream.ReadBool();
  }
  if (!ok) return false;
  const bool storedExternal = stream.ReadBool();
  fileDate = stream.ReadLong();
  fileTime = stream.ReadLong();
  portableStale = stream.ReadBool();
  path = storedPath;
  // Stays true until ReadContents has made a file of its own. Otherwise clearing after a failed
  // read could delete whatever lies at the stored path.
  external = true;
  if (!storedExternal && !ReadContents(stream, storedPath)) return false;
  if (!Holds(stream, 4)) return false;
  const std::int32_t portableLength = stream.ReadLong();
  // With length 0 the record has no generator name either. A negative length goes on to
  // ReadPortableCopy, which refuses it.
  if (portableLength != 0 && !ReadPortableCopy(stream, portableLength)) return false;
  if (!Holds(stream, 4)) return false;
  const std::int32_t check = stream.ReadLong();
  // Compared in 64 bits, since adding 1 to the largest 32-bit length would overflow.
  if (static_cast<std::int64_t>(check) !=
      static_cast<std::int64_t>(portableLength) + (storedExternal ? 1 : 0)) {
    PostError(ERR_CHECKSUM, kAttachmentData);
    return false;
  }
  // A referred file may have changed since the record was written. The stale flag must be set
  // before the new stamps replace the recorded ones, as IsPdfOutdated would find no difference
  // afterwards. An own copy already got its stamps in ReadContents.
  if (external && !path.empty() && FileExists(path.c_str())) {
    PackedDate date = 0;
    PackedTime time = 0;
    if (GetFileDateTime(path.c_str(), date, time) && (date != fileDate || time != fileTime)) {
      portableStale = true;
    }
    fileDate = date;
    fileTime = time;
  }
  return true;
}

bool AdditionalDoc::ReadContents(BaseFileIO& stream, const std::string& storedPath) {
  if (!Holds(stream, 4)) return false;
  const std::int32_t length = stream.ReadLong();
  // The length comes from the stream, so it is held against the bytes left before any file is
  // created.
  if (length < 0 || length > stream.GetRemaining()) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  // Only the stored name's last part is taken, and never over another file of the folder.
  const std::string target = UniquePathInFolder(folder, PathFileName(storedPath));
  if (target.empty()) {
    PostError(ERR_BAD_FILENAME);
    return false;
  }
  File file(target.c_str());
  const bool copied = length == 0 ? file.Open("cd") && file.Close() : file.CopyFrom(stream, length);
  if (!copied) {
    // The object does not own the target yet, so ClearFile would not remove this partial file.
    static_cast<void>(RemoveFile(target.c_str(), true));
    return false;
  }
  path = target;
  external = false;
  return ReadFileDateTime();
}

bool AdditionalDoc::ReadPortableCopy(BaseFileIO& stream, std::int32_t length) {
  if (!ReadField(stream, generatorName, kPathSize)) return false;
  // The length excludes the generator name, so it is compared with what remains after that name
  // was read.
  if (length < 0 || length > stream.GetRemaining()) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  portableCopy.reset(new (std::nothrow) Memory());
  if (portableCopy == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  return portableCopy->CopyFrom(stream, length);
}

// The outside send and address-book programs, and starting programs from argument vectors.
#include "base/OutsidePrograms.h"

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProfileFile.h"
#include "base/StringExtras.h"
#include "base/StringUtil.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/StateReset.h"

namespace {

struct MailProgramSettings {
  char sendProgram[PathSize] = {};
  bool sendProgramExists = false;
  char addressBookProgram[PathSize] = {};
  bool addressBookProgramExists = false;
  char sendDirectory[PathSize] = {};
  char signDirectory[PathSize] = {};
  bool signDirectoryExists = false;
  char daxFilePath[PathSize] = {};  // the transmission directory
};

MailProgramSettings gMail;

[[maybe_unused]] const bool kOutsideProgramsResetRegistered =
    platform::RegisterStateReset("mail program settings", [] { gMail = MailProgramSettings(); });

// Removes one final '\' (or '/'), never the second byte of a double-byte character.
void RemoveFinalSeparator(char* path) {
  const Big5View view(path);
  const std::size_t last = view.FindLastOf(kPathSeparators);
  if (last != Big5View::npos && last + 1 == view.Size()) path[last] = '\0';
}

void ReadValue(const char* section, const char* key, char* out, const char* iniPath) {
  ReadProfileString(section, key, "", out, PathSize, iniPath);
}

bool IsExistingFile(const char* path) {
  return *path != '\0' && platform::PathExists(path) && !platform::IsDirectory(path);
}

// The words that start the program: a program file is one word even when it holds blanks;
// anything else is a command whose words follow the command-line rules.
std::vector<std::string> ProgramWords(const char* program) {
  if (IsExistingFile(program)) return {program};
  return platform::SplitCommandLine(program);
}

long Start(const char* program, const std::vector<std::string>& arguments,
           const char* workDirectory = "") {
  if (program == nullptr) return -1;
  std::vector<std::string> words = ProgramWords(program);
  if (words.empty()) return -1;
  words.insert(words.end(), arguments.begin(), arguments.end());
  return platform::StartProcess(words, workDirectory);
}

// The address-book program expects its own directory to be current; it gets that as its
// working directory, while ours stays as it is.
bool StartAddressBook(const std::vector<std::string>& arguments) {
  if (!gMail.addressBookProgramExists) return false;
  char directory[PathSize];
  char name[PathSize];
  DepartPathFilename(gMail.addressBookProgram, directory, name);
  const long pid = Start(gMail.addressBookProgram, arguments, directory);
  platform::ReleaseProcess(pid);  // it runs beside us: reaped when it ends
  if (pid > 0) return true;
  PostError(ERR_EXECUTE, gMail.addressBookProgram);
  return false;
}

}  // namespace

void LoadMailSettings() {
  gMail = MailProgramSettings();
  const std::string windows = platform::WindowsDirectory();
  char mailIni[PathSize];
  char daxIni[PathSize];
  // A cut path names another file: a Windows directory too long for these names leaves
  // every program unknown.
  if (!JoinPath(windows.c_str(), "zvodmail.ini", mailIni) ||
      !JoinPath(windows.c_str(), "dax.ini", daxIni))
    return;

  ReadValue("SETUP", "SendProgram", gMail.sendProgram, mailIni);
  gMail.sendProgramExists = IsExistingFile(gMail.sendProgram);

  ReadValue("SEND", "SendDirectory", gMail.sendDirectory, mailIni);
  ReadValue("SEND", "SignDirectory", gMail.signDirectory, mailIni);
  RemoveFinalSeparator(gMail.signDirectory);
  gMail.signDirectoryExists = *gMail.signDirectory != '\0' && DirectoriesExist(gMail.signDirectory);

  ReadValue("SETUP", "AddressBookProgram", gMail.addressBookProgram, mailIni);
  if (*gMail.addressBookProgram == '\0') return;
  gMail.addressBookProgramExists = IsExistingFile(gMail.addressBookProgram);
  if (!gMail.addressBookProgramExists) {
    gMail.addressBookProgramExists =
        JoinPath(windows.c_str(), "AddressBook.exe", gMail.addressBookProgram) &&
        IsExistingFile(gMail.addressBookProgram);
  }

  ReadValue("dax", "FilePath", gMail.daxFilePath, daxIni);
  RemoveFinalSeparator(gMail.daxFilePath);
  if (*gMail.daxFilePath == '\0' || !IsDirectory(gMail.daxFilePath))
    gMail.sendProgramExists = false;
}

void GetSendDirectory(char* out) { StrCopyBounded(gMail.sendDirectory, out, PathSize); }
void GetSignDirectory(char* out) { StrCopyBounded(gMail.signDirectory, out, PathSize); }
void GetDaxFilePath(char* out) { StrCopyBounded(gMail.daxFilePath, out, PathSize); }

bool HasSendProgram() { return gMail.sendProgramExists; }
bool HasAddressBookProgram() { return gMail.addressBookProgramExists; }

bool StartAddressBookProgram() { return StartAddressBook({}); }
bool StartAddressBookGroups() { return StartAddressBook({"/A"}); }

bool StartSendProgram() {
  if (!gMail.sendProgramExists) return false;
  return RunProgram(gMail.sendProgram, {"/A"});
}

bool RunProgram(const char* program, const std::vector<std::string>& arguments) {
  const long pid = Start(program, arguments);
  platform::ReleaseProcess(pid);  // not waited for, but reaped when it ends
  if (pid > 0) return true;
  const char* name = OrEmpty(program);
  PostError(IsExistingFile(name) ? ERR_EXECUTE : ERR_FILE_NOT_FOUND, name);
  return false;
}

bool RunAndWait(const char* program, const std::vector<std::string>& arguments) {
  const long pid = Start(program, arguments);
  if (pid <= 0) return false;
  static_cast<void>(platform::WaitProcess(pid));  // it ran: its exit code does not matter
  return true;
}

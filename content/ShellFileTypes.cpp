// Shell file types over the registry file, win.ini and the desktop.
#include "content/ShellFileTypes.h"

#include <cstring>
#include <string_view>

#include "base/Big5View.h"
#include "base/PathName.h"
#include "base/ProfileFile.h"
#include "content/RegistryFile.h"
#include "platform/Big5.h"
#include "platform/DesktopFileTypes.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace {

// The size of a command buffer, terminator included. CopyOut is not told the room it has, so
// callers of GetRegisteredCommands and GetShellCommands must pass buffers of at least this size.
constexpr int kCommandSize = 256;
constexpr std::string_view kPlaceholder = "%s";
constexpr const char* kQuotedFile = "\"%1\"";

std::string WinIniPath() { return platform::WindowsDirectory() + "/win.ini"; }

void CopyOut(const std::string& text, char* out) {
  // The limit of one less leaves room for the terminator. The cut is made by Big5 rules, as a
  // plain byte cut could split a double-byte character.
  const std::size_t length = platform::Big5CutLength(text, kCommandSize - 1);
  std::memcpy(out, text.data(), length);
  out[length] = '\0';
}

// The program and the format, the format's first "%s" taken by the quoted file (a literal
// replacement: the rest of the format stays as it is).
std::string ShellCommand(const std::string& program, const char* format) {
  // A null format stands for the quoted file alone. "/p %s" becomes /p "%1", while a format
  // without "%s" is used as it is and names no file.
  std::string tail = format != nullptr ? format : kQuotedFile;
  const std::size_t at = format != nullptr ? tail.find(kPlaceholder) : std::string::npos;
  if (at != std::string::npos) tail.replace(at, kPlaceholder.size(), kQuotedFile);
  return program + " " + tail;
}

// "%1" (the character after the first '%') becomes "%s"; a command without '%' gets " %s".
std::string WithPlaceholder(std::string command) {
  // Only the first '%' is treated: edit "%1" becomes edit "%s", edit becomes edit %s, and a '%' at
  // the very end just gains its 's'. An empty command stays empty.
  const std::size_t percent = command.find('%');
  if (percent == std::string::npos) {
    if (!command.empty()) command += " %s";
  } else if (percent + 1 == command.size()) {
    command += 's';
  } else {
    command[percent + 1] = 's';
  }
  return command;
}

// The win.ini entry "program ^.ext" with "^" up to the next blank replaced by "%s". A
// second byte of a Chinese character in the program's path may read as '^': it is no caret.
bool ProfileCommand(const char* extension, std::string& command) {
  char entry[kCommandSize] = "";
  ReadProfileString("Extensions", extension, "", entry, kCommandSize, WinIniPath().c_str());
  // An empty entry and a missing one look the same here; command is left alone for both.
  if (entry[0] == '\0') return false;
  command = entry;
  const Big5View text(command);
  const std::size_t caret = text.FindFirstOf("^");
  if (caret != std::string::npos) {
    const std::size_t blank = text.FindFirstOf(" ", caret);
    // Both positions are found before this change, and the view is not used after it. "edit ^.txt
    // /r" becomes "edit %s /r".
    command.replace(caret, (blank == std::string::npos ? command.size() : blank) - caret,
                    kPlaceholder);
  }
  return true;
}

}  // namespace

void RegisterFile(const char* extension, const char* program, const char* description,
                  const char* openFormat, const char* printFormat) {
  const std::string ext = extension != nullptr ? extension : "";
  const std::string path = program != nullptr ? program : "";
  // The program is one word of every command that names it, wherever the suite lies.
  const std::string word = JoinCommandWords({path});
  // The results of this and the following steps are dropped, so one store that cannot be written
  // does not keep the others from being tried.
  static_cast<void>(WriteProfileString("Extensions", ext.c_str(), (word + " ^." + ext).c_str(),
                                       WinIniPath().c_str()));
  RegisterFileClass(extension, word.c_str(), description, openFormat, printFormat);
  const std::string name = description != nullptr ? description : ext + "file";
  // The desktop takes the unquoted path and a list of arguments, so the format is split into words
  // here instead of being joined to the program.
  const std::vector<std::string> openArgs =
      openFormat != nullptr ? platform::SplitCommandLine(openFormat) : std::vector<std::string>{};
  static_cast<void>(platform::RegisterDesktopFileType(ext, path, name, openArgs));
}

void RegisterProgramFileTypes(const char* programName,
                              std::initializer_list<ProgramFileType> types) {
  const std::string program = JoinedPath(platform::ProgramDirectory(), programName);
  for (const ProgramFileType& type : types)
    RegisterFile(type.extension, program.c_str(), type.description, type.openFormat,
                 type.printFormat);
}

void RegisterFileClass(const char* extension, const char* program, const char* description,
                       const char* openFormat, const char* printFormat) {
  const std::string ext = extension != nullptr ? extension : "";
  const std::string path = program != nullptr ? program : "";
  const std::string type = ext + "file";
  // The type name, such as "txtfile", ties the keys together: ".txt" holds it as its default
  // value, and the icon and commands lie below it. GetRegisteredCommands follows the same route,
  // so both must change together.
  static_cast<void>(RegistrySetValue(kClassesRoot, (type + "\\DefaultIcon").c_str(), nullptr,
                                     (path + ",1").c_str()));
  static_cast<void>(RegistrySetValue(kClassesRoot, (type + "\\shell\\open\\command").c_str(),
                                     nullptr, ShellCommand(path, openFormat).c_str()));
  static_cast<void>(RegistrySetValue(kClassesRoot, (type + "\\shell\\print\\command").c_str(),
                                     nullptr, ShellCommand(path, printFormat).c_str()));
  static_cast<void>(RegistrySetValue(kClassesRoot, ("." + ext).c_str(), nullptr, type.c_str()));
  const std::string name = description != nullptr ? description : type;
  static_cast<void>(RegistrySetValue(kClassesRoot, type.c_str(), nullptr, name.c_str()));
}

void UnregisterFile(const char* extension) {
  UnregisterFileClass(extension);
  platform::UnregisterDesktopFileType(extension != nullptr ? extension : "");
}

void UnregisterFileClass(const char* extension) {
  const std::string ext = extension != nullptr ? extension : "";
  const std::string type = ext + "file";
  // RegistryDeleteKey takes subkeys too, so "shell" covers the open and print commands.
  for (const std::string& key : {type + "\\DefaultIcon", type + "\\shell", type, "." + ext}) {
    static_cast<void>(RegistryDeleteKey(kClassesRoot, key.c_str()));
  }
}

bool GetRegisteredCommands(const char* dotExtension, char* open, char* print) {
  std::string type;
  std::string command;
  // dotExtension includes its dot, as it is the key's own name. The output buffers are written
  // only when true is returned.
  if (!RegistryQueryValue(kClassesRoot, dotExtension, nullptr, type) || type.empty()) return false;
  if (!RegistryQueryValue(kClassesRoot, (type + "\\shell\\open\\command").c_str(), nullptr,
                          command)) {
    return false;
  }
  const std::string openCommand = WithPlaceholder(command);
  // Printing falls back to the open command when the type has no print command of its own.
  std::string printCommand = openCommand;
  if (RegistryQueryValue(kClassesRoot, (type + "\\shell\\print\\command").c_str(), nullptr,
                         command)) {
    printCommand = WithPlaceholder(command);
  }
  CopyOut(openCommand, open);
  CopyOut(printCommand, print);
  return true;
}

bool GetShellCommands(const char* extension, char* open, char* print) {
  const std::string ext = extension != nullptr ? extension : "";
  // The registry is asked first, then win.ini, then the desktop. The last two know a single
  // command, which serves for both opening and printing.
  if (GetRegisteredCommands(("." + ext).c_str(), open, print)) return true;
  std::string command;
  std::vector<std::string> words;
  if (!ProfileCommand(ext.c_str(), command)) {
    if (!platform::DesktopOpenCommand(ext, words)) return false;
    // Joined with quoting, so that ExpandShellCommand can split the line into the same words
    // again.
    command = JoinCommandWords(words);
  }
  CopyOut(command, open);
  CopyOut(command, print);
  return true;
}

bool ReadRegistryValue(const char* root, const char* subkey, const char* valueName, char* buffer,
                       int& size) {
  std::string value;
  if (!RegistryQueryValue(root, subkey, valueName, value)) return false;
  const int needed = static_cast<int>(value.size()) + 1;
  const bool fits = buffer != nullptr && needed <= size;
  if (fits) std::memcpy(buffer, value.c_str(), value.size() + 1);
  // Set to the needed size, terminator included, even when nothing was copied: "abc" gives 4. A
  // caller can pass a null buffer to learn the size and then call again. If the value is missing,
  // size keeps what it had, which tells the two false results apart.
  size = needed;
  return fits;
}

std::vector<std::string> ExpandShellCommand(const char* command, const char* path) {
  const std::string file = path != nullptr ? path : "";
  // Split before the path goes in, so a path with blanks stays one word: edit "%s" /p with "my
  // file.txt" gives three words.
  std::vector<std::string> words = platform::SplitCommandLine(command != nullptr ? command : "");
  bool placed = false;
  for (std::string& word : words) {
    // Replaced left to right, never looking into the path just put in.
    for (std::size_t at = word.find(kPlaceholder); at != std::string::npos;
         at = word.find(kPlaceholder, at + file.size())) {
      word.replace(at, kPlaceholder.size(), file);
      placed = true;
    }
  }
  // A command without a placeholder gets the file as its last word.
  if (!placed) words.push_back(file);
  return words;
}

std::string JoinCommandWords(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    // A plain byte search is enough, since second bytes of Big5 characters start at 0x40, above
    // blank, tab and quote. An empty word is quoted, or it would vanish from the line. Backslashes
    // alone need no quoting.
    if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) {
      line += word;
      continue;
    }
    line += '"';
    // Length of the run of backslashes just before the current character; they have already been
    // copied to the line.
    std::size_t backslashes = 0;
    const Big5View text(word);
    for (const Big5Char c : text) {
      // A double-byte character goes whole: its second byte may be 0x5C, which
      // SplitCommandLine never takes for a backslash.
      const char single = c.IsDoubleByte() ? '\0' : word[c.offset];
      if (single == '\\') {
        ++backslashes;
      } else {
        // Backslashes before a quote are doubled, and the quote escaped.
        if (single == '"') line.append(backslashes + 1, '\\');
        // Any other character ends the run, whose backslashes then stay single.
        backslashes = 0;
      }
      line.append(word, c.offset, c.length);
    }
    line.append(backslashes, '\\');
    line += '"';
  }
  return line;
}

// Reading the document program's command line.
#include "shell/StartSwitches.h"

#include <string_view>

#include "base/StringExtras.h"
#include "shell/DocFileType.h"

namespace {

// Equal but for the case of ASCII letters: the switches and option names are ASCII.
bool SameWithoutCase(std::string_view a, std::string_view b) {
  // Equal lengths also let the loop index b by a's positions.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

bool StartsWithoutCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameWithoutCase(text.substr(0, prefix.size()), prefix);
}

class Arguments {
 public:
  Arguments(int count, const char* const* values) : argc(count), argv(values) {}
  // `atLeast` counts the program name and the switch too, so 3 asks for one argument after the
  // switch.
  bool Is(const char* name, int atLeast) const {
    return argc >= atLeast && argc > 1 && SameWithoutCase(OrEmpty(argv[1]), name);
  }
  std::string At(int i) const { return i < argc ? OrEmpty(argv[i]) : ""; }
  int Count() const { return argc; }

 private:
  int argc;
  const char* const* argv;
};

StartSwitches OpenWithE(const Arguments& args) {
  StartSwitches start;
  const std::string type = args.At(2);
  // A missing or out-of-range digit returns the defaults, whose action is kBadSwitch. "/E 2 a.txt"
  // passes and gives format 2.
  if (type[0] < '0' || type[0] > '3') return start;
  start.action = StartAction::kOpenFile;
  start.format = type[0] - '0';
  start.path = args.At(3);
  start.paperList = args.At(4);
  start.wantedMode = 0;
  return start;
}

StartSwitches OpenWithEd(const Arguments& args) {
  StartSwitches start;
  start.action = StartAction::kOpenFile;
  start.path = args.At(2);
  start.wantedMode = 5;
  // An unknown ending leaves clearPaperList false and opens the file as DOC_FILE_QEL.
  if (DocumentFormatOfPath(start.path, start.format))
    start.clearPaperList = start.format != DOC_FILE_FORM;
  else
    start.format = DOC_FILE_QEL;
  return start;
}

// `restFrom` is an argv index: 3 after a switch with a path, 2 after "/IC" or "/IS", which take
// none.
StartSwitches Install(StartAction action, std::string path, int restFrom) {
  StartSwitches start;
  start.action = action;
  start.path = std::move(path);
  start.restFrom = restFrom;
  return start;
}

StartSwitches ByTable(const Arguments& args) {
  if (args.Is("/E", 4) && args.At(2).size() == 1) return OpenWithE(args);
  if (args.Is("/ED", 3)) return OpenWithEd(args);
  if (args.Is("/F", 3)) return Install(StartAction::kBatchRequest, args.At(2), 3);
  if (args.Is("/C", 3)) return Install(StartAction::kInstallWorkstation, args.At(2), 3);
  if (args.Is("/IC", 2)) return Install(StartAction::kInstallWorkstation, "", 2);
  if (args.Is("/I", 3)) return Install(StartAction::kInstallSystem, args.At(2), 3);
  if (args.Is("/IS", 2)) return Install(StartAction::kInstallSystem, "", 2);
  StartSwitches start;
  // The length test keeps a bare "/F" or "/I", which lacks its argument, at kBadSwitch instead of
  // reading it as a path.
  if (args.Count() == 2 && args.At(1).size() > 2) {
    start.path = args.At(1);
    const bool document = DocumentFormatOfPath(start.path, start.format);
    start.action = document ? StartAction::kOpenDocument : StartAction::kEndQuietly;
    start.clearPaperList = document && start.format != DOC_FILE_FORM;
  }
  return start;
}

}  // namespace

StartSwitches ParseStartSwitches(int argc, const char* const* argv) {
  const Arguments args(argc, argv);
  StartSwitches start;
  if (argc <= 1) {
    start.action = StartAction::kSignIn;
  } else {
    start = ByTable(args);
  }
  // Set last, since ByTable's result replaces the whole record. "/IS /qrn=p" has argc 3 and skips
  // the server checks; "/IS" alone has argc 2 and keeps them, as "/IC" does with or without
  // options.
  start.checksServer = !(argc >= 3 && (args.Is("/I", 3) || args.Is("/C", 3) || args.Is("/IS", 3)));
  return start;
}

bool DocumentFormatOfPath(const std::string& path, int& format) {
  // The size test stops the unsigned subtraction from wrapping: a path under four bytes is
  // compared whole. For "ab.qel" the ending starts at 6 - 4 = 2.
  const std::string_view ending =
      std::string_view(path).substr(path.size() < 4 ? 0 : path.size() - 4);
  if (SameWithoutCase(ending, ".qel")) {
    format = DOC_FILE_QEL;
  } else if (SameWithoutCase(ending, ".nod")) {
    format = DOC_FILE_TEMPLATE;
  } else if (SameWithoutCase(ending, ".qrn")) {
    format = DOC_FILE_FORM;
  } else {
    // `format` is left untouched here, so callers keep the value they had.
    return false;
  }
  return true;
}

bool ReadInstallDirectories(int argc, const char* const* argv, int from,
                            std::string& paperDirectory, std::string& dictionaryDirectory) {
  // Other arguments are skipped, a repeated option overwrites the earlier one, and an empty value
  // still counts as given. On false, one of the two directories may already have been filled in.
  bool paper = false, dictionary = false;
  for (int i = from; i < argc; ++i) {
    const std::string_view argument = OrEmpty(argv[i]);
    if (StartsWithoutCase(argument, "/qrn=")) {
      paperDirectory = argument.substr(5);
      paper = true;
    } else if (StartsWithoutCase(argument, "/dic=")) {
      dictionaryDirectory = argument.substr(5);
      dictionary = true;
    }
  }
  return paper && dictionary;
}

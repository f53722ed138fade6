// The command line of the document program: which start it asks for. Only the switch itself
// is read without regard to case; paths and values stay as written, since file names are
// case-sensitive here.
#pragma once

#include <string>

enum class StartAction {
  kSignIn,              ///< no arguments: the sign-in, then the frame
  kOpenFile,            ///< "/E <digit> <path> [<paper list>]" and "/ED <path>": sign in, open
  kOpenDocument,        ///< one argument naming a .qel, .nod or .qrn file: sign in, open it
  kBatchRequest,        ///< "/F <parameter file> [<key>=<value> ...]"
  kInstallWorkstation,  ///< "/C <server path> [...]" and "/IC [...]"
  kInstallSystem,       ///< "/I <path> [...]" and "/IS [...]"
  kEndQuietly,          ///< one argument naming a file of another kind: end, no message
  kBadSwitch,           ///< anything else: "不正確之呼叫參數"
};

struct StartSwitches {
  StartAction action = StartAction::kBadSwitch;
  /// The file (kOpenFile, kOpenDocument), the parameter file (kBatchRequest) or the
  /// directory to install from or into (the install switches; empty for "/IC" and "/IS",
  /// which use the program's directory).
  std::string path;
  /// The DocFileType of the file to open.
  int format = 0;
  /// The mode the file is to open in when the sign-in allows it: 0 for "/E", 5 for "/ED".
  int wantedMode = 0;
  /// The paper-list file given to "/E" (empty when none).
  std::string paperList;
  /// "/ED" of a document or template: the paper list of the run is to be emptied.
  bool clearPaperList = false;
  /// The first argument after the switch's own: the request items of "/F", the directory
  /// options of the install switches.
  int restFrom = 0;
  /// The start honours the server lock and the server's newer version: every start but
  /// "/I", "/C" and "/IS" followed by at least one argument.
  bool checksServer = true;
};

/// Reads the arguments (argv[0] the program) by the switch table: "/E", "/ED", "/F", "/C",
/// "/IC", "/I", "/IS" in this order, then a lone document path; a switch with too few
/// arguments falls through to the next test.
StartSwitches ParseStartSwitches(int argc, const char* const* argv);

/// The DocFileType a path's ending names: ".qel" 0, ".nod" 10, ".qrn" 100 (ASCII case aside).
/// False for any other ending.
bool DocumentFormatOfPath(const std::string& path, int& format);

/// The paper and dictionary directories given to an install switch as "/qrn=<directory>" and
/// "/dic=<directory>" (the option's name without regard to case, the directory as written),
/// from argv[from] on. True when both were given.
bool ReadInstallDirectories(int argc, const char* const* argv, int from,
                            std::string& paperDirectory, std::string& dictionaryDirectory);

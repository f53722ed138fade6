// The preview program's request: the command line's cases and the items of a parameter file
// (IN_FILE, EXECUTE, ...), read into the run's record. The view mode lives in the run's
// UserRights, the request flag in OutsideCaller, the table directory in UserTableDirectory.
#pragma once

#include <cstdint>
#include <string>

namespace qelview {

/// What the command line asks for.
enum class StartCase {
  kEmptyFrame,     ///< no argument, or a file of another kind: the frame alone
  kOpenFile,       ///< one document or form file, opened as a request
  kParameterFile,  ///< "/F" and a parameter file, with key=value arguments after it
  kBadArguments,   ///< anything else: "不正確之呼叫參數" and the frame alone
};

struct CommandLine {
  StartCase start = StartCase::kEmptyFrame;
  std::string file;  ///< the file argument, or the parameter file
  int format = 0;    ///< the file argument's input format
  int restFrom = 0;  ///< the first argument after the parameter file
};

/// The message of a command line that fits no case.
inline constexpr char kBadArgumentsText[] = "不正確之呼叫參數";
/// The message of a request without an input file.
inline constexpr char kNoInputFileText[] = "未指明輸入檔名";

/// Sorts the command line (argument 0 the program) into its case. "/F" is recognised by
/// its first two characters in either case; a file argument by its ending: ".qel" a document
/// (format 0), ".qrn" a form (100), ".ofm" an exchange file (2); a name without an ending is
/// a document too, opened with ".qel" added.
CommandLine ReadCommandLine(int argc, const char* const* argv);

/// The view mode of an EXECUTE value: 1 → 3, 2 → 0, 3 → 4, 4 → 5, 5 → 6, 6 → 8, 8 → 9, any
/// other → 2 (show).
std::int32_t ViewModeOfExecute(std::int32_t execute);

/// Sets the run's record to the preview's defaults before a request is read: page type -1,
/// date type -1, one copy, the SGML text flag on.
void ResetViewRequest();

/// Whether a view mode runs with nobody at the screen: 5 prints without the dialog and 6
/// loads, and both close.
bool IsUnattendedViewMode(int viewMode);

/// Reads the request from the arguments, then the parameter file's lines (a line wins over
/// an argument) into the run's record, the view mode included. The table directory becomes
/// the system path. Returns why the request is refused, shown by nobody yet: an item cut to
/// the longest argument or line (its value would name another file), no input file named
/// ("未指明輸入檔名"; a form request of format 110 needs none), or a USE_PAPER file that
/// cannot be read. Empty when accepted: the run is then marked as a request.
std::string ReadViewRequestItems(const char* parameterFile, int argc, const char* const* argv);

/// ReadViewRequestItems with its refusal shown; true when the request was accepted.
bool ReadViewRequest(const char* parameterFile, int argc, const char* const* argv);

}  // namespace qelview

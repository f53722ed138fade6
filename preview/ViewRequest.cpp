// The preview program's command line and request keys.
#include "preview/ViewRequest.h"

#include <cctype>
#include <cstring>

#include "base/Error.h"
#include "base/PathName.h"
#include "editor/ui/ContentEditView.h"
#include "shell/LoadHyphenationTable.h"
#include "shell/RequestItemFaults.h"
#include "shell/RequestItems.h"
#include "shell/RunContext.h"
#include "shell/StaticInfo.h"
#include "shell/UsePaperFault.h"
#include "text/NotesNames.h"

namespace qelview {
namespace {

// Where a key's text goes, and its width (terminator included).
struct ViewTextKey {
  const char* key;
  // A pointer to member, so one loop can store into whichever field of the record the row names.
  std::string StaticInfo::*field;
  int width;
};

const ViewTextKey kViewTextKeys[] = {
    {"IN_FILE", &StaticInfo::InFile, StaticInfo::kPathWidth},
    {"USE_PAPER", &StaticInfo::UsePaper, StaticInfo::kPathWidth},
    {"QEL_NAME", &StaticInfo::QelName, StaticInfo::kPathWidth},
    {"DOC_SNO", &StaticInfo::DocSno, StaticInfo::kPathWidth},
    {"DOC_NAME", &StaticInfo::DocName, StaticInfo::kNameWidth},
    {"INI_DATA", &StaticInfo::IniData, StaticInfo::kPathWidth},
    {"START_BAR", &StaticInfo::StartBar, StaticInfo::kNameWidth},
    {"END_BAR", &StaticInfo::EndBar, StaticInfo::kNameWidth},
    {"PRINT_FILENAME", &StaticInfo::PrintFileName, StaticInfo::kPathWidth},
};

struct ViewNumberKey {
  const char* key;
  std::int32_t StaticInfo::*field;
};

const ViewNumberKey kViewNumberKeys[] = {
    {"IN_FORMAT", &StaticInfo::InFormat},
    {"COPY_NO", &StaticInfo::CopyNo},
    {"PAGE_TYPE", &StaticInfo::PageType},
    {"DATE_TYPE", &StaticInfo::DateType},
};

// The form format that opens an empty form view without a file.
constexpr std::int32_t kEmptyFormFormat = 110;

// The request's items as the run's record takes them; EXECUTE into `execute`.
void ApplyViewItem(const std::string& key, const std::string& value, std::int32_t& execute) {
  // A key found in a table returns at once, so the chain at the end sees only the remaining keys;
  // a key that matches nowhere is ignored without a message.
  StaticInfo& info = CurrentRun().info;
  for (const ViewTextKey& entry : kViewTextKeys) {
    if (key == entry.key) {
      StoreBounded(info.*entry.field, value.c_str(), entry.width);
      return;
    }
  }
  for (const ViewNumberKey& entry : kViewNumberKeys) {
    if (key == entry.key) {
      info.*entry.field = RequestNumber(value);
      return;
    }
  }
  if (key == "EXECUTE") {
    // Held back from the record because it must first be translated into a view mode; when EXECUTE
    // comes twice, the later value stays.
    execute = RequestNumber(value);
  } else if (key == "SGML_TEXT") {
    info.SgmlText = RequestNumber(value) != 0;
  } else if (key == "PRELOAD") {
    info.Preload = RequestNumber(value) != 0;
  } else if (key == "NOTES_DIVIDER") {
    // An empty value passes 0, the string's terminator, and the cast keeps a byte above 127 from
    // turning negative.
    SetNotesSeparator(static_cast<unsigned char>(value.c_str()[0]));
  }
}

std::string LowerAscii(std::string text) {
  // std::tolower is undefined for negative values, which the bytes of Chinese text can be where
  // char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The input format of a file argument by its ending; -1 for any other file. A name without
// an ending is a document, whose ending the opener adds as zvqel32's does.
int FormatOfFile(const std::string& file) {
  if (WithDefaultExtension(file, "qel") != file) return 0;
  const std::string lower = LowerAscii(file);
  // A name of one or two characters is taken whole: size() - 3 would wrap round to a huge offset
  // and substr would throw.
  const std::string ending = lower.size() >= 3 ? lower.substr(lower.size() - 3) : lower;
  if (ending == "qel") return 0;
  if (ending == "qrn") return 100;
  if (ending == "ofm") return 2;
  return -1;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  if (argc < 2) return line;
  const std::string first = argv[1];
  const bool switchF = first.size() >= 2 && first[0] == '/' && (first[1] == 'F' || first[1] == 'f');
  if (switchF && argc >= 3) {
    line.start = StartCase::kParameterFile;
    line.file = argv[2];
    // Arguments 0 to 2 are the program, the switch and the parameter file, so the key=value items
    // start at 3.
    line.restFrom = 3;
    return line;
  }
  // A lone "/F" has exactly two characters, so it fails this test and ends as kBadArguments
  // instead of being opened as a file.
  if (argc == 2 && first.size() > 2) {
    line.file = first.substr(0, StaticInfo::kPathWidth - 1);
    line.format = FormatOfFile(line.file);
    line.start = line.format < 0 ? StartCase::kEmptyFrame : StartCase::kOpenFile;
    // The -1 has done its work in choosing the start case; the caller gets format 0 with the empty
    // frame.
    if (line.format < 0) line.format = 0;
    return line;
  }
  line.start = StartCase::kBadArguments;
  return line;
}

// EXECUTE=4 becomes 5 and EXECUTE=5 becomes 6, the two modes IsUnattendedViewMode accepts; 7 has
// no case and shows, like 0.
std::int32_t ViewModeOfExecute(std::int32_t execute) {
  switch (execute) {
    case 1:
      return 3;
    case 2:
      return 0;
    case 3:
      return 4;
    case 4:
      return 5;
    case 5:
      return 6;
    case 6:
      return 8;
    case 8:
      return 9;
    default:
      return 2;
  }
}

void ResetViewRequest() {
  // Has to run before the items are read, since a key the request leaves out does not touch its
  // field.
  StaticInfo& info = CurrentRun().info;
  info.CopyNo = 1;
  info.InFormat = 0;
  info.PageType = -1;
  info.DateType = -1;
  info.SgmlText = true;
  info.Preload = false;
}

bool IsUnattendedViewMode(int viewMode) {
  return viewMode == ContentEditView::kModePrintClose2 || viewMode == ContentEditView::kModeClose;
}

std::string ReadViewRequestItems(const char* parameterFile, int argc, const char* const* argv) {
  RunContext& run = CurrentRun();
  run.UserTableDirectory = run.info.SystemPath;
  // Without an EXECUTE item this stays 0, which ViewModeOfExecute turns into 2, show.
  std::int32_t execute = 0;
  RequestItemFaults faults(kViewerRequestWidths);
  run.info.ParameterFile = ReadRequestItems(
      parameterFile, argc, argv, kViewerRequestWidths,
      [&execute, &faults](const std::string& key, const std::string& value, RequestItemSource) {
        // A key that arrives whole clears the fault of an earlier cut one: an IN_FILE argument cut
        // short is forgiven when the parameter file gives the full name.
        faults.Forget(key);
        ApplyViewItem(key, value, execute);
      },
      [&faults](const std::string& key, RequestItemSource source) { faults.ItemCut(key, source); });
  // Set before the checks, so the view mode is in the record even when the request is refused.
  run.UserRights = ViewModeOfExecute(execute);
  if (!faults.Empty()) return faults.First();
  if (run.info.InFormat != kEmptyFormFormat && run.info.InFile.empty()) return kNoInputFileText;
  // The document would be shown or printed on papers the caller did not choose.
  if (!run.info.UsePaper.empty()) {
    if (std::string fault = UsePaperFault(run.info.UsePaper); !fault.empty()) return fault;
  }
  // Needs UserRights set above; only view mode 0, which is EXECUTE=2, loads the table.
  if (run.UserRights == 0) LoadHyphenationTable(run.info.SystemPath.c_str());
  // Marked last, so that a refusal leaves the flag as it was; once set,
  // QrnEditView::RunsInBackground answers false and forms print in the foreground.
  run.OutsideCaller = true;
  return {};
}

bool ReadViewRequest(const char* parameterFile, int argc, const char* const* argv) {
  const std::string refusal = ReadViewRequestItems(parameterFile, argc, argv);
  if (refusal.empty()) return true;
  WarningBox(refusal.c_str());
  return false;
}

}  // namespace qelview

// The converter's request keys and its checks.
#include "batchconv/ConvertRequest.h"

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "batchconv/ConverterUsage.h"
#include "batchconv/TextFileEncoding.h"
#include "shell/DocFileType.h"
#include "shell/IsSameFile.h"
#include "shell/MakeFailureListNames.h"
#include "shell/RequestItems.h"
#include "shell/StaticInfo.h"
#include "text/NotesNames.h"

namespace {

// Where a key's text goes, and its width.
struct TextKey {
  // The exact upper-case key; Apply compares it as it stands, with no folding of case.
  const char* key;
  std::string ConvertRequest::*field;
  // Terminator included, so the longest text that passes without a fault is width - 1 bytes.
  int width;
};

// Apply looks here before its own branches. A new plain text key needs only a row here, its field
// in the class and a line in the usage text.
const TextKey kTextKeys[] = {
    {"IN_FILE", &ConvertRequest::InFile, ConvertRequest::kPathWidth},
    {"OUT_FILE", &ConvertRequest::OutFile, ConvertRequest::kPathWidth},
    {"USE_PAPER", &ConvertRequest::UsePaper, ConvertRequest::kPathWidth},
    {"DOC_NAME", &ConvertRequest::DocName, ConvertRequest::kNameWidth},
    {"INI_DATA", &ConvertRequest::IniData, ConvertRequest::kPathWidth},
    {"TXT_XML_TAB", &ConvertRequest::TxtXmlTab, ConvertRequest::kNameWidth},
};

// The input types read as Big5 text.
bool IsTextInput(int format) {
  return format == DOC_FILE_TEXT || format == DOC_FILE_PLAIN_TEXT || format == DOC_FILE_FIELD_TEXT;
}

}  // namespace

void ConvertRequest::Read(const char* parameterFile, int argc, const char* const* argv) {
  // Items reach Apply in the order they are read, which is what lets a later one overwrite an
  // earlier one. Cut items are reported to faults with their source, so Check can refuse the
  // request.
  ParameterFile = ReadRequestItems(
      parameterFile, argc, argv, kViewerRequestWidths,
      [this](const std::string& key, const std::string& value, RequestItemSource) {
        Apply(key, value);
      },
      [this](const std::string& key, RequestItemSource source) { faults.ItemCut(key, source); });
  // A null or empty name means no parameter file was asked for, so there is no warning. The
  // warning itself tells a file that is missing from one that exists but could not be read.
  if (ParameterFile.empty() && parameterFile != nullptr && *parameterFile != '\0') {
    const std::string name = parameterFile;
    WarningBox(
        ((FileExists(parameterFile) ? "無法讀取參數檔：" : "找不到參數檔：") + name).c_str());
  }
}

void ConvertRequest::Apply(const std::string& key, const std::string& value) {
  // The item replaces whatever an earlier one of its key did, its fault too.
  faults.Forget(key);
  for (const TextKey& entry : kTextKeys) {
    if (key == entry.key) {
      // The field receives the cut text, while the check below measures the whole value. An
      // IN_FILE of 256 bytes is stored cut to at most 255 and also leaves a fault, so the
      // shortened path is not used for a conversion.
      StoreBounded(this->*entry.field, value.c_str(), entry.width);
      faults.CheckLength(key, value, entry.width - 1);
      return;
    }
  }
  if (key == "IN_FORMAT" || key == "OUT_FORMAT") {
    const bool in = key == "IN_FORMAT";
    // The format keeps its former value here; the fault, not the number, is what stops the run.
    // The message lists the numbers valid for that direction only.
    if (!IsRequestNumber(value)) {
      faults.Add(key, key + "=" + value + " 不是檔案形態編號，可用的編號：" +
                          ConverterTypeNumbers(in ? FormatKey::kIn : FormatKey::kOut));
      return;
    }
    (in ? InFormat : OutFormat) = RequestNumber(value);
  } else if (key == "SGML_TEXT") {
    SgmlText = RequestNumber(value) != 0;
  } else if (key == "PRELOAD") {
    Preload = RequestNumber(value) != 0;
  } else if (key == "NOTES_DIVIDER") {
    // This takes effect at once in the shared notes settings instead of being kept in the request.
    // Only the first byte counts, and an empty value passes 0.
    SetNotesSeparator(static_cast<unsigned char>(value.c_str()[0]));
  } else if (!key.empty()) {
    // A misspelt key would otherwise leave its default in place without a word.
    WarningBox(("參數 " + key + " 無法辨識，已略過").c_str());
  }
}

bool ConvertRequest::Preloads() const {
  // For a .qel input the preloaded document could be the input itself, so it is left out, as are
  // the types numbered from DOC_FILE_FORM upwards.
  return Preload && InFormat != DOC_FILE_QEL && InFormat < DOC_FILE_FORM;
}

std::string ConvertRequest::PreloadDocument() const {
  std::string document, list;
  // The call also fills in a list name, which is not needed here.
  MakeFailureListNames(InFile.c_str(), document, list);
  return document;
}

std::string ConvertRequest::Check() const {
  // Item faults come first: a path that was cut must not be judged by the checks below, which look
  // at the disk.
  if (!faults.Empty()) return faults.First();
  if (InFile.empty()) return "未指明輸入檔名";
  if (OutFile.empty()) return "未指明輸出檔名";
  // Said before anything is touched: the write would fail on a temporary file's name.
  char folder[PathSize];
  DepartPathFilename(OutFile.c_str(), folder, nullptr);
  if (!IsDirectory(folder)) return std::string("輸出檔的資料夾不存在：") + folder;
  // The old output goes before the conversion starts: it must be none of the files read.
  const std::string inputs[] = {InFile, Preloads() ? PreloadDocument() : std::string(), UsePaper,
                                IniData, OutFormat == DOC_FILE_XML ? TxtXmlTab : std::string()};
  // Files this request will not read stand in the array as empty strings and are skipped. The
  // recipient list, for example, counts only when the output is XML.
  for (const std::string& input : inputs) {
    if (!input.empty() && IsSameFile(input.c_str(), OutFile.c_str())) return kSameFileText;
  }
  return TextFileFault();
}

std::string ConvertRequest::TextFileFault() const {
  // The input is tested only for the types read as Big5 text. The parameter file is included
  // because its values have already been taken as Big5.
  const std::string texts[] = {ParameterFile, IsTextInput(InFormat) ? InFile : std::string(),
                               UsePaper, IniData,
                               OutFormat == DOC_FILE_XML ? TxtXmlTab : std::string()};
  for (const std::string& text : texts) {
    if (!text.empty() && IsUtf8TextFile(text.c_str()))
      return "檔案 " + text +
             " 是 UTF-8 編碼，不是 Big5：請先轉成 Big5（例如 iconv -f UTF-8 -t CP950）";
  }
  return {};
}

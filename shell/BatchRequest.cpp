// The key table of the batch request and its checks.
#include "shell/BatchRequest.h"

#include <cstring>
#include <string_view>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/PasswordDigest.h"
#include "base/PathName.h"
#include "base/StringUtil.h"
#include "render/ImageFormats.h"
#include "shell/DocFileType.h"
#include "shell/IsSameFile.h"
#include "shell/MenuControl.h"
#include "shell/RunContext.h"
#include "shell/UsePaperFault.h"
#include "text/NotesNames.h"

namespace {

// Where a key's value goes: exactly one of the three. A text holds width - 1 bytes (a longer
// one refuses the request); width 0 keeps the whole value (the line's own limit bounds it).
struct KeyEntry {
  const char* key;
  std::string StaticInfo::*text = nullptr;
  int width = 0;
  std::int32_t StaticInfo::*number = nullptr;
  bool StaticInfo::*flag = nullptr;
};

constexpr KeyEntry Text(const char* key, std::string StaticInfo::*field, int width) {
  return {key, field, width, nullptr, nullptr};
}
constexpr KeyEntry Number(const char* key, std::int32_t StaticInfo::*field) {
  return {key, nullptr, 0, field, nullptr};
}
constexpr KeyEntry Flag(const char* key, bool StaticInfo::*field) {
  return {key, nullptr, 0, nullptr, field};
}

constexpr int kPath = StaticInfo::kPathWidth;
constexpr int kName = StaticInfo::kNameWidth;
constexpr int kCode = StaticInfo::kCodeWidth;
// The two paths of the view's close keep 80 bytes.
constexpr int kViewPath = 81;

const KeyEntry kKeys[] = {
    Text("LTD_NAME", &StaticInfo::LtdName, StaticInfo::kLtdNameWidth),
    Text("LTD_ID", &StaticInfo::LtdId, kCode),
    Text("USER_UNIT", &StaticInfo::UserUnit, kName),
    Text("USER_NAME", &StaticInfo::UserName, kName),
    Text("USER_ID", &StaticInfo::UserId, kCode),
    Text("IN_FILE", &StaticInfo::InFile, kPath),
    Text("OUT_FILE", &StaticInfo::OutFile, kPath),
    Number("IN_FORMAT", &StaticInfo::InFormat),
    Number("OUT_FORMAT", &StaticInfo::OutFormat),
    Number("COPY_NO", &StaticInfo::CopyNo),
    Number("PAGE_INDEX", &StaticInfo::PageIndex),
    Number("PAGE_TYPE", &StaticInfo::PageType),
    Number("PRINT_FILE_TYPE", &StaticInfo::PrintFileType),
    Number("PRINT_OUTPUT_TYPE", &StaticInfo::PrintOutputType),
    Text("PRINT_FILENAME", &StaticInfo::PrintFileName, kPath),
    Number("IMAGE_DPI", &StaticInfo::ImageDpi),
    Text("DEF_FRAME", &StaticInfo::DefFrame, kName),
    Text("DEF_FRAMEDATA", &StaticInfo::DefFrameData, kName),
    Text("TXT_XML_TAB", &StaticInfo::TxtXmlTab, kViewPath),
    Text("FILE_LIST", &StaticInfo::FileList, kPath),
    Text("TOP_PAPER_STRING", &StaticInfo::TopPaperString, kViewPath),
    Number("SIGN_IMAGE_NO", &StaticInfo::SignImageNo),
    Text("DOC_NAME", &StaticInfo::DocName, kName),
    Text("USE_PAPER", &StaticInfo::UsePaper, kPath),
    Text("INI_DATA", &StaticInfo::IniData, kPath),
    Number("START_PAGE", &StaticInfo::StartPage),
    Number("END_PAGE", &StaticInfo::EndPage),
    Number("PRINT_DOCNAME", &StaticInfo::PrintDocName),
    Number("PRINT_DOC_SNO", &StaticInfo::PrintDocSno),
    Text("QEL_NAME", &StaticInfo::QelName, 0),
    Text("DOC_SNO", &StaticInfo::DocSno, 0),
    Number("PRINT_PROCESS", &StaticInfo::PrintProcess),
    Flag("PRINT_TABLE", &StaticInfo::PrintTable),
    Flag("SGML_TEXT", &StaticInfo::SgmlText),
    Flag("PRELOAD", &StaticInfo::Preload),
    Text("PRINTER_NAME", &StaticInfo::PrinterName, kViewPath),
    Flag("TRANS_FONTNOTE", &StaticInfo::TransFontNote),
    Flag("BACKGROUND_PRINT", &StaticInfo::BackgroundPrint),
};

constexpr std::string_view kSignImagePrefix = "SIGN_IMAGE";

void Store(StaticInfo& info, const KeyEntry& entry, const std::string& value,
           RequestItemFaults& faults) {
  if (entry.text != nullptr) {
    if (entry.width == 0) {
      info.*entry.text = value;
    } else {
      StoreBounded(info.*entry.text, value.c_str(), entry.width);
      faults.CheckLength(entry.key, value, entry.width - 1);
    }
  } else if (entry.number != nullptr) {
    info.*entry.number = RequestNumber(value);
  } else {
    info.*entry.flag = RequestNumber(value) != 0;
  }
}

// The lower-cased extension of the file name (not of its directory).
std::string LowerExtension(const std::string& path) {
  char name[PathSize];
  char base[PathSize];
  char extension[PathSize];
  DepartPathFilename(path.c_str(), nullptr, name);
  DepartFilenameAppendix(name, base, extension);
  StrLower(extension);
  return extension;
}

}  // namespace

BatchRequest::BatchRequest(RunContext& context) : run(context) {}

BatchRequest::~BatchRequest() { WipePassword(); }

void BatchRequest::Read(const char* parameterFile, int argc, const char* const* argv) {
  run.info.ParameterFile = ReadRequestItems(
      parameterFile, argc, argv, kDocumentRequestWidths,
      [this](const std::string& key, const std::string& value, RequestItemSource source) {
        Apply(key, value, source);
      },
      [this](const std::string& key, RequestItemSource source) { faults.ItemCut(key, source); });
}

void BatchRequest::Apply(const std::string& key, const std::string& value,
                         RequestItemSource source) {
  faults.Forget(key);
  if (ApplySpecial(key, value, source)) return;
  for (const KeyEntry& entry : kKeys) {
    if (key == entry.key) {
      Store(run.info, entry, value, faults);
      return;
    }
  }
  if (key.starts_with(kSignImagePrefix))
    static_cast<void>(run.info.SignImages.Add((key + "=" + value).c_str()));
}

bool BatchRequest::ApplySpecial(const std::string& key, const std::string& value,
                                RequestItemSource source) {
  if (key == "PASSWORD") {
    if (source == RequestItemSource::kArgument) {
      WarningBox("命令列參數 PASSWORD 已略過：密碼只能寫在參數檔中");
      return true;
    }
    WipePassword();
    const Big5View text(value);
    std::memcpy(password, value.data(), text.CutLength(kPasswordLength));
  } else if (key == "EXECUTE") {
    execute = RequestNumber(value);
  } else if (key == "MENU_CONTROL") {
    LoadMenuControlFile(value.c_str());
  } else if (key == "NOTES_DIVIDER") {
    SetNotesSeparator(static_cast<unsigned char>(value.c_str()[0]));
  } else if (key == "AUTO_SAVE") {
    run.AutoSaveRequest = RequestNumber(value) != 0;
  } else if (key == "NO_SAVE") {
    run.NoSaveRequest = RequestNumber(value) != 0;
  } else {
    return false;
  }
  return true;
}

const char* BatchRequest::Check() {
  StaticInfo& info = run.info;
  if (!faults.Empty()) return faults.First().c_str();
  if (info.InFile.empty()) return "未指明輸入檔名";
  if (info.OutFile.empty()) return "未指明輸出檔名";
  if (info.PrintOutputType != 0 && info.PrintFileName.empty()) return "未指定列印輸出檔檔名";
  if (info.PrintOutputType == 1 || info.PrintOutputType == 2) {
    if (const char* refusal = CheckImageOutput()) return refusal;
  }
  if (info.PrintOutputType == 3 &&
      (info.PrintFileType < 0 || info.PrintFileType > kLastPrintFileType))
    return "不正確的文卷或交換檔形態";
  if (execute > 8) return "尚未支援的資料處理方式";
  // A conversion would read the document while its output overwrites it.
  if (execute == kConvert && NamesOneFile()) return "輸入檔與輸出檔不可為同一個檔案";
  // Said before a window opens or a conversion begins: the document would go on without the
  // papers the caller chose.
  if (!info.UsePaper.empty()) {
    usePaperFault = UsePaperFault(info.UsePaper);
    if (!usePaperFault.empty()) return usePaperFault.c_str();
  }
  return nullptr;
}

const char* BatchRequest::CheckImageOutput() {
  StaticInfo& info = run.info;
  if (info.ImageDpi <= 0) info.ImageDpi = 1;
  const std::string extension = LowerExtension(info.PrintFileName);
  for (int i = 0; i < ImageFormatCount(); ++i) {
    if (StrCompare(ImageFormatExtension(i), extension.c_str()) == 0) {
      info.PrintFileType = i;
      return nullptr;
    }
  }
  return "未支援的列印影像檔格式";
}

bool BatchRequest::NamesOneFile() const {
  return IsSameFile(run.info.InFile.c_str(), run.info.OutFile.c_str());
}

int BatchRequest::WindowMode(std::int32_t value) {
  static constexpr int kModes[] = {2, 3, 0, 4, 5, 6, 8, kNoWindow, 9};
  if (value < 0) return 2;
  if (value > 8) return kNoWindow;
  return kModes[value];
}

bool BatchRequest::WantsSignIn() const {
  return !run.info.UserUnit.empty() || !run.info.UserName.empty() || !run.info.UserId.empty();
}

void BatchRequest::WipePassword() { WipeSecret(password, sizeof password); }

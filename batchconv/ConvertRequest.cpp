// The converter's request keys and its checks.
#include "batchconv/ConvertRequest.h"

#include "shell/DocFileType.h"
#include "shell/IsSameFile.h"
#include "shell/MakeFailureListNames.h"
#include "shell/RequestItems.h"
#include "shell/StaticInfo.h"
#include "text/NotesNames.h"

namespace {

// Where a key's text goes, and its width.
struct TextKey {
  const char* key;
  std::string ConvertRequest::*field;
  int width;
};

const TextKey kTextKeys[] = {
    {"IN_FILE", &ConvertRequest::InFile, ConvertRequest::kPathWidth},
    {"OUT_FILE", &ConvertRequest::OutFile, ConvertRequest::kPathWidth},
    {"USE_PAPER", &ConvertRequest::UsePaper, ConvertRequest::kPathWidth},
    {"DOC_NAME", &ConvertRequest::DocName, ConvertRequest::kNameWidth},
    {"INI_DATA", &ConvertRequest::IniData, ConvertRequest::kPathWidth},
    {"TXT_XML_TAB", &ConvertRequest::TxtXmlTab, ConvertRequest::kNameWidth},
};

}  // namespace

void ConvertRequest::Read(const char* parameterFile, int argc, const char* const* argv) {
  ParameterFile = ReadRequestItems(parameterFile, argc, argv, kViewerRequestWidths,
                                   [this](const std::string& key, const std::string& value,
                                          RequestItemSource) { Apply(key, value); });
}

void ConvertRequest::Apply(const std::string& key, const std::string& value) {
  for (const TextKey& entry : kTextKeys) {
    if (key == entry.key) {
      StoreBounded(this->*entry.field, value.c_str(), entry.width);
      return;
    }
  }
  if (key == "IN_FORMAT") {
    InFormat = RequestNumber(value);
  } else if (key == "OUT_FORMAT") {
    OutFormat = RequestNumber(value);
  } else if (key == "SGML_TEXT") {
    SgmlText = RequestNumber(value) != 0;
  } else if (key == "PRELOAD") {
    Preload = RequestNumber(value) != 0;
  } else if (key == "NOTES_DIVIDER") {
    SetNotesSeparator(static_cast<unsigned char>(value.c_str()[0]));
  }
}

bool ConvertRequest::Preloads() const {
  return Preload && InFormat != DOC_FILE_QEL && InFormat < DOC_FILE_FORM;
}

std::string ConvertRequest::PreloadDocument() const {
  std::string document, list;
  MakeFailureListNames(InFile.c_str(), document, list);
  return document;
}

const char* ConvertRequest::Check() const {
  if (InFile.empty()) return "未指明輸入檔名";
  if (OutFile.empty()) return "未指明輸出檔名";
  // The old output goes before the conversion starts: it must be none of the files read.
  const std::string inputs[] = {InFile, Preloads() ? PreloadDocument() : std::string(), UsePaper,
                                IniData, OutFormat == DOC_FILE_XML ? TxtXmlTab : std::string()};
  for (const std::string& input : inputs) {
    if (!input.empty() && IsSameFile(input.c_str(), OutFile.c_str())) return kSameFileText;
  }
  return nullptr;
}

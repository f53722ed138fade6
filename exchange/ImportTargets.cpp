// The fields the exchange readers write into.
#include "exchange/ImportTargets.h"

#include <algorithm>

#include "base/Error.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportRefusal.h"

namespace {

/// Loads the document's papers, which makes a field for each of their cells; false when it
/// has none or they cannot be had (their error is no error of the read: the document then
/// takes its fields as a document without papers does).
bool LoadPaperFields(QELFileData& document) {
  std::string first, continuation, last;
  document.GetPaperNames(first, continuation, last);
  if (first.empty()) return false;
  const bool pending = HasError();
  if (document.LoadPapers(nullptr, "", "")) return true;
  if (!pending) ClearError();
  return false;
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \r\n") == std::string::npos;
}

}  // namespace

ImportTargets::ImportTargets(QELFileData& document)
    : document(document), papers(LoadPaperFields(document)) {}

const char* ImportTargets::Target(const FieldNames& names) {
  for (const char* name : names)
    if (document.FindField(name) != nullptr) return name;
  return papers ? nullptr : names.back();
}

bool ImportTargets::Replace(const FieldNames& names, const std::string& text) {
  return Put(names, text, Write::kReplace);
}

bool ImportTargets::Append(const FieldNames& names, const std::string& text) {
  return Put(names, text, Write::kAppend);
}

bool ImportTargets::Put(const FieldNames& names, const std::string& text, Write write) {
  const char* target = Target(names);
  if (target == nullptr) {
    if (!IsBlank(text)) NoteMissing(names);
    return true;
  }
  return write == Write::kReplace ? document.ReplaceText(target, text.c_str())
                                  : document.SetText(target, text.c_str());
}

void ImportTargets::NoteMissing(const FieldNames& names) {
  const std::string name = names.front();
  if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
}

bool ImportTargets::Finish() {
  if (missing.empty()) return true;
  PostErrorText(
      ("公文用紙中沒有 " + JoinedNames(missing) + " 欄位，交換檔中這些欄位的內容無法讀入").c_str());
  return false;
}

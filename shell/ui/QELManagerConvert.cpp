// 轉檔 and 重置 of the document file manager: the conversion's choices and per-document
// questions asked here, the work done by the windowless conversion and reset.
#include <cstdint>
#include <string>
#include <vector>

#include "base/ReplaceQuestion.h"
#include "base/StringUtil.h"
#include "base/ui/StringInput.h"
#include "dialogs/ui/QELInfo2Selector.h"
#include "shell/ConvertDocuments.h"
#include "shell/FileTransTarget.h"
#include "shell/ResetTemplates.h"
#include "shell/ui/QELManager.h"
#include "shell/ui/SelectFileTransTypeDialog.h"

namespace {

// A typed output name: 80 bytes with its zero.
constexpr int kNameSize = 81;

// One text for each target in the table's own order, so a text's position is also its target's
// position.
std::vector<std::string> TargetTexts() {
  std::vector<std::string> texts;
  for (const FileTransTarget& target : FileTransTargets()) texts.emplace_back(target.text);
  return texts;
}

}  // namespace

void QELManager::Convert() {
  const QELManagerCore::Selection selected = Selected();
  QELManagerCore& core = Core();
  // Templates leave here: they are reset with the user's code and name, and no target or question
  // is prepared for them.
  if (core.GetExtension() == "nod") {
    ResetTemplates(core, selected, core.GetUserCode().c_str(), UserName().c_str());
    return;
  }
  if (!core.CheckSelection(selected)) return;
  TransChoice choice = TransChoice::Read(core);
  if (!RunSelectFileTransType(this, TargetTexts(), choice)) return;
  // Reached only after the choice was confirmed, so a cancelled dialog stores nothing.
  choice.Store();
  ConvertQuestions ask;
  using CatalogueValue = ConvertQuestions::CatalogueValue;
  // The dialog works on local copies of both indexes. They are written back only on confirm, so a
  // false answer leaves docType and nature as they came.
  ask.kind = [this](const std::string& prompt, CatalogueValue& docType, CatalogueValue& nature) {
    std::int32_t type = docType.index;
    std::int32_t natureIndex = nature.index;
    if (!RunQELInfo2Selector(this, &type, &natureIndex, prompt.c_str(), docType.text.c_str(),
                             nature.text.c_str()))
      return false;
    docType.index = type;
    nature.index = natureIndex;
    return true;
  };
  ask.replace = [](const std::string& path) { return AskReplace(path); };
  ask.name = [this](const std::string& prompt, std::string& name) {
    // The name is edited in a buffer of 81 bytes and assigned only on confirm; after a cancel the
    // caller's name is unchanged.
    char buffer[kNameSize];
    StrCopyBounded(name.c_str(), buffer, kNameSize);
    if (!InputString(this, "轉檔檔名：", buffer, kNameSize, prompt.c_str(), "輸入轉檔檔名"))
      return false;
    name = buffer;
    return true;
  };
  ConvertDocuments(core, selected, choice, ask);
}

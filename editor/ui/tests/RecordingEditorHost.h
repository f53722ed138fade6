// A host that remembers what the document view asked of the program around it, and opens
// nothing. Installed for a test's life by EditViewTest.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/ui/EditorHost.h"
#include "users/SignatureSettings.h"

namespace editor_test {

class RecordingEditorHost : public EditorHost {
 public:
  /// A window the view asked to open.
  struct Opened {
    bool table = false;  ///< the form editor rather than a document window
    int type = 0;
    std::string path;
    std::string title;
    int outFormat = 0;
    std::string outFile;
  };

  bool HasApplication() const override { return application; }
  const SignatureSettings* GetSignature() const override { return signature; }
  void SetStatusText(int pane, const char* text) override { statusTexts[pane] = text; }
  void SetFrameMenu(int kind, int menuId) override { frameMenus.push_back(kind * 100000 + menuId); }
  void NoteUserInput() override { ++userInputs; }
  bool GetMenuText(int commandId, std::string& text) const override {
    const auto found = menuTexts.find(commandId);
    if (found == menuTexts.end()) return false;
    text = found->second;
    return true;
  }
  void SetChildCaption(platform::TWindow& /*view*/, const char* caption) override {
    captions.emplace_back(caption);
  }
  void CloseView(platform::TWindow& /*view*/) override { ++closes; }
  std::string GetTableDirectory() const override { return tableDirectory; }
  bool GetToolBoxText(int box, std::string& text) const override {
    const auto found = toolBoxes.find(box);
    if (found == toolBoxes.end()) return false;
    text = found->second;
    return true;
  }
  void SetToolBoxText(int box, const char* text) override {
    const auto found = toolBoxes.find(box);
    if (found == toolBoxes.end()) return;
    found->second = text;
    toolBoxWrites.emplace_back(box, text);
  }
  void OpenDocumentWindow(int type, const char* path, const char* title, int outFormat,
                          const char* outFile) override {
    opened.push_back({false, type, path, title, outFormat, outFile});
  }
  void OpenTableWindow(int type, const char* path, const char* title, int outFormat,
                       const char* outFile) override {
    opened.push_back({true, type, path, title, outFormat, outFile});
  }

  // What the host answers.
  bool application = true;
  const SignatureSettings* signature = nullptr;  ///< the signed-in user's; not owned
  std::map<int, std::string> menuTexts;
  /// The tool bar's boxes by id with their texts; a box not in the map is not there.
  std::map<int, std::string> toolBoxes;

  // What the view asked.
  std::map<int, std::string> statusTexts;  ///< the last text of each pane
  std::vector<int> frameMenus;             ///< kind * 100000 + menu id
  std::vector<std::string> captions;
  int closes = 0;
  std::string tableDirectory;  ///< what GetTableDirectory answers
  int userInputs = 0;          ///< keys typed and mouse messages with a button held
  std::vector<std::pair<int, std::string>> toolBoxWrites;  ///< box id, text written
  std::vector<Opened> opened;
};

}  // namespace editor_test

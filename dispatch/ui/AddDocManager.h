// The attachments of the open document: add files where they lie, name them, delete them,
// open one in its program, take one's file into the document, make its portable copy. Every
// change goes straight into the document's list; only the description being typed waits for
// the next command.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/TDialog.h"

class AdditionalDoc;
class AdditionalDocList;
class ListBox;

class AddDocManager : public platform::TDialog {
 public:
  enum {
    IDD_ADD_DOC_MANAGER = 261,
    IDC_TAKE_IN = 500,
    IDC_PORTABLE = 501,
    IDC_LIST = 502,
    IDC_DESCRIPTION = 503,
    IDC_PATH = 504,
    IDC_ADD = 505,
    IDC_DELETE = 506,
    IDC_EDIT = 507
  };

  AddDocManager(platform::TWindow* parent, AdditionalDocList& list, bool& changed);

  void SetupWindow() override;
  void CmOk() override;

 private:
  /// Takes the typed description into the current attachment. A refused one is warned
  /// about, its line selected again, and false ends the command that asked.
  bool CommitDescription();
  void Fill();
  void Show();
  void SelectLine();
  AdditionalDoc* Current();

  /// The selected line becomes the current attachment; false when a refusal ended it.
  bool Choose();
  void Add();
  void Delete();
  void EditFile();
  void TakeIn();
  void MakePortable();

  AdditionalDocList& list_;
  bool& changed_;
  ListBox* lines_;
  std::int32_t current_ = -1;
  std::string lastDirectory_;
};

/// Runs the dialog on the document's attachments; true when anything was changed, however
/// the dialog was closed. The current directory is left as it is.
bool RunAddDocManager(platform::TWindow* parent, AdditionalDocList& list);

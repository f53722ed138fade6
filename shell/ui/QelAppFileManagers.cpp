// The application's file-manager commands: each opens its manager modally over the signed-in
// user's directories. While a manager is open, the transfer lists of its uploads look their
// recipients up in the address book, else in the user's default dictionary.
#include <functional>

#include "dispatch/AddressBookRecipients.h"
#include "input/OpenDictionFileList.h"
#include "input/ui/DictionManager.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "shell/RunContext.h"
#include "shell/ui/QEL2Manager.h"
#include "shell/ui/QELManager.h"
#include "shell/ui/QRNManager.h"
#include "shell/ui/QelApp.h"
#include "shell/ui/StartLoaders.h"

namespace {

// Ties the manager commands to the frame and opens each manager with directories and user data
// read from CurrentRun(). The document and template managers run inside WithRecipientDirectory,
// which installs a recipient lookup for the length of one call. That lookup lives on the stack, so
// the previous one is put back before it goes out of scope and before the dictionary is released.
// With no dictionary name, the lookup is built with a null dictionary.
void WithRecipientDirectory(const std::function<void()>& run) {
  const StaticInfo& info = CurrentRun().info;
  DictionFile* dictionaries = nullptr;
  if (!info.DictionaryName.empty())
    dictionaries = OpenDictionFile(info.DictionaryDirectory.c_str(), info.DictionaryName.c_str());
  AddressBookRecipients recipients(dictionaries);
  RecipientDirectory* previous = SetRecipientDirectory(&recipients);
  run();
  SetRecipientDirectory(previous);
  static_cast<void>(ReleaseDictionFile(dictionaries, false));
}

}  // namespace

// Does nothing without a frame, so it must run after the frame is made. The handlers call
// CurrentRun() when the command arrives, not here.
void QelApp::FindFileManagerCommands() {
  if (frame_ == nullptr) return;
  platform::TResponseTable& table = frame_->Responses;
  table.AddCommand(kCmDocumentManager,
                   [this] { CmFileManager(CurrentRun().UserDocumentDirectory, "qel"); });
  table.AddCommand(kCmTemplateManager,
                   [this] { CmFileManager(CurrentRun().UserTableDirectory, "nod"); });
  table.AddCommand(kCmFormManager, [this] { CmFormManager(); });
  table.AddCommand(kCmInterpellationManager, [this] { CmInterpellationManager(); });
  table.AddCommand(kCmDictionaryManager, [this] { CmDictionaryManager(); });
}

// Serves documents with "qel" and templates with "nod"; only the directories and the extension
// differ. Capturing by reference is enough because the callback runs before WithRecipientDirectory
// returns.
void QelApp::CmFileManager(const std::string& directories, const char* extension) {
  const StaticInfo& info = CurrentRun().info;
  WithRecipientDirectory([&] {
    RunQELManager(frame_, directories.c_str(), info.BackupDirectory.c_str(),
                  info.TypingRoomDirectory.c_str(), info.SystemPath.c_str(), info.UserDate.c_str(),
                  info.UserName.c_str(), extension);
  });
}

void QelApp::CmFormManager() {
  const StaticInfo& info = CurrentRun().info;
  RunQRNManager(frame_, CurrentRun().UserTableDirectory.c_str(), info.BackupDirectory.c_str(),
                info.TypingRoomDirectory.c_str(), info.UserDate.c_str());
}

void QelApp::CmInterpellationManager() {
  const StaticInfo& info = CurrentRun().info;
  RunQEL2Manager(frame_, CurrentRun().UserDocumentDirectory.c_str(), info.BackupDirectory.c_str(),
                 info.TypingRoomDirectory.c_str(), info.SystemPath.c_str(), info.UserDate.c_str(),
                 info.UserName.c_str());
}

void QelApp::CmDictionaryManager() {
  const StaticInfo& info = CurrentRun().info;
  RunDictionManager(frame_, info.DictionaryDirectory.c_str(),
                    info.DictionaryBackupDirectory.c_str());
  // Runs after the manager has returned, since the dictionaries may have been changed in it.
  LoadDefaultDictionary();
}

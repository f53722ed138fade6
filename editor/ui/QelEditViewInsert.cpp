// Inserting images, graphic files, objects, seals and signatures; the typing-room copy.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/ui/DirectorySelector.h"
#include "content/OleLibrary.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"
#include "platform/MessageBox.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "render/ZVGDI.h"
#include "render/ui/CreateImageFromFile.h"
#include "render/ui/SelectGraphFile.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/OleObject.h"
#include "users/SealUsageLog.h"
#include "users/SignatureSettings.h"

namespace {

constexpr char kInsertCommonSection[] = "COMMON";
constexpr char kInsertAttention[] = "注意";
constexpr int kPrivate = 1;  // the document's attribute bit of a private document

// A directory setting, else the fallback; and the format index setting, else 0.
std::string DirectorySetting(const char* key, const std::string& fallback) {
  char value[PathSize] = {};
  return GetSetting(kInsertCommonSection, key, value, sizeof value) && value[0] != '\0' ? value
                                                                                        : fallback;
}

int IndexSetting(const char* key) {
  std::int32_t value = 0;
  return GetSettingLong(kInsertCommonSection, key, value) ? value : 0;
}

void StoreChoice(const char* pathKey, const char* indexKey, const char* directory, int index) {
  if (!SetSetting(kInsertCommonSection, pathKey, directory) ||
      !SetSettingLong(kInsertCommonSection, indexKey, index)) {
    ClearError();  // the choice only goes unremembered
  }
}

// The warning stands for whatever made the object fail, as its own error would not help.
void ShowOutOfMemory() {
  ClearError();
  PostError(ERR_NO_MEMORY);
  ShowError();
}

}  // namespace

// --- the pending objects into the text ---------------------------------------------------------

QelEditView::PendingResult QelEditView::InsertPendingObject(int code, Object* object, int width,
                                                            int height) {
  BaseWord* word = caretStream->NewWord(code, insertion.colour, insertion.chineseFont,
                                        insertion.size, insertion.scale, insertion.style,
                                        insertion.direction, InsertionAttributes::kNoBackColour,
                                        object, 0, 0, BaseWord::kNoShadeColor);
  if (word == nullptr) return PendingResult::kFailed;  // the object went with it
  word->SetSizeWH(width, height);
  if (!caretStream->InsertWord(caretIndex, word, document.GetFontData())) {
    delete word;  // and its object
    return PendingResult::kFailed;
  }
  RenumberAfterInsert(caretIndex, 1);
  RelayoutAfterTextMove();
  ++caretIndex;
  ShowCaret(true);
  SetMode(kTextEditing);
  return PendingResult::kInserted;
}

QelEditView::PendingResult QelEditView::InsertPendingImage() {
  if (caretStream == nullptr || pendingImage == nullptr) return PendingResult::kPending;
  int width = 0, height = 0;
  pendingImage->GetSize(width, height);
  ImageData* image = std::exchange(pendingImage, nullptr);
  return InsertPendingObject(BaseWord::kImage, image, width, height);
}

QelEditView::PendingResult QelEditView::InsertPendingGraphFile() {
  if (caretStream == nullptr || pendingGraphFile == nullptr) return PendingResult::kPending;
  int width = 0, height = 0;
  pendingGraphFile->GetSize(width, height);
  ZVFile* file = std::exchange(pendingGraphFile, nullptr);
  return InsertPendingObject(BaseWord::kGraphFile, file, width, height);
}

QelEditView::PendingResult QelEditView::InsertPendingOle() {
  if (caretStream == nullptr || pendingOle == nullptr) return PendingResult::kPending;
  int width = 0, height = 0;
  pendingOle->GetExtent(width, height);
  OleObject* object = std::exchange(pendingOle, nullptr);
  return InsertPendingObject(BaseWord::kOle, object, width, height);
}

void QelEditView::DeletePendingObjects() {
  delete pendingImage;
  pendingImage = nullptr;
  delete pendingGraphFile;
  pendingGraphFile = nullptr;
  delete pendingOle;
  pendingOle = nullptr;
  pendingContent.Reset();
}

// --- the commands ------------------------------------------------------------------------------

std::string QelEditView::DocumentDirectory() const {
  if (documentPath.empty()) return {};
  char directory[PathSize] = {}, name[PathSize] = {};
  DepartPathFilename(documentPath.c_str(), directory, name);
  return directory;
}

void QelEditView::CmInsertImage() {
  if (openMode != kModeNormal) return;
  char directory[PathSize] = {};
  std::snprintf(directory, sizeof directory, "%s",
                DirectorySetting("BitmapFilePath", DocumentDirectory()).c_str());
  int format = IndexSetting("BitmapFileIndex");
  std::unique_ptr<ImageData> image = CreateImageFromFile(this, directory, format);
  if (image == nullptr) return;
  StoreChoice("BitmapFilePath", "BitmapFileIndex", directory, format);
  delete pendingImage;
  pendingImage = image.release();
  (void)InsertPendingImage();
}

void QelEditView::CmInsertGraphFile() {
  if (openMode != kModeNormal) return;
  char directory[PathSize] = {};
  std::snprintf(directory, sizeof directory, "%s",
                DirectorySetting("GraphFilePath", DocumentDirectory()).c_str());
  int type = IndexSetting("GraphFileIndex");
  std::unique_ptr<ZVFile> file = SelectGraphFile(this, directory, type);
  if (file == nullptr) return;
  StoreChoice("GraphFilePath", "GraphFileIndex", directory, type);
  delete pendingGraphFile;
  pendingGraphFile = file.release();
  (void)InsertPendingGraphFile();
}

void QelEditView::CmInsertObject() {
  if (openMode != kModeNormal || !IsOleReady()) return;
  OleObject* object = InsertOleObject(this);
  if (object == nullptr) return;
  delete pendingOle;
  pendingOle = object;
  (void)InsertPendingOle();
}

void QelEditView::CmSeal() {
  if (openMode != kModeNormal && openMode != kModeSignImages) return;
  const SignatureSettings* signature = EditorHost::Current().GetSignature();
  if (signature == nullptr || signature->seal == nullptr) return;
  delete pendingImage;
  pendingImage = nullptr;
  auto copy = std::unique_ptr<ImageData>(new (std::nothrow) ImageData);
  if (copy == nullptr || !copy->CopyFrom(*signature->seal)) {
    ShowOutOfMemory();
    return;
  }
  pendingImage = copy.release();
  // A seal whose insertion failed was not used; one left pending is placed by the mouse.
  if (InsertPendingImage() == PendingResult::kFailed) return;
  LogSealUse(document.GetName(), request.userName.c_str());
}

void QelEditView::CmSignature() {
  if (openMode != kModeNormal) return;
  const SignatureSettings* signature = EditorHost::Current().GetSignature();
  if (signature == nullptr || signature->text[0] == '\0') return;
  std::string path;
  if (!RecordSignature(*signature, path)) {
    ShowError();
    return;
  }
  auto file = std::unique_ptr<ZVFile>(new (std::nothrow) ZVFile);
  const bool loaded = file != nullptr && file->Load(path.c_str());
  (void)RemoveFile(path.c_str(), true);
  delete pendingGraphFile;
  pendingGraphFile = nullptr;
  if (!loaded) {
    ShowOutOfMemory();
    return;
  }
  pendingGraphFile = file.release();
  if (InsertPendingGraphFile() == PendingResult::kFailed) return;
  LogSignatureUse(document.GetName(), request.userName.c_str());
}

bool QelEditView::RecordSignature(const SignatureSettings& signature, std::string& path) {
  FrameText text;
  text.SetRect(0, 0, 5000, 5000);
  text.SetDirection(insertion.frameDirection == 5 ? 0 : insertion.frameDirection);
  text.SetPlacement(0);
  text.SetLineAlign(2);
  text.SetFirstIndent(0);
  text.SetStartIndent(0);
  text.SetEndIndent(0);
  text.SetDefaultFormat(signature.chineseFont, signature.englishFont, insertion.size,
                        insertion.scale, insertion.style, insertion.direction, insertion.colour);
  if (!text.InsertText(signature.text, 0, false, text.GetDirection(), 0, 0,
                       BaseWord::kNoShadeColor)) {
    return false;
  }
  char name[UniqueNameSize] = {};
  if (!MakeUniqueName(name)) {
    PostError(ERR_CREATE_FILE, name);
    return false;
  }
  path = JoinedPath(TempDirectoryInUse(), std::string(name) + ".tmp");
  ZVGDI recorder;
  bool recorded = recorder.Create(path.c_str());
  if (recorded) {
    text.Layout(document.GetFontData(), 0);
    text.Draw(recorder, 0, 0, 0, text.GetCount() - 1, false);
    recorded = recorder.Close();
  }
  if (!recorded) (void)RemoveFile(path.c_str(), true);
  return recorded;
}

// --- the typing room ---------------------------------------------------------------------------

void QelEditView::CmSendToTypingRoom() {
  if (documentPath.empty()) return;
  // The file on disk is what is sent: an edited document that could not be saved stops
  // here rather than send its older state.
  if (modified && !SaveBeforeSending()) return;
  char directory[PathSize] = {};
  FirstDirectory(request.typingRoomDirectories.c_str(), directory);
  if (directory[0] == '\0') {
    std::snprintf(directory, sizeof directory, "%s", request.typingRoomDirectories.c_str());
  }
  if (!SelectDirectory(this, directory, "選擇繕打室目錄")) return;
  if (IsSameDirectory(directory, DocumentDirectory().c_str())) return;
  const bool isPrivate = (document.GetAttributes() & kPrivate) != 0;
  const bool unprotect =
      !isPrivate ||
      platform::ShowMessageBox("傳送前是否先解除私人文案卷的保密措施？", kInsertAttention,
                               platform::MB_OKCANCEL | platform::MB_ICONQUESTION) == platform::IDOK;
  const std::string target = JoinedPath(directory, PathFileName(documentPath));
  if (FileExists(target.c_str()) && !ConfirmOverwrite()) return;
  if (unprotect) {
    SendUnprotectedCopy(target);
  } else if (!CopyFileTo(documentPath.c_str(), target.c_str())) {
    ClearError();
    char text[PathSize + 64];
    std::snprintf(text, sizeof text, "檔案[%s]無法送到繕打室", titleText.c_str());
    WarningBox(text);
  }
}

bool QelEditView::SaveBeforeSending() {
  // The view's own save (the previous version kept, the file replaced whole): when it fails
  // the older file on disk must not be sent.
  return PerformSave();
}

bool QelEditView::ConfirmOverwrite() {
  char text[PathSize + 64];
  std::snprintf(text, sizeof text, "文件<%s>已存在\n是否直接覆蓋", titleText.c_str());
  return platform::ShowMessageBox(text, kInsertAttention,
                                  platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION) ==
         platform::IDYES;
}

void QelEditView::SendUnprotectedCopy(const std::string& target) {
  // Only the copy loses the private bit: the open document keeps it, so that its next save
  // still protects it.
  const int attributes = document.GetAttributes();
  document.SetAttributes(attributes & ~kPrivate);
  const bool saved = document.Save(target.c_str(), settings.savePaperData, embedFonts, false, true);
  document.SetAttributes(attributes);
  if (!saved) ShowError();
}

void QelEditView::FindInsertCommands() {
  Responses.AddCommand(1401, [this] { CmInsertImage(); });
  Responses.AddCommand(1402, [this] { CmInsertGraphFile(); });
  Responses.AddCommand(1403, [this] { CmSignature(); });
  Responses.AddCommand(1404, [this] { CmSeal(); });
  Responses.AddCommand(1410, [this] { CmInsertObject(); });
  Responses.AddCommand(1744, [this] { CmSendToTypingRoom(); });
}

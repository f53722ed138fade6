// Inserting images, graphic files, objects, seals and signatures: into the caret's text as one
// word when a text is edited, else left waiting for the mouse to place them on the page; and the
// view's side of it.
#include "editor/ui/ContentObjectInserts.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "content/DocData.h"
#include "content/OleLibrary.h"
#include "editor/CommandIds.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentTyping.h"
#include "editor/ui/EditorHost.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "render/ZVGDI.h"
#include "render/ui/CreateImageFromFile.h"
#include "render/ui/SelectGraphFile.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/OleObject.h"
#include "users/SignatureSettings.h"

namespace {

// Each insert command makes one object, puts it in the slot of its kind in place of what waited
// there, and then tries to turn it into a word at the caret. Without a caret text the object stays
// in its slot, where PendingElementBox reports it for the mouse. A slot owns its object until an
// insert takes it out. A signature goes a longer way: its text is laid out, recorded to a
// temporary file and loaded back as a graphic file. The view's methods at the end create the
// helper, clear its slots and register its commands.
constexpr char kInsertCommonSection[] = "COMMON";

// A directory setting, else the fallback; and the format index setting, else 0.
std::string DirectorySetting(const char* key, const std::string& fallback) {
  char value[PathSize] = {};
  // A stored but empty value counts as unset, so a blank entry gives the fallback and not an empty
  // directory.
  return GetSetting(kInsertCommonSection, key, value, sizeof value) && value[0] != '\0' ? value
                                                                                        : fallback;
}

int IndexSetting(const char* key) {
  std::int32_t value = 0;
  return GetSettingLong(kInsertCommonSection, key, value) ? value : 0;
}

void StoreChoice(const char* pathKey, const char* indexKey, const char* directory, int index) {
  // The index is written only once the path was stored, so a failed path write leaves the old
  // index alone too.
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

// The view drops what waits before it goes; whatever is left is freed with it.
ContentObjectInserts::~ContentObjectInserts() {
  delete pendingImage;
  delete pendingGraphFile;
  delete pendingOle;
}

// --- the pending objects into the text ---------------------------------------------------------

ContentObjectInserts::PendingResult ContentObjectInserts::InsertPendingObject(int code,
                                                                              Object* object,
                                                                              int width,
                                                                              int height) {
  // The word takes the current insertion format. From this call on the object belongs to the word
  // or is already gone, so no path below may delete it by itself.
  BaseWord* word = view.caretPlace.text->NewWord(
      code, view.insertion.colour, view.insertion.chineseFont, view.insertion.size,
      view.insertion.scale, view.insertion.style, view.insertion.direction,
      InsertionAttributes::kNoBackColour, object, 0, 0, BaseWord::kNoShadeColor);
  if (word == nullptr) return PendingResult::kFailed;  // the object went with it
  // The size is set before the word enters the text, so that the relayout below already works with
  // it.
  word->SetSizeWH(width, height);
  if (!view.caretPlace.text->InsertWord(view.caretPlace.index, word, view.GetContentFonts())) {
    delete word;  // and its object
    return PendingResult::kFailed;
  }
  // The renumbering needs the index the word was put at, so it runs before the caret moves on.
  // With the caret at 4, one new word is reported at 4 and the caret ends at 5, behind it.
  view.Typing().RenumberAfterInsert(view.caretPlace.index, 1);
  view.RelayoutAfterTextMove();
  ++view.caretPlace.index;
  view.ShowCaret(true);
  view.SetMode(ContentEditView::kTextEditing);
  return PendingResult::kInserted;
}

ContentObjectInserts::PendingResult ContentObjectInserts::InsertPendingImage() {
  if (view.caretPlace.text == nullptr || pendingImage == nullptr) return PendingResult::kPending;
  int width = 0, height = 0;
  pendingImage->GetSize(width, height);
  // The slot is emptied before the insert because a failed insert deletes the image; a pointer
  // left here would be deleted again by the next command or the destructor. The size is read
  // first, while the slot still holds the image.
  ImageData* image = std::exchange(pendingImage, nullptr);
  return InsertPendingObject(BaseWord::kImage, image, width, height);
}

ContentObjectInserts::PendingResult ContentObjectInserts::InsertPendingGraphFile() {
  if (view.caretPlace.text == nullptr || pendingGraphFile == nullptr)
    return PendingResult::kPending;
  int width = 0, height = 0;
  pendingGraphFile->GetSize(width, height);
  // The same order as for an image: measure, empty the slot, then give the file away.
  ZVFile* file = std::exchange(pendingGraphFile, nullptr);
  return InsertPendingObject(BaseWord::kGraphFile, file, width, height);
}

ContentObjectInserts::PendingResult ContentObjectInserts::InsertPendingOle() {
  if (view.caretPlace.text == nullptr || pendingOle == nullptr) return PendingResult::kPending;
  int width = 0, height = 0;
  // The word is sized by the object's extent, while PendingElementBox reports its rectangle.
  pendingOle->GetExtent(width, height);
  OleObject* object = std::exchange(pendingOle, nullptr);
  return InsertPendingObject(BaseWord::kOle, object, width, height);
}

// --- the commands ------------------------------------------------------------------------------

void ContentObjectInserts::CmInsertImage() {
  if (view.IsLocked()) return;
  // A writable buffer, since what it and the format hold after the selection is what StoreChoice
  // saves. A longer setting is cut to PathSize - 1 characters.
  char directory[PathSize] = {};
  std::snprintf(directory, sizeof directory, "%s",
                DirectorySetting("BitmapFilePath", view.ContentDirectory()).c_str());
  int format = IndexSetting("BitmapFileIndex");
  std::unique_ptr<ImageData> image = CreateImageFromFile(&view, directory, format);
  // Without a new image the command ends before anything is stored or deleted, so an image that
  // already waits stays.
  if (image == nullptr) return;
  StoreChoice("BitmapFilePath", "BitmapFileIndex", directory, format);
  delete pendingImage;
  pendingImage = image.release();
  (void)InsertPendingImage();
}

void ContentObjectInserts::CmInsertGraphFile() {
  if (view.IsLocked()) return;
  char directory[PathSize] = {};
  std::snprintf(directory, sizeof directory, "%s",
                DirectorySetting("GraphFilePath", view.ContentDirectory()).c_str());
  int type = IndexSetting("GraphFileIndex");
  std::unique_ptr<ZVFile> file = SelectGraphFile(&view, directory, type);
  // As with images, no selection leaves both the settings and a waiting graphic file as they were.
  if (file == nullptr) return;
  StoreChoice("GraphFilePath", "GraphFileIndex", directory, type);
  delete pendingGraphFile;
  pendingGraphFile = file.release();
  (void)InsertPendingGraphFile();
}

void ContentObjectInserts::CmInsertObject() {
  // The lock is tested first, so a locked view does not even ask for the OLE library.
  if (view.IsLocked() || !IsOleReady()) return;
  OleObject* object = InsertOleObject(&view);
  if (object == nullptr) return;
  // The slot takes over the raw pointer, and the object that waited goes only now that there is a
  // new one.
  delete pendingOle;
  pendingOle = object;
  (void)InsertPendingOle();
}

void ContentObjectInserts::CmSeal() {
  // Sealing has its own permission test in place of the lock test of the other commands.
  if (!view.MaySeal()) return;
  const SignatureSettings* signature = EditorHost::Current().GetSignature();
  if (signature == nullptr || signature->seal == nullptr) return;
  // Unlike in CmInsertImage, the waiting image goes before the new one exists, so a failed copy
  // leaves nothing pending. The slot must be nulled here because the early return below would
  // otherwise keep a deleted pointer.
  delete pendingImage;
  pendingImage = nullptr;
  auto copy = std::unique_ptr<ImageData>(new (std::nothrow) ImageData);
  // The slot gets a copy because its image is deleted by the slot or by the word, while the
  // settings keep their own seal.
  if (copy == nullptr || !copy->CopyFrom(*signature->seal)) {
    ShowOutOfMemory();
    return;
  }
  pendingImage = copy.release();
  // A seal whose insertion failed was not used; one left pending is placed by the mouse.
  if (InsertPendingImage() == PendingResult::kFailed) return;
  view.SealUsed();
}

void ContentObjectInserts::CmSignature() {
  if (view.IsLocked()) return;
  const SignatureSettings* signature = EditorHost::Current().GetSignature();
  if (signature == nullptr || signature->text[0] == '\0') return;
  std::string path;
  // A failure here comes before the slot is touched, so a graphic file that already waits survives
  // it.
  if (!RecordSignature(*signature, path)) {
    ShowError();
    return;
  }
  auto file = std::unique_ptr<ZVFile>(new (std::nothrow) ZVFile);
  const bool loaded = file != nullptr && file->Load(path.c_str());
  (void)RemoveFile(path.c_str(), true);
  // By now the temporary file is removed, loaded or not. The old graphic file goes even when the
  // load failed, so that case leaves the slot empty.
  delete pendingGraphFile;
  pendingGraphFile = nullptr;
  if (!loaded) {
    ShowOutOfMemory();
    return;
  }
  pendingGraphFile = file.release();
  // A signature left pending counts as used just like an inserted one; only a failed insert skips
  // SignatureUsed.
  if (InsertPendingGraphFile() == PendingResult::kFailed) return;
  view.SignatureUsed();
}

// Builds a FrameText of its own, apart from the page, and draws it into a recorder that writes the
// file. The path is set only after a unique name was found, and the caller removes the file after
// a success.
bool ContentObjectInserts::RecordSignature(const SignatureSettings& signature, std::string& path) {
  FrameText text;
  text.SetRect(0, 0, 5000, 5000);
  // Frame direction 5 is replaced by 0, while any other, such as 3, is taken over. InsertText
  // below reads the direction back from the text, so it gets the replaced value.
  text.SetDirection(view.insertion.frameDirection == 5 ? 0 : view.insertion.frameDirection);
  text.SetPlacement(0);
  text.SetLineAlign(2);
  text.SetFirstIndent(0);
  text.SetStartIndent(0);
  text.SetEndIndent(0);
  text.SetDefaultFormat(signature.chineseFont, signature.englishFont, view.insertion.size,
                        view.insertion.scale, view.insertion.style, view.insertion.direction,
                        view.insertion.colour);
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
    // The words need their layout before they are drawn. The range runs from the first word to the
    // last, 0 to 3 for four words.
    text.Layout(view.GetContentFonts(), 0);
    text.Draw(recorder, 0, 0, 0, text.GetCount() - 1, false);
    // Closing can fail as well, and then the file counts as not recorded and is removed below.
    recorded = recorder.Close();
  }
  if (!recorded) (void)RemoveFile(path.c_str(), true);
  return recorded;
}

// --- what waits for the mouse --------------------------------------------------------------------

// An object first, then an image, a graphic file, and pasted content last.
int ContentObjectInserts::PendingElementBox(int box[4]) const {
  // Only one element is reported even if several wait: with an image and a graphic file both
  // pending, the box and number are those of the image.
  if (pendingOle != nullptr) {
    pendingOle->GetRect(box[0], box[1], box[2], box[3]);
    return cmd::kInsertObject;
  }
  if (pendingImage != nullptr) {
    pendingImage->GetRect(box[0], box[1], box[2], box[3]);
    return cmd::kReadImage;
  }
  if (pendingGraphFile != nullptr) {
    pendingGraphFile->GetRect(box[0], box[1], box[2], box[3]);
    return cmd::kReadGraphicFile;
  }
  if (view.GetPendingContent() != nullptr) {
    view.GetPendingContent()->GetBounds(box[0], box[1], box[2], box[3]);
    return cmd::kPaste;
  }
  // The box is left unwritten here, so callers must test the result before they read it.
  return 0;
}

// --- the view's side -----------------------------------------------------------------------------

// Made on first use, also by a const question of what waits: the piece works on the view.
ContentObjectInserts& ContentEditView::ObjectInserts() const {
  // The helper keeps a non-const reference to the view, hence the cast. Asking whether something
  // waits can therefore create it.
  if (objectInserts == nullptr)
    objectInserts = std::make_unique<ContentObjectInserts>(const_cast<ContentEditView&>(*this));
  return *objectInserts;
}

// Looks in the same four places as PendingElementBox, so the two agree on whether something waits.
bool ContentEditView::HasPendingElement() const {
  const ContentObjectInserts& inserts = ObjectInserts();
  return inserts.pendingImage != nullptr || inserts.pendingGraphFile != nullptr ||
         inserts.pendingOle != nullptr || GetPendingContent() != nullptr;
}

void ContentEditView::DeletePendingObjects() {
  ContentObjectInserts& inserts = ObjectInserts();
  delete inserts.pendingImage;
  // Each slot is nulled after its delete because the helper lives on, and its destructor deletes
  // the slots again.
  inserts.pendingImage = nullptr;
  delete inserts.pendingGraphFile;
  inserts.pendingGraphFile = nullptr;
  delete inserts.pendingOle;
  inserts.pendingOle = nullptr;
  DropPendingContent();
}

void ContentEditView::DropPendingImage() {
  ContentObjectInserts& inserts = ObjectInserts();
  delete inserts.pendingImage;
  inserts.pendingImage = nullptr;
}

// Each handler asks for the helper when its command runs, so registering does not create it. The
// handlers hold the view's pointer and must not run after the view is gone.
void ContentEditView::FindObjectInsertCommands() {
  Responses.AddCommand(cmd::kReadImage, [this] { ObjectInserts().CmInsertImage(); });
  Responses.AddCommand(cmd::kReadGraphicFile, [this] { ObjectInserts().CmInsertGraphFile(); });
  Responses.AddCommand(cmd::kElectronicSignature, [this] { ObjectInserts().CmSignature(); });
  Responses.AddCommand(cmd::kElectronicSeal, [this] { ObjectInserts().CmSeal(); });
  Responses.AddCommand(cmd::kInsertObject, [this] { ObjectInserts().CmInsertObject(); });
}

// The objects a page-content view inserts (images, graphic files, objects, seals and
// signatures) and the ones that wait for the mouse: one goes into the caret's text as a word
// when a text is edited, else it stays pending until the mouse places it on the page or it is
// dropped.
#pragma once

#include <string>

class ContentEditView;
class ImageData;
class Object;
class OleObject;
class ZVFile;
struct SignatureSettings;

class ContentObjectInserts {
 public:
  /// What became of a pending object.
  enum class PendingResult {
    kPending,   ///< no caret text (or nothing pending): it waits for the mouse
    kInserted,  ///< now a word at the caret
    kFailed,    ///< it could not be inserted and is deleted
  };

  explicit ContentObjectInserts(ContentEditView& owner) : view(owner) {}
  ~ContentObjectInserts();
  ContentObjectInserts(const ContentObjectInserts&) = delete;
  ContentObjectInserts& operator=(const ContentObjectInserts&) = delete;

  /// The pending image or graphic file as one word at the caret, sized as it is shown; the
  /// pending slot is empty afterwards unless it stays pending.
  PendingResult InsertPendingImage();
  PendingResult InsertPendingGraphFile();
  void CmInsertImage();      ///< 1401
  void CmInsertGraphFile();  ///< 1402
  void CmSignature();        ///< 1403
  void CmSeal();             ///< 1404
  void CmInsertObject();     ///< 1410

  /// The placing modes' element, for the tracker that carries it: 1410, 1401, 1402 or 1742
  /// and its box; 0 when nothing waits.
  int PendingElementBox(int box[4]) const;

  // Owned, waiting for the mouse; pasted page content waits in the view's pendingContent.
  ImageData* pendingImage = nullptr;
  ZVFile* pendingGraphFile = nullptr;
  OleObject* pendingOle = nullptr;

 private:
  PendingResult InsertPendingOle();
  /// A word of `code` holding the object (which it owns from here on) at the caret.
  PendingResult InsertPendingObject(int code, Object* object, int width, int height);
  /// The signature text drawn into a new page-record file in the temporary directory;
  /// false with the error pending (and no file left).
  bool RecordSignature(const SignatureSettings& signature, std::string& path);

  ContentEditView& view;
};

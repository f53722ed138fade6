// The block and clipboard commands of a view over page content, in text editing: marking a
// block inside the editable run, copying, moving and deleting it, words or page content to and
// from the clipboard, and the marked phrase into the phrase dictionary. It keeps where the
// block's marking started and the pasted page content that waits to be placed with the mouse.
#pragma once

#include <cstdint>
#include <memory>

class BaseTextStream;
class ContentEditView;
class DocData;
class TableFrame;

class ContentBlockCommands {
 public:
  explicit ContentBlockCommands(ContentEditView& owner);
  ~ContentBlockCommands();
  ContentBlockCommands(const ContentBlockCommands&) = delete;
  ContentBlockCommands& operator=(const ContentBlockCommands&) = delete;

  /// Marks the words from..to of the caret's text as the block, inverted where they show.
  void MarkRange(std::int32_t from, std::int32_t to);
  void MarkBlock();
  void MarkLine();
  void MarkAll();
  void Unmark();
  void CopyBlock();
  void DeleteBlock();
  void MoveBlock();
  /// The marked block's first line as a phrase of the current text's dictionary.
  void AddToDictionary();
  void Cut();
  void Copy();
  void Paste();

  /// Pasted page content waiting to be placed with the mouse; null when none waits.
  DocData* GetPendingContent() const { return pendingContent.get(); }
  void DropPendingContent();

 private:
  /// The block commands' common start: a caret text in an unlocked view.
  bool CanChangeBlockText() const;
  /// Takes an empty cell out of its table and repaints where it was.
  void RemoveCell(TableFrame* cell);
  /// After a block copy or move put words at the caret: numbers, tail, the new block.
  void FinishBlockInsert(std::int32_t at, std::int32_t last);
  /// The block onto the clipboard, privately and as plain text; false after showing the error.
  bool CopyBlockToClipboard();
  void PasteText();

  ContentEditView& view;
  bool blockRestart = true;                   ///< the next block mark starts at the caret
  std::int32_t blockAnchor = 0;               ///< where the block's marking started
  BaseTextStream* blockAnchorText = nullptr;  ///< the text the anchor is an index of
  /// Owns pasted page content until it is placed or given up.
  std::unique_ptr<DocData> pendingContent;
};

// Blocks, search and replace, and the clipboard in text editing: the commands into the response
// table and the view's side of its block commands (ContentBlockCommands.cpp) and its search
// (ContentSearch.cpp).
#include "editor/CommandIds.h"
#include "editor/ui/ContentBlockCommands.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentSearch.h"

ContentBlockCommands& ContentEditView::BlockCommands() {
  if (blockCommands == nullptr) blockCommands = std::make_unique<ContentBlockCommands>(*this);
  return *blockCommands;
}

ContentSearch& ContentEditView::Search() {
  if (search == nullptr) search = std::make_unique<ContentSearch>(*this);
  return *search;
}

void ContentEditView::FindBlockCommands() {
  Responses.AddCommand(cmd::kMarkBlock, [this] { BlockCommands().MarkBlock(); });
  Responses.AddCommand(cmd::kMarkLine, [this] { BlockCommands().MarkLine(); });
  Responses.AddCommand(cmd::kMarkAll, [this] { BlockCommands().MarkAll(); });
  Responses.AddCommand(cmd::kCancelBlock, [this] { BlockCommands().Unmark(); });
  Responses.AddCommand(cmd::kCopyBlock, [this] { CmCopyBlock(); });
  Responses.AddCommand(cmd::kDeleteBlock, [this] { CmDeleteBlock(); });
  Responses.AddCommand(cmd::kMoveBlock, [this] { CmMoveBlock(); });
  Responses.AddCommand(cmd::kSearch, [this] { Search().Find(); });
  Responses.AddCommand(cmd::kReplace, [this] { Search().Replace(); });
  Responses.AddCommand(cmd::kSearchNext, [this] { Search().FindNext(); });
  Responses.AddCommand(cmd::kCut, [this] { BlockCommands().Cut(); });
  Responses.AddCommand(cmd::kCopy, [this] { BlockCommands().Copy(); });
  Responses.AddCommand(cmd::kPaste, [this] { CmPaste(); });
  Responses.AddCommand(cmd::kClipboardSpare, [] {});
  Responses.AddCommand(cmd::kAddToDictionary, [this] { BlockCommands().AddToDictionary(); });
}

void ContentEditView::MarkBlockKey() { BlockCommands().MarkBlock(); }

void ContentEditView::MarkRange(std::int32_t from, std::int32_t to) {
  BlockCommands().MarkRange(from, to);
}

void ContentEditView::CmCopyBlock() { BlockCommands().CopyBlock(); }

void ContentEditView::CmDeleteBlock() { BlockCommands().DeleteBlock(); }

void ContentEditView::CmMoveBlock() { BlockCommands().MoveBlock(); }

void ContentEditView::CmPaste() { BlockCommands().Paste(); }

DocData* ContentEditView::GetPendingContent() const {
  return blockCommands != nullptr ? blockCommands->GetPendingContent() : nullptr;
}

void ContentEditView::DropPendingContent() {
  if (blockCommands != nullptr) blockCommands->DropPendingContent();
}

bool ContentEditView::HasSearchText() const { return search != nullptr && search->HasSearchText(); }

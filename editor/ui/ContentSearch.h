// Search and replace in the caret's text of a view over page content: the find and replace
// dialogs, and the run of hits that Find next goes on with. It keeps the texts and options
// last chosen and where the run stands.
#pragma once

#include <cstdint>
#include <string>

class ContentEditView;

class ContentSearch {
 public:
  explicit ContentSearch(ContentEditView& owner) : view(owner) {}
  ContentSearch(const ContentSearch&) = delete;
  ContentSearch& operator=(const ContentSearch&) = delete;

  void Find();
  void Replace();
  void FindNext();
  /// Whether a text to search for was given.
  bool HasSearchText() const { return !searchText.empty(); }

 private:
  /// The dialog's answer in force, then the first search of the run.
  void StartSearchRun(std::uint32_t flags, bool replace);
  /// One hit of FindNext; false ends the run.
  bool FindOneHit(bool& found, bool& replaced, bool& undoRecorded);
  bool HitHoldsGeneratedWord(std::int32_t first, std::int32_t last);
  /// Asks whether to replace the marked hit; false for Cancel, `yes` the answer.
  bool AskReplaceHit(std::int32_t first, std::int32_t last, bool& yes);

  ContentEditView& view;
  std::string searchText;
  std::string replaceText;
  std::uint32_t dialogSearchFlags = 0;  ///< the find dialog's options as last chosen
  std::uint32_t searchFlags = 0;        ///< the options in force for the next search
  bool replaceMode = false;
  std::int32_t lastHit = -1;
  std::int32_t continueAt = 0;
};

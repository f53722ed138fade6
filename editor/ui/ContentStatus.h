// The status bar's mode text of a page-content view: the mode's menu text, or in text editing
// the caret's format, kept in a cache so an unchanged format is not shown again.
#pragma once

#include <string>

class ContentEditView;

class ContentStatus {
 public:
  explicit ContentStatus(ContentEditView& owner) : view(owner) {}

  /// The menu text of `mode`; the repeat modes add the command they repeat.
  std::string ModeStatusText(int mode);
  /// The status text of `mode`: the caret's format in text editing, else the mode's menu
  /// text; false when text editing goes on with a format the status already shows.
  bool ModeStatus(int mode, std::string& text);
  /// The text mode's status is shown again at the next follow-up, changed or not.
  void ForgetTextStatus() { cache.valid = false; }

 private:
  /// The text mode's status text; false when the cache says nothing changed.
  bool TextModeStatus(std::string& text);

  /// The text mode's status as last shown: fonts, sizes and the caret's name.
  struct TextStatusCache {
    bool valid = false;
    int chineseFont = 0;
    int englishFont = 0;
    int size = 0;
    int wordSize = 0;
    std::string name;
  };

  ContentEditView& view;
  TextStatusCache cache;
};

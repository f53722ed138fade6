// The settings and information commands the document view and the form view share: the code
// conventions, keywords, readers, the user's default format and the timed backup's timer. It
// holds no state, so a step object is made for each call.
#pragma once

#include <string>

class ContentEditView;
class DefaultTextFormat;

class ContentSettings {
 public:
  explicit ContentSettings(ContentEditView& owner) : view(owner) {}

  /// The footnote-code convention or the display code set of the command, stored as the
  /// user's choice and in the document or form, given to the picker and the palette.
  void CmFootnoteType(int commandId);
  void CmDisplayType(int commandId);
  /// The keywords of the document or form.
  void CmKeywords();
  /// The readers of a private document or form.
  void CmReaders();
  /// The dialog on a copy of `defaults`; on OK the copy is written as zavon.odv into the
  /// user's data directory under the system directory, becomes the defaults and is applied.
  /// A directory that cannot be made keeps the old defaults.
  void EditDefaultFormat(const std::string& systemDirectory, int userIndex,
                         DefaultTextFormat& defaults);
  /// The timed backup (re)started every `minutes` when `on`, else stopped; false, the
  /// error cleared, when its timer could not start.
  bool RestartBackupTimer(bool on, int minutes);

 private:
  ContentEditView& view;
};

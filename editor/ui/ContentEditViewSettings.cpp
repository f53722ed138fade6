// The settings and information commands both views have: the code conventions' commands into
// the response table; the commands' bodies are ContentSettings'.
#include "editor/CommandIds.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentSettings.h"

// The lambda takes `id` by value, so each table entry keeps its own command number after the loop
// has moved on. Both ranges include their last id.
void ContentEditView::FindConventionCommands() {
  for (int id = cmd::kFirstFootnote; id <= cmd::kLastFootnote; ++id)
    Responses.AddCommand(static_cast<unsigned>(id),
                         [this, id] { ContentSettings(*this).CmFootnoteType(id); });
  for (int id = cmd::kFirstDisplay; id <= cmd::kLastDisplay; ++id)
    Responses.AddCommand(static_cast<unsigned>(id),
                         [this, id] { ContentSettings(*this).CmDisplayType(id); });
}

// The ContentSettings here lives for this one call, unlike the helpers the view makes once and
// keeps. Anything that must last until the next command has to be stored outside its own members.
void ContentEditView::CmKeywords() { ContentSettings(*this).CmKeywords(); }

void ContentEditView::CmReaders() { ContentSettings(*this).CmReaders(); }

void ContentEditView::EditDefaultFormat(const std::string& systemDirectory, int userIndex,
                                        DefaultTextFormat& defaults) {
  ContentSettings(*this).EditDefaultFormat(systemDirectory, userIndex, defaults);
}

bool ContentEditView::RestartBackupTimer(bool on, int minutes) {
  return ContentSettings(*this).RestartBackupTimer(on, minutes);
}

// The options of naming a form's fields from their captions, and the caption aliases of the
// user (dialog 258): each alias line shows the caption and the field name used for it in two
// columns. Changes to the aliases go into the runner's list at once; only OK saves them.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class NameAliasList;

class SetStylesManageData : public platform::TDialog {
 public:
  enum {
    IDD_STYLES_MANAGE_DATA = 258,
    IDC_RECOGNISE = 501,
    IDC_FIRST_DIRECTION = 502,  ///< direction d is button 502 + d
    IDC_LAST_DIRECTION = 505,
    IDC_ALIASES = 506,
    IDC_ADD = 507,
    IDC_CHANGE = 508,
    IDC_DELETE = 509,
    IDC_DIRECTION_GROUP = 510,
    IDC_DEFAULT_NAME = 511,
    IDC_TWO_LEVEL_TITLES = 512,
    IDC_GENERATE = 513,
  };
  /// Bytes of the default name, a caption and an alias, their zeros included.
  static constexpr int kNameSize = 80;

  /// What the dialog shows and OK hands back.
  struct Options {
    std::string defaultName;
    int direction = 0;
    bool recognise = false;
    bool twoLevelTitles = false;
    bool generate = false;
  };

  SetStylesManageData(platform::TWindow* parent, const Options& options, NameAliasList& aliases);

  const Options& GetOptions() const { return options; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void Add();
  void Change();
  void Delete();
  void Refill(int selected);
  void TakeDirection();

  Options options;
  NameAliasList& aliases;
  int chosenButton;
};

/// Loads the user's aliases (their error shown, and false without the dialog when they cannot
/// be read), runs the dialog and on OK saves the aliases sorted by caption and writes the
/// options back; true on OK. `defaultName` is an 80-byte buffer.
[[nodiscard]] bool RunSetStylesManageData(platform::TWindow* parent, const char* systemDirectory,
                                          char* defaultName, int* direction, char* recognise,
                                          char* twoLevelTitles, char* generate, int userIndex);

/// Orders the aliases by caption in the system's comparison, equal captions in their order.
void SortAliasesByCaption(NameAliasList& aliases);

// The set-up of a multi-address distribution: on its first page the sources of the recipient
// names (document fields, dictionaries, text files and the address book's groups) and the
// field that receives each name; on its second the document's own recipient units with their
// postal codes and addresses.
#pragma once

#include <string>

#include "dialogs/ui/SourceListDialog.h"
#include "dialogs/ui/SourcePageControls.h"
#include "dialogs/ui/TargetFieldBox.h"
#include "dispatch/PrivateUnitList.h"

class CS_QELMultiOptionSelector : public SourceListDialog, public SourcePageControls {
 public:
  enum {
    IDD_CS_QEL_MULTI_OPTION = 277,
    IDC_TARGET = 501,
    IDC_TABS = 512,
    IDC_GROUP = 513,
    IDC_UNITS = 516,
    IDC_ADD_UNIT = 517,
    /// Answered when sent; the template has no control of this id.
    IDC_UPDATE_UNIT = 518,
    IDC_DELETE_UNIT = 519,
    IDC_DELETE_ALL_UNITS = 520,
    IDC_UNIT_NAME = 524,
    IDC_ADDRESS = 525,
    IDC_POSTCODE = 528,
  };
  static constexpr int kTargetSize = TargetFieldBox::kTargetSize;

  /// Edits `sources` (replaced whole at an accepted OK) and `units` (three texts per unit,
  /// changed by each command of the second page) as they are given.
  CS_QELMultiOptionSelector(platform::TWindow* parent, const char* target, TextStreamList& streams,
                            DictionFile* dictionaries, StringList& sources, StringList& units);

  void SetupWindow() override;

  const std::string& GetTarget() const { return targets->GetTarget(); }

 protected:
  /// The address book's groups, in the order it gives them; none when it cannot be asked.
  void ListGroups(StringList& out) override;

 private:
  void ShowPage(int page);
  PrivateUnit UnitInEdits() const;
  void ShowUnitInEdits(const PrivateUnit& unit);
  void ShowUnits();
  /// Appends the unit and shows its line; a failure shows its error.
  bool AppendUnit(const PrivateUnit& unit);
  bool Ask(const std::string& question);
  void AddUnit();
  void UpdateUnit();
  void DeleteUnit();
  void DeleteAllUnits();
  void LoadUnit();

  TargetFieldBox* targets;
  ListBox* unitLines;
  StringList& units;
};

/// Runs the dialog on copies of the sources and the units: on OK (true) the target field's
/// name goes into `target` (kTargetSize bytes), the sources and the units are replaced and
/// [ZVQEL] PrintOptionTextFilePath is written; on Cancel nothing changes.
[[nodiscard]] bool RunCS_QELMultiOptionSelector(platform::TWindow* parent, char* target,
                                                TextStreamList& streams, DictionFile* dictionaries,
                                                StringList& sources, StringList& units);

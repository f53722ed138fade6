// The sources of a distribution list and the target field that receives each recipient.
#pragma once

#include <string>

#include "dialogs/ui/TargetFieldBox.h"
#include "dialogs/ui/XMLMultiOptionSelector.h"

class QELMultiOptionSelector : public XMLMultiOptionSelector {
 public:
  enum { IDD_QEL_MULTI_OPTION = 235, IDC_TARGET = 501 };
  /// Room of the target field name with its terminating zero.
  static constexpr int kTargetSize = TargetFieldBox::kTargetSize;

  QELMultiOptionSelector(platform::TWindow* parent, const char* target, TextStreamList& streams,
                         DictionFile* dictionaries, StringList& sources);

  void SetupWindow() override;

  const std::string& GetTarget() const { return targets->GetTarget(); }

 private:
  TargetFieldBox* targets;
};

/// As RunXMLMultiOptionSelector; on success the target field's name is also written into
/// `target` (kTargetSize bytes).
[[nodiscard]] bool RunQELMultiOptionSelector(platform::TWindow* parent, char* target,
                                             TextStreamList& streams, DictionFile* dictionaries,
                                             StringList& sources);

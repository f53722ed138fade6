// The rule of rights for opening windows.
#include "shell/OpenRights.h"

ModeNeed WhatModeNeeds(std::int32_t mode, bool autoSave) {
  if (autoSave) return ModeNeed::kEditing;
  switch (mode) {
    case 2:
    case 3:
      return ModeNeed::kNothing;
    case 4:
    case 5:
      return ModeNeed::kPrinting;
    default:
      return ModeNeed::kEditing;
  }
}

bool RightsAllow(std::int32_t rights, ModeNeed need) {
  switch (need) {
    case ModeNeed::kNothing:
      return true;
    case ModeNeed::kPrinting:
      return rights == RIGHTS_EDITING || rights == RIGHTS_ADMINISTRATION ||
             rights == RIGHTS_QUERY_AND_PRINT;
    case ModeNeed::kEditing:
      return rights == RIGHTS_EDITING || rights == RIGHTS_ADMINISTRATION;
  }
  return false;
}

std::int32_t SwitchOpenMode(std::int32_t wanted, std::int32_t rights) {
  return RightsAllow(rights, WhatModeNeeds(wanted, false)) ? wanted : kReadOnlyMode;
}

const char* CheckRequestRights(std::int32_t mode, bool autoSave, std::int32_t rights) {
  return RightsAllow(rights, WhatModeNeeds(mode, autoSave)) ? nullptr : "使用者權限不足";
}

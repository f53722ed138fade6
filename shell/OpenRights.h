// Who may open a window in which mode. Reading (modes 2 and 3) needs no sign-in; printing and
// closing (4 and 5) needs rights that allow printing; editing, saving and handing a document
// back (0, 6, 8, 9, any other mode, and any window that saves on its own) needs the rights
// to edit or to manage the system.
#pragma once

#include <cstdint>

/// The rights a sign-in gives, as the user database stores them.
enum SignInRights : std::int32_t {
  RIGHTS_EDITING = 0,
  RIGHTS_ADMINISTRATION = 1,
  RIGHTS_QUERY = 2,            ///< query only
  RIGHTS_QUERY_AND_PRINT = 3,  ///< query and print
};
/// No one signed in, or the sign-in was cancelled.
inline constexpr std::int32_t kNotSignedIn = -1;

/// The read-only mode in which a switch opens its file when the sign-in gives too little.
inline constexpr std::int32_t kReadOnlyMode = 3;

/// What a window mode asks of the sign-in.
enum class ModeNeed { kNothing, kPrinting, kEditing };

/// `autoSave`: the window saves without asking when it closes.
ModeNeed WhatModeNeeds(std::int32_t mode, bool autoSave);

/// Whether the sign-in's rights (kNotSignedIn for none) give what is needed. Rights of any
/// other value give nothing.
bool RightsAllow(std::int32_t rights, ModeNeed need);

/// The mode a command-line switch opens its file in: `wanted` (0 for "/E", 5 for "/ED") when
/// the sign-in allows it, else kReadOnlyMode.
std::int32_t SwitchOpenMode(std::int32_t wanted, std::int32_t rights);

/// The message that refuses a batch request's window when the request needs more than its
/// sign-in gives (the run then ends with RefusedRequestExitCode); null when it may open.
const char* CheckRequestRights(std::int32_t mode, bool autoSave, std::int32_t rights);
inline constexpr int RefusedRequestExitCode = 1;

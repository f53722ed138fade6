// The resets of the program's changeable global state (caches, hooks, counters, tables),
// one per owner, so that tests can return all of it to what a fresh process has.
//
// The file that owns the state registers its reset once, with a namespace-scope constant named
// after the file (libraries compile a few files as one, so the names must differ):
//   [[maybe_unused]] const bool kErrorResetRegistered =
//       platform::RegisterStateReset("error slot", &ResetErrorSlot);
// A reset is registered only when its file is linked, which is exactly when its state exists.
#pragma once

#include <string>
#include <vector>

namespace platform {

using StateResetFunction = void (*)();

/// Adds a reset under a name; returns true so that a constant's initialiser can call it.
bool RegisterStateReset(const char* name, StateResetFunction reset);

/// Runs every registered reset, in the order they were registered.
void ResetAllState();

/// The names of the registered resets, in that order.
std::vector<std::string> StateResetNames();

}  // namespace platform

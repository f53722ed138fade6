// The program's quit request, kept where code without windows can see it: a wait that pumps
// messages ends when a quit arrives, and the quit stays posted for the message loop.
#pragma once

#include <cstdint>

namespace platform {

/// Records a quit with its exit code (the window layer's QuitMessageLoop does); it stays
/// posted until TakeQuitRequest.
void PostQuitRequest(int exitCode);

/// How many quits were posted in this run: a wait notes it first and ends when it grows.
std::uint64_t QuitRequestCount();

/// Whether a quit is posted, with its exit code; the request is taken.
bool TakeQuitRequest(int& exitCode);

}  // namespace platform

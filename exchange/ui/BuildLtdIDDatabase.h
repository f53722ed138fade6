// The command that builds the organisation-code database from a text file the user picks.
#pragma once

namespace platform {
class TWindow;
}

/// Asks for the source text (porgan.doc in `directory` offered first), asks before it
/// replaces an existing database, and builds the database of `directory` behind a progress
/// window whose Cancel stops the build (the old database then stays as it was). A failed
/// build is reported in the warning box.
void BuildLtdIDDatabase(platform::TWindow* parent, const char* directory);

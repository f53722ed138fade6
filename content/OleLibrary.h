// The embedded-object services the editors ask for. No program of another maker runs inside
// this system: objects are kept and drawn from their stored bytes, none can be inserted.
#pragma once

class OleObject;
class StringList;

namespace platform {
class TWindow;
}

/// Nothing to start: there is no object library, and no warning box comes at start-up.
void OleStartup();
/// False: the editors grey their object commands.
bool IsOleReady();
/// Nothing to stop.
void OleShutdown();
/// The classes that can be inserted: none, both lists stay as they are.
void ListInsertableObjects(StringList* names, StringList* classIds);
/// No class can be inserted: null.
OleObject* InsertOleObject(platform::TWindow* parent);

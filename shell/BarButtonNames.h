// The names of the tool bars' buttons, as the bar settings dialog lists them, in the order of
// each bar's commands.
#pragma once

/// The number of names of the bar (the graphics bar names eleven of its twelve buttons; the
/// symbol bar none).
int GetBarButtonNameCount(int bar);

/// The name of button `index` of the bar; "" past its names.
const char* GetBarButtonName(int bar, int index);

// The converter's start-up: where its messages go, the variants of the shared code it runs
// with, and the tables a conversion needs.
#pragma once

/// Sends every message box to standard error, installs the exchange formats that the
/// document file starts (the EDI export, the conversion of old table forms), sets the converter's
/// run options, then loads the font and printer tables, starts the object library and reads the
/// mail settings. True when the program can run; otherwise the reason has been shown.
bool InitConverterEnvironment();

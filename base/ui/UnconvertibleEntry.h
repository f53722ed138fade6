// The refusal of a text typed into one of the system's dialogs that holds a character Big5
// lacks: read as Big5 it would carry a '?' in that place, naming another file or folder, or
// none, or going into a document or a setting as another text.
#pragma once

/// Makes the dialogs' OK refuse such a text with the message that refuses a name without a
/// Big5 form, naming the text with '?' for each such character; the dialog stays open on
/// that box. Programs with windows install it at their start; the dialogs' tests with the
/// rest of their fixture.
void InstallUnconvertibleEntryRefusal();

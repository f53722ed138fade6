// Two programs that hold the same dictionary file each save what they changed: the one that
// saves second takes in what the first saved instead of writing over it.
#pragma once

class DictionFile;
struct DictionSnapshot;

/// Brings into `ours` what another program changed from `base` (the file as this program read
/// it) to `theirs` (the file as that program saved it), keeping this program's own changes:
/// their new dictionaries and phrases are appended, the phrases they removed are removed, the
/// dictionaries they removed go unless this program changed them, and a counter gains what
/// theirs gained (or loses what it lost), within 0 .. 2^31-1; one they left stays as it is.
/// Phrases are matched by text and dictionaries by name (the n-th of equal ones with the n-th).
/// Objects of `ours` that stay keep their addresses; those removed are deleted.
void ApplyOtherSave(DictionFile& ours, const DictionSnapshot& base, const DictionSnapshot& theirs);

// The dictionary files in use, shared by everyone who opens the same file: one list for the
// program, holding each file once with the number of its holders. The last holder's release
// saves what the program changed in the file and deletes the object.
#pragma once

class DictionFile;
class LinkList;

/// The program's list of open dictionary files. It owns none of them; every entry has at
/// least one holder, and no two entries have the same path.
LinkList& OpenDictionFileList();

/// The file with that title in the ';'-separated directories (FileNameForTitle, "*.dic";
/// a title no file bears names a file in the first directory): the entry of the list with
/// that path, one holder more; otherwise the file read into a new entry with one holder.
/// Null when the file cannot be read (the error is pending) or memory runs out.
DictionFile* OpenDictionFile(const char* directories, const char* title);

/// One holder less. With `saveNow` the file is saved at once, whatever the count, and a
/// failure is shown; the result is the save's. The last holder's release takes the file off
/// the list, saves it unless it was just saved (a failure then stays pending for the
/// caller) and deletes it. Saving writes only what this program changed, taking in what
/// another program saved meanwhile (DictionFile::Save). A null file gives true.
[[nodiscard]] bool ReleaseDictionFile(DictionFile* file, bool saveNow);

/// The entry of the list with that path, or null.
DictionFile* FindOpenDictionFile(const char* path);

/// Saves every open file to its own path; failures are not reported.
void SaveAllDictionFiles();
/// Reads every open file again from its own path, dropping unsaved changes; failures are not
/// reported. Pointers into the files' dictionaries and phrases are no longer valid.
void ReloadAllDictionFiles();

/// Deletes every open file without saving and empties the list, as before start-up. For tests.
void ResetOpenDictionFiles();

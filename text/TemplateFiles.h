// Where the template files live: <base>\data\<n>\<name>, with <base>\<name> read when the
// numbered directory holds none; and how they are replaced there.
#pragma once

#include <functional>
#include <string>

class BaseFileIO;
class BaseList;

/// The stored name fields of the template files: 80 bytes, the last always 0.
constexpr int kTemplateNameSize = 80;

/// The text (null: empty) cut to 79 bytes on a character boundary, as a name field holds it.
std::string TemplateName(const char* text);

/// The numbered data directory <base>\data\<n>; false when the path would be too long.
[[nodiscard]] bool TemplateDirectory(const char* base, int n, std::string& out);

/// The file to read: the one in the numbered directory, else the one in <base>. False when
/// neither exists.
[[nodiscard]] bool FindTemplateFile(const char* base, int n, const char* name, std::string& out);

/// Makes the numbered directory when missing, has `save` write the new content to the
/// temporary name in it, and renames that over `name` in one step, so the old file stays
/// whole until the new one is. A failed write deletes the temporary file. False on any
/// failure (the directory's and the write's failures post their errors; a failed rename
/// posts ERR_WRITE with the target).
[[nodiscard]] bool ReplaceTemplateFile(const char* base, int n, const char* name,
                                       const char* temporaryName,
                                       const std::function<bool(const char* path)>& save);

/// Writes a file in place (created or cut; deleted when the write fails): the close result,
/// false at the first failed write.
[[nodiscard]] bool WriteTemplateFile(const char* path,
                                     const std::function<bool(BaseFileIO& stream)>& write);
/// Opens the file for reading and reads it whole: false when it cannot be opened, the read
/// fails or the close reports an error.
[[nodiscard]] bool ReadTemplateFile(const char* path,
                                    const std::function<bool(BaseFileIO& stream)>& read);

/// Empties the list and loads the file FindTemplateFile finds: true with the list empty
/// when there is none; a failed load leaves the list empty.
[[nodiscard]] bool LoadTemplateList(const char* base, int n, const char* name, BaseList& list,
                                    const std::function<bool(const char* path)>& load);

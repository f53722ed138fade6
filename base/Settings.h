// The settings cache: the program-wide settings file read once into sections and keys,
// answered from memory, and the keys this program changed merged back into the file when
// the program exits (or when FlushSettings is called).
//
// Section and key names are compared exactly (case-sensitive) and cut to 39 bytes, values
// to 255 bytes, always on character boundaries.
#pragma once

#include <cstdint>

/// Flushes the cache, then names the settings file in the Windows directory; null or empty
/// restores the default "zavon.ini".
void SetSettingsFileName(const char* name);

/// The full path of the settings file into `out`. False, with `out` empty, when it does
/// not fit in size - 1 bytes.
[[nodiscard]] bool SettingsFilePath(char* out, int size);

/// Reads the settings file into a new cache when there is none. False when no cache could
/// be made (out of memory); a missing file gives an empty cache.
[[nodiscard]] bool LoadSettings();

/// The value cut to size - 1 bytes into `out` (empty when absent); true when it is not empty.
bool GetSetting(const char* section, const char* key, char* out, int size);

/// Stores the value in the cache, marked changed when it differs from the stored one. False,
/// storing nothing, when the file could not give back what would be kept
/// (ProfileLine::IsWritable): a control byte, '=' in the key, a key starting with '['.
[[nodiscard]] bool SetSetting(const char* section, const char* key, const char* value);

/// The typed readers read the value as a decimal number (leading blanks, a sign, digits up
/// to the first other character; no digits read as 0). They return whether the value is not
/// empty and set `out` only then.
bool GetSettingBool(const char* section, const char* key, bool& out);
/// Stores "1" or "0".
[[nodiscard]] bool SetSettingBool(const char* section, const char* key, bool flag);
/// The number narrowed to 16 bits: 70000 reads as 4464.
bool GetSettingInt(const char* section, const char* key, std::int16_t& out);
[[nodiscard]] bool SetSettingInt(const char* section, const char* key, std::int16_t value);
/// Numbers beyond the 32-bit range read as its nearest end.
bool GetSettingLong(const char* section, const char* key, std::int32_t& out);
[[nodiscard]] bool SetSettingLong(const char* section, const char* key, std::int32_t value);

/// Merges every changed entry into the settings file with one rewrite and discards the
/// cache; the next access loads the file again. Also runs at exit once a setting was set.
/// False when the file could not be rewritten (it is then left as it was), also when another
/// program's write of the file holds its lock for seconds (WriteProfileStrings).
[[nodiscard]] bool FlushSettings();

/// Discards the cache without writing and restores the default file name. For tests.
void ResetSettingsCache();

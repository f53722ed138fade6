// The registry keys that the system sets: kept in a profile file, "registry.ini" in the
// Windows directory, one section per key ("<root>\<subkey>"), a key's default value under the
// name "@". Key and value names are matched without ASCII case.
#pragma once

#include <string>

/// The root of the shell's file types.
inline constexpr const char* kClassesRoot = "HKEY_CLASSES_ROOT";

/// The path of the file that holds the keys.
std::string RegistryFilePath();
/// Sets a value of a key, creating the key; a null name is the key's default value.
bool RegistrySetValue(const char* root, const char* subkey, const char* name, const char* value);
/// The value; false when the key or the value is not there.
bool RegistryQueryValue(const char* root, const char* subkey, const char* name, std::string& value);
/// Deletes the key with its subkeys and values; true when none is left.
bool RegistryDeleteKey(const char* root, const char* subkey);

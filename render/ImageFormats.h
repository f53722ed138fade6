// The image formats the user can choose from: the five that the program reads itself, or,
// when the conversion program lies beside the programs with its format list imgtake.inf,
// exactly the formats that list names. Built once at start-up.
#pragma once

#include <string>

/// The conversion program's file name in the program directory.
inline constexpr const char* kImageConverterName = "imgtake32";
/// Its list of formats, beside it.
inline constexpr const char* kImageConverterFormats = "imgtake.inf";

/// Builds the list from the directory's imgtake.inf when the conversion program and that file
/// are there (the program's path is then kept), else from the five built-in formats (and no
/// program). A null or empty directory gives the built-in formats. Replaces an earlier list.
void LoadImageFormats(const char* directory);
int ImageFormatCount();
/// The display name ("EXT - description(*.ext)") and output class (0-4) of a format; null
/// (class untouched) for a bad index.
const char* ImageFormatName(int index, int& outputClass);
/// The lower-case extension of a format; null for a bad index.
const char* ImageFormatExtension(int index);
/// The index of the format with that display name; -1 when none has it.
int FindImageFormat(const char* displayName);
/// The conversion program's path; empty when it is not there.
const std::string& ImageConverterPath();

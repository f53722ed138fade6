// The page-record (graphic) file: its header, opcodes and the argument counts of each
// version, shared by the recorder and the readers of page records.
#pragma once

#include <cstdint>

namespace zvrecord {

/// The two magic characters, the version written and the newest one read.
inline constexpr char kMagic[2] = {'Z', 'V'};
inline constexpr int kVersion = 353;
/// The old form, converted on loading; the oldest version read.
inline constexpr int kOldVersion = 320;
/// From here on the line, arc and Bezier records carry the dash index and rest.
inline constexpr int kDashVersion = 353;
/// From here on the image record carries the rotation.
inline constexpr int kImageRotationVersion = 352;
inline constexpr int kHeaderSize = 16;

/// Record opcodes.
enum Opcode : int {
  kChar = 0,
  kFont = 1,
  kLine = 2,
  kArc = 3,
  kFillBox = 4,
  kBezier = 5,
  kCloseFigure = 14,
  kImage = 19,
  kPath = 21,  ///< alternately begins a path and fills it
  kFillRect = 39,
  kClip = 53,
  kResetClip = 54,
  kObject = -3,
  kData = -2,
  kEnd = -1,
};

}  // namespace zvrecord

/// The number of int16 arguments of a record of that opcode in a file of that version;
/// 0 for the opcodes that have none (and are skipped by players).
int ZVRecordArgCount(int opcode, int version = zvrecord::kVersion);

/// The element name used in messages about graph files.
const char* GraphFileTypeName();
/// The one graph-file type of the file choosers: its name with its pattern, and its extension.
const char* GraphFileFilterName();
const char* GraphFileExtension();

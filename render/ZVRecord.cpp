/*
 * Gives the argument count of each record opcode, which for some opcodes depends on the file
 * version, and the names shown for graph files.
 */
#include "render/ZVRecord.h"

using namespace zvrecord;

int ZVRecordArgCount(int opcode, int version) {
  const int dash = version >= kDashVersion ? 2 : 0;
  switch (opcode) {
    case kChar:
      return 3;
    case kFont:
      return 9;
    case kLine:
      return 8 + dash;
    case kArc:
      return 11 + dash;
    case kFillBox:
    case kFillRect:
      return 10;
    case kBezier:
      // Version 353 gives 12 + 2 = 14, exactly the reader's argument array, so a larger count
      // needs a larger array.
      return 12 + dash;
    case kImage:
      return version >= kImageRotationVersion ? 9 : 8;
    case kPath:
      return 6;
    case kClip:
    case kObject:
      return 4;
    case kData:
      return 1;
    default:
      return 0;
  }
}

const char* GraphFileTypeName() { return "圖檔"; }

const char* GraphFileFilterName() { return "Zavon交換檔(*.zv)"; }

const char* GraphFileExtension() { return "zv"; }

/*
 * Carries a group of general settings between their stores and a plain struct of 0 or 1 flags.
 * Read fills the struct; Write puts it back, and needs the print-unit flag as it was before
 * editing to tell whether the user changed it.
 */
#include "editor/ui/GeneralOutsideValues.h"

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "editor/SettingKeys.h"
#include "input/InputAidSettings.h"
#include "render/PrintJobManager.h"

namespace {

constexpr char kOutsideQel[] = "ZVQEL";

char OutsideFlag(bool on) { return on ? 1 : 0; }

}  // namespace

GeneralOutsideValues GeneralOutsideValues::Read() {
  GeneralOutsideValues values;
  values.useLongFilename = OutsideFlag(UseLongFilename());
  values.openSaveFlag = OutsideFlag(GetOpenSaveFlag());  // in force, so that OK unchanged keeps it
  values.useSystemDraw = OutsideFlag(setting_keys::FlagOr("DictionInput", "UseSystemDraw", true));
  values.useLogicUnit = OutsideFlag(setting_keys::FlagOr("PRINT", "UseLogicUnit", true));
  values.printSeal = OutsideFlag(setting_keys::FlagOr(kOutsideQel, "Print_Security_Bitmap", false));
  values.twoPagePrint = OutsideFlag(setting_keys::FlagOr("PRINT", "Twopage_Print", false));
  return values;
}

bool GeneralOutsideValues::Write(char oldLogicUnit) const {
  bool written = SetSettingBool(kOutsideQel, "Print_Security_Bitmap", printSeal != 0);
  // The store call stands before && so that it runs even after an earlier failure; written then
  // stays false.
  written = SetSettingBool("DictionInput", "UseSystemDraw", useSystemDraw != 0) && written;
  if (useLogicUnit != oldLogicUnit) {
    // The queue matters only when the flag really changed. A refusal leaves written as it was, and
    // the remaining settings are still stored.
    if (PrintQueue().Count() > 0)
      WarningBox("列印緩衝區中還有文件尚未印完，禁止修改列印模式");
    else
      written = SetSettingBool("PRINT", "UseLogicUnit", useLogicUnit != 0) && written;
  }
  written = SetSettingBool("PRINT", "Twopage_Print", twoPagePrint != 0) && written;
  SetUseLongFilename(useLongFilename != 0);
  SetOpenSaveFlag(openSaveFlag != 0);
  return written;
}

// What every dialog test needs: a system dialog resource registered from its text in
// resources/dialogs/, and a button clicked by its id as the user would.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/TButton.h"
#include "platform/ui/TWindow.h"

namespace dialogtest {

inline void RegisterDialog(int id) {
  std::ifstream file(std::string(ZV_SOURCE_DIR) + "/resources/dialogs/" + std::to_string(id) +
                     ".dlg");
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  ASSERT_TRUE(platform::DialogResourceTable::Register(text.str(), error)) << id << ": " << error;
}

inline void Click(platform::TWindow& dialog, int id) {
  auto* button = dynamic_cast<platform::TButton*>(dialog.GetDlgItem(id));
  ASSERT_NE(button, nullptr) << id;
  button->Click();
}

}  // namespace dialogtest

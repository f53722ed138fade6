// The command numbers of the frame's menu items that the application tests choose.
#pragma once

namespace apptest {

constexpr unsigned kFileOpen = 1110;
constexpr unsigned kCloseWindow = 1111;
constexpr unsigned kExit = 1170;
/// The newest of the recent files at the end of the file menu.
constexpr unsigned kFirstRecentFile = 1180;

}  // namespace apptest

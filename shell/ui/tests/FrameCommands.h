// The command numbers of the frame's menu items that the application tests choose.
#pragma once

namespace apptest {

constexpr unsigned kFileOpen = 1110;
constexpr unsigned kCloseWindow = 1111;
constexpr unsigned kExit = 1170;

}  // namespace apptest

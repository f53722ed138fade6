// The menu-control mask: commands that an outside caller forbids for the run. Every command
// enabler asks it, so a forbidden command stays disabled whatever its view would allow.
#pragma once

/// Reads a text file of command numbers into the current run's mask: each line's leading
/// decimal number n (0 for a line without one) sets bit n, for command 1100 + n, when n lies
/// in 0..1099. A file that cannot be opened changes nothing and posts nothing.
void LoadMenuControlFile(const char* path);

/// False when the mask disables the command. The font-name boxes of the text tool bar (2360,
/// 2361) follow the font command 1542, its font-size box (2362) the size command 1543.
bool IsCommandAllowed(int command);

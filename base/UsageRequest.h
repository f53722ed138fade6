// How a person asks a program without windows how it is called.
#pragma once

#include <string>
#include <vector>

/// True when the words after the program's name are the one word "--help", "-h" or "/?"
/// (letters in either case): the program then prints its usage on standard output and ends
/// with 0, doing nothing else.
bool AsksForUsage(const std::vector<std::string>& arguments);

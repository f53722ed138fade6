// The program's five-character version text, as the settings keys that carry it spell it.
#pragma once

inline constexpr char ProgramVersion[] = "7.501";

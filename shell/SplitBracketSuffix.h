// A recipient text and the bracketed note after its name ("臺北市政府（含附件）").
#pragma once

#include <string>

/// Cuts the text at its first opening bracket (a character that has a closing partner):
/// the text keeps what stands before it, `bracket` receives the rest, at most 79 bytes cut on
/// a character boundary (empty when there is no bracket).
void SplitBracketSuffix(std::string& text, std::string& bracket);

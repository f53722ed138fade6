// What the slice test does through Qt, kept out of the test's own file (which holds Big5
// texts): text committed by the input method and the pictures compared with goldens.
#pragma once

#include <string>

namespace platform {
class TWindow;
}

namespace apptest {

/// Text (UTF-8) committed into the window as an input method commits it.
void CommitUtf8Text(const platform::TWindow& window, const char* utf8);
/// The top-left part of the view's backing store equals its golden picture pixel for pixel.
void ExpectGoldenViewStore(const platform::TWindow& view, const std::string& name);
/// The whole frame as the screen shows it, within a small share of differing pixels.
void ExpectGoldenFrame(const platform::TWindow& frame, const std::string& name);
/// The text of a printed PDF file as pdftotext reads it (UTF-8, line ends and blanks
/// dropped); empty when it cannot be read.
std::string PrintedText(const std::string& pdf);
/// The window platform the test runs on ("offscreen", "xcb").
std::string WindowPlatform();

}  // namespace apptest

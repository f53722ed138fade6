// The "Word 檔轉換" window of zvqel32: the message window of long operations over the frame,
// shown while the outside converter turns a word-processor document into text.
#pragma once

#include "shell/WordConversionWindow.h"

class MessageWindow;

class WordConversionProgress : public WordConversionWindow {
 public:
  static constexpr char kCaption[] = "Word 檔轉換";
  static constexpr char kText[] = "Microsoft Word  檔轉換中，請稍候．．．";

  void Open(bool* cancel) override;
  void Pump() override;
  void Close(bool cancelled) override;
  /// The window while it is shown; null otherwise.
  MessageWindow* GetWindow() const { return window; }

 private:
  MessageWindow* window = nullptr;
};

/// Makes one WordConversionProgress the conversion's window for the rest of the run.
void InstallWordConversionProgress();

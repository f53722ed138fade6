// The text window: lines appended and drawn from the top line, scroll bars shown as needed,
// scrolling by bar and by key.
#include "base/ui/TextWindow.h"

#include <algorithm>
#include <cstring>

#include "base/ListString.h"
#include "render/FontTables.h"
#include "render/GDI.h"

using platform::TMessage;

namespace {

/// Set while UpdateScrollBars runs: showing or removing a bar resizes the client area, and
/// the size message would call it again.
bool gUpdatingBars = false;

struct KeyScroll {
  KeyCode key;
  bool vertical;
  unsigned code;
};

constexpr KeyScroll kKeyScrolls[] = {
    {kVirtualKey + platform::VK_PRIOR, true, platform::SB_PAGEUP},
    {kVirtualKey + platform::VK_NEXT, true, platform::SB_PAGEDOWN},
    {kVirtualKey + platform::VK_UP, true, platform::SB_LINEUP},
    {kVirtualKey + platform::VK_DOWN, true, platform::SB_LINEDOWN},
    {kCtrlKey + kVirtualKey + platform::VK_HOME, true, platform::SB_TOP},
    {kCtrlKey + kVirtualKey + platform::VK_END, true, platform::SB_BOTTOM},
    {kVirtualKey + platform::VK_HOME, false, platform::SB_TOP},
    {kVirtualKey + platform::VK_END, false, platform::SB_BOTTOM},
    {kVirtualKey + platform::VK_LEFT, false, platform::SB_LINEUP},
    {kVirtualKey + platform::VK_RIGHT, false, platform::SB_LINEDOWN},
    {kCtrlKey + kVirtualKey + platform::VK_LEFT, false, platform::SB_PAGEUP},
    {kCtrlKey + kVirtualKey + platform::VK_RIGHT, false, platform::SB_PAGEDOWN},
};

}  // namespace

TextWindow::TextWindow(platform::TWindow* parent, const char* title) : BaseWindow(parent, title) {
  lines.SetAddMode(StringList::ADD_APPEND);
  using namespace platform;
  Responses.AddMessage(WM_SIZE, [this](const TMessage& msg) { EvSize(msg); });
  Responses.AddMessage(WM_VSCROLL, [this](const TMessage& msg) {
    VerticalScroll(msg.WParamLo(), static_cast<int>(msg.WParamHi()));
  });
  Responses.AddMessage(WM_HSCROLL, [this](const TMessage& msg) {
    HorizontalScroll(msg.WParamLo(), static_cast<int>(msg.WParamHi()));
  });
}

TextWindow::~TextWindow() = default;

int TextWindow::LineHeight() {
  // Before the font tables are made the height is unknown; a line is then one pixel high
  // rather than a division by zero.
  return std::max(1, GetSystemFontHeight());
}

void TextWindow::AddLine(const char* text) {
  if (text == nullptr) return;
  if (text[0] == '\n') {
    UpdateScrollBars();
    return;
  }
  if (!lines.Add(text)) return;
  // Estimated, not measured: a half-width character is half a line high.
  const auto width = static_cast<std::int64_t>(std::strlen(text)) * LineHeight() / 2;
  widest = static_cast<std::int32_t>(std::max<std::int64_t>(widest, width));
}

void TextWindow::AddLines(StringList& texts) {
  for (Object* text = texts.First(); text != nullptr; text = texts.Next(text)) {
    AddLine(static_cast<ListString*>(text)->GetText());
  }
  UpdateScrollBars();
}

const char* TextWindow::GetLine(int index) {
  const char* text = lines.GetAt(index);
  return text != nullptr ? text : "";
}

void TextWindow::GetScrollPosition(int& offset, int& top) const {
  offset = horizontalOffset;
  top = topLine;
}

void TextWindow::ClearLines() {
  lines.DeleteAll();
  widest = 0;
  horizontalOffset = 0;
  topLine = 0;
  UpdateScrollBars();
}

void TextWindow::SetIndent(int pixels) {
  if (pixels == indent) return;
  indent = pixels;
  UpdateScrollBars();
}

void TextWindow::UpdateScrollBars() {
  if (!IsWindow() || gUpdatingBars) return;
  gUpdatingBars = true;
  const platform::Rect client = GetClientRect();
  const int clientWidth = client.right - client.left;
  const int clientHeight = client.bottom - client.top;
  // The window layer applies a change of the bars to the client area at once.
  if (clientWidth >= widest) {
    ShowBar(kHorizontalBar, platform::WS_HSCROLL, false);
    horizontalOffset = 0;
  } else {
    ShowBar(kHorizontalBar, platform::WS_HSCROLL, true);
  }
  if (clientHeight / LineHeight() >= lines.GetCount()) {
    ShowBar(kVerticalBar, platform::WS_VSCROLL, false);
    topLine = 0;
  } else {
    ShowBar(kVerticalBar, platform::WS_VSCROLL, true);
  }
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  if (barFlags & kHorizontalBar) {
    SetScrollRange(platform::SB_HORZ, 0, widest + indent - width);
    SetScrollPos(platform::SB_HORZ, horizontalOffset);
  }
  if (barFlags & kVerticalBar) {
    SetScrollRange(platform::SB_VERT, 0, lines.GetCount() - height / LineHeight() + 1);
    SetScrollPos(platform::SB_VERT, topLine);
  }
  Invalidate(true);
  gUpdatingBars = false;
}

void TextWindow::Draw(GDI& gdi) {
  const int lineHeight = LineHeight();
  const int count = ClientHeight() / lineHeight + 1;
  for (int i = 0; i < count; ++i) {
    const char* text = lines.GetAt(topLine + i);
    if (text == nullptr) break;
    gdi.SetColor(0);
    gdi.TextOut(indent - horizontalOffset, i * lineHeight, text);
  }
}

void TextWindow::SetupWindow() {
  BaseWindow::SetupWindow();
  UpdateScrollBars();
}

void TextWindow::KeyInput(int character, KeyCode keyCode) {
  for (const KeyScroll& entry : kKeyScrolls) {
    if (entry.key != keyCode) continue;
    if (entry.vertical) {
      VerticalScroll(entry.code, 0);
    } else {
      HorizontalScroll(entry.code, 0);
    }
    return;
  }
  BaseWindow::KeyInput(character, keyCode);
}

void TextWindow::EvSize(const TMessage& msg) {
  if (msg.WParam != platform::SIZE_MINIMIZED) UpdateScrollBars();
}

void TextWindow::VerticalScroll(unsigned code, int thumb) {
  if ((barFlags & kVerticalBar) == 0) return;
  const int visible = ClientHeight() / LineHeight();
  const int page = visible >= 2 ? visible - 1 : 1;
  topLine = ScrollTarget(platform::SB_VERT, code, thumb, 1, page);
  SetScrollPos(platform::SB_VERT, topLine);
  Invalidate(true);
}

void TextWindow::HorizontalScroll(unsigned code, int thumb) {
  if ((barFlags & kHorizontalBar) == 0) return;
  const int line = std::max(1, LineHeight() / 2);
  const int page = std::max(1, ClientWidth() / 2);
  horizontalOffset = ScrollTarget(platform::SB_HORZ, code, thumb, line, page);
  SetScrollPos(platform::SB_HORZ, horizontalOffset);
  Invalidate(true);
}

int TextWindow::ScrollTarget(int bar, unsigned code, int thumb, int line, int page) const {
  int min = 0, max = 0;
  GetScrollRange(bar, min, max);
  int pos = GetScrollPos(bar);
  switch (code) {
    case platform::SB_LINEUP:
      pos -= line;
      break;
    case platform::SB_LINEDOWN:
      pos += line;
      break;
    case platform::SB_PAGEUP:
      pos -= page;
      break;
    case platform::SB_PAGEDOWN:
      pos += page;
      break;
    case platform::SB_THUMBPOSITION:
    case platform::SB_THUMBTRACK:
      pos = thumb;
      break;
    case platform::SB_TOP:
      pos = min;
      break;
    case platform::SB_BOTTOM:
      pos = max;
      break;
    default:
      break;
  }
  return std::clamp(pos, min, std::max(min, max));
}

void TextWindow::ShowBar(std::uint8_t flag, unsigned style, bool show) {
  if (((barFlags & flag) != 0) == show) return;
  if (show) {
    barFlags |= flag;
    SetStyle(GetStyle() | style);
  } else {
    barFlags &= ~flag;
    SetStyle(GetStyle() & ~style);
  }
}

int TextWindow::ClientHeight() {
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  return height;
}

int TextWindow::ClientWidth() {
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  return width;
}

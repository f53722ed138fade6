// The form view's enabler rules as one table of command ranges, each with its condition, so
// that the whole set can be read against the menu and tried as a table. A form is one page:
// the page's tables, figures and objects are the form's.
#include "formeditor/FormCommandEnablers.h"

#include "editor/CommandRanges.h"

namespace form_enablers {
namespace {

using State = EnableSnapshot;
using Rule = bool (*)(const State&);

// --- conditions ------------------------------------------------------------------------------

bool Always(const State&) { return true; }
bool Never(const State&) { return false; }
bool Editable(const State& s) { return !s.IsLocked(); }

bool Content(const State& s) { return s.HasPageContent() && Editable(s); }
bool Tables(const State& s) { return s.pageTables && Editable(s); }
bool Figures(const State& s) { return s.pageFigures && Editable(s); }
bool Objects(const State& s) { return s.pageObjects && Editable(s); }
bool Lines(const State& s) { return (s.pageFigures || s.pageTables) && Editable(s); }

bool Text(const State& s) { return s.HasText() && Editable(s); }
bool CellText(const State& s) { return s.caretKind == State::kCellText && Editable(s); }
bool LineText(const State& s) { return s.caretKind == State::kLineText && Editable(s); }
bool FieldStyle(const State& s) { return CellText(s) && s.cellFieldName; }
bool Marked(const State& s) { return s.block && Editable(s); }
bool AddToDictionary(const State& s) { return Marked(s) && s.dictionaryOpen; }
bool Dictionary(const State& s) { return Text(s) && s.dictionaryOpen; }
bool SearchNext(const State& s) { return Text(s) && s.searchText; }

bool Save(const State& s) { return s.saveNeeded && Content(s); }
/// Read-only forms (mode 3) still print; view-only (mode 2) only in the print preview.
bool Print(const State& s) {
  return s.printerExists && (s.openMode != 2 || s.printPreview) && s.HasPageContent() && !s.tracker;
}
bool InsertObject(const State& s) { return Editable(s) && s.oleReady; }
bool Signature(const State& s) { return Editable(s) && s.signatureText; }
/// A seal is a picture of its own: it needs no signature text.
bool Seal(const State& s) { return Editable(s) && s.sealImage; }
bool Readers(const State& s) { return Editable(s) && s.privateDocument; }

bool CutCopy(const State& s) { return (s.HasPageContent() || s.block) && Editable(s); }
bool Paste(const State& s) {
  if (s.clipboardPageContent) return true;
  const bool ownFormat =
      s.caretKind == State::kLineText ? s.clipboardLineText : s.clipboardFrameText;
  return Text(s) && (s.clipboardText || ownFormat);
}
bool Undo(const State& s) { return s.canUndo && Editable(s); }
bool Redo(const State& s) { return s.canRedo && Editable(s); }

// --- the table ---------------------------------------------------------------------------------

struct Row {
  int first;
  int last;
  Rule rule;
};

// Ascending and without overlaps, so that a command is found by a binary search. The
// footnote and display types only carry check marks, and the settings, zoom and about
// commands have no condition: those rows are always on.
const Row kRows[] = {
    // File and insert commands.
    {1112, 1112, Save},
    {1113, 1113, Content},
    {1117, 1117, Always},
    {1120, 1121, Editable},
    {1130, 1131, Print},
    // Table modes.
    {1201, 1201, Editable},
    {1202, 1204, Tables},
    {1210, 1211, Tables},
    {1216, 1218, Tables},
    {1220, 1225, Tables},
    {1230, 1230, Tables},
    {1240, 1240, Tables},
    // Shape modes.
    {1302, 1305, Editable},
    {1311, 1313, Editable},
    {1321, 1323, Editable},
    {1331, 1335, Editable},
    {1350, 1352, Figures},
    {1360, 1361, Figures},
    {1370, 1371, Figures},
    // Inserting and adjusting objects.
    {1401, 1402, Editable},
    {1403, 1403, Signature},
    {1404, 1404, Seal},
    {1410, 1410, InsertObject},
    {1420, 1421, Objects},
    {1430, 1430, Objects},
    {1440, 1440, Objects},
    // Text, fields, format and layout.
    {1501, 1501, Editable},
    {1511, 1513, Tables},
    {1514, 1514, Never},
    {1515, 1515, Tables},
    {1516, 1516, Never},
    {1517, 1520, Tables},
    {1521, 1521, FieldStyle},
    {1541, 1544, Text},
    {1545, 1546, Text},
    {1547, 1548, Text},
    {1550, 1550, Marked},
    {1556, 1556, Text},
    {1560, 1561, Dictionary},
    {1571, 1573, Content},
    {1574, 1575, Never},
    {1586, 1589, Text},
    {1599, 1599, Text},
    {1601, 1601, Text},
    {1611, 1616, Text},
    {1621, 1624, CellText},
    {1631, 1636, Text},
    {1641, 1643, CellText},
    {1646, 1648, Text},
    {1651, 1653, CellText},
    {1656, 1660, LineText},
    {1662, 1662, Text},
    {1663, 1665, CellText},
    {1666, 1666, Never},  // widow control: its check mark still shows the flag
    {1667, 1667, Text},
    {1668, 1668, CellText},
    {1669, 1669, LineText},
    {1671, 1674, CellText},
    {1680, 1681, Text},
    {1682, 1682, CellText},
    // Blocks, search and the clipboard.
    {1701, 1703, Text},
    {1709, 1712, Marked},
    {1720, 1720, AddToDictionary},
    {1730, 1731, Text},
    {1732, 1732, SearchNext},
    {1740, 1741, CutCopy},
    {1742, 1742, Paste},
    {1743, 1743, Never},
    // Line and object adjustment, region operations.
    {1801, 1802, Lines},
    {1811, 1814, Lines},
    {1820, 1820, Content},
    {1822, 1825, Content},
    {1830, 1830, Lines},
    {1831, 1831, Content},
    {1841, 1841, Content},
    {1843, 1845, Content},
    {1851, 1851, Content},
    {1853, 1856, Content},
    // Undo, repeat, page content.
    {1901, 1901, Undo},
    {1902, 1902, Redo},
    {1903, 1904, Content},
    {1910, 1910, Content},
    {1912, 1912, Tables},
    {1914, 1914, Tables},
    {1916, 1916, Tables},
    {1918, 1918, Tables},
    {1920, 1920, Content},
    {1922, 1922, Content},
    // Settings, footnote and display types, zoom, about.
    {2004, 2004, Always},
    {2010, 2010, Always},
    {2013, 2014, Editable},
    {2015, 2015, Readers},
    {2020, 2020, Editable},
    {2031, 2042, Always},
    {2051, 2059, Always},
    {2070, 2070, Editable},
    {2081, 2081, Always},
    {2083, 2086, Always},
    {2090, 2090, Always},
    {2222, 2222, Always},
    // The tool bar's font boxes.
    {2360, 2362, Text},
};

const Row* FindRow(int command) { return command_ranges::Find(kRows, command); }

}  // namespace

const std::vector<int>& Commands() {
  static const std::vector<int> commands = command_ranges::List(kRows);
  return commands;
}

command_enablers::Decision Decide(int command, const EnableSnapshot& state) {
  const Row* row = FindRow(command);
  if (row == nullptr) return {};
  command_enablers::Decision decision;
  decision.checked = command_enablers::CheckMark(command, state);
  decision.enabled = row->rule(state);
  return decision;
}

}  // namespace form_enablers

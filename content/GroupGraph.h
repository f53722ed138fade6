// A figure: one or more chains of pieces with an optional fill, which only a figure whose
// chains are all closed keeps, and an optional text laid along its path. After every change
// of a chain the figure recomputes its fill state and its length and lays its text out again.
#pragma once

#include <cstdint>

#include "base/LinkList.h"
#include "base/Object.h"

class BaseFileIO;
class BaseGraph;
class ConnectGraph;
class FontData;
class GDI;
class LineText;
struct TextReadContext;

class GroupGraph : public Object {
 public:
  /// Fill modes: none, the area inverted (black through not-xor), the pattern in the colour.
  static constexpr int kNoFill = 0;
  static constexpr int kInvertFill = 1;
  static constexpr int kPatternFill = 2;
  static constexpr std::int32_t kWhite = 0xffffff;
  /// The newest version that stores the fill mode as a drawing mode.
  static constexpr int kLastDrawModeVersion = 259;

  GroupGraph();
  GroupGraph(const GroupGraph&) = delete;
  GroupGraph& operator=(const GroupGraph&) = delete;
  ~GroupGraph() override;

  /// Deletes every chain and the text.
  void Clear();
  bool IsEmpty() const { return chains.IsEmpty(); }
  bool IsFillable() const { return fillable != 0; }
  LinkList& GetChains() { return chains; }
  int GetTotalLength() const { return totalLength; }

  /// A new chain holding the piece, appended; on a failure the piece stays the caller's.
  bool NewChainWithPiece(BaseGraph* piece, FontData* font);
  /// The chain joins this figure at the end, or first (after null) or after another chain.
  bool AddChain(ConnectGraph* chain, FontData* font);
  bool InsertChain(ConnectGraph* after, ConnectGraph* chain, FontData* font);
  /// Unlinks the chain without deleting it.
  void RemoveChain(ConnectGraph* chain, FontData* font);
  void DeleteChain(ConnectGraph* chain, FontData* font);
  /// Cuts the piece's chain at the piece; a chain left empty is deleted.
  bool RemovePiece(BaseGraph* piece, FontData* font);
  void Move(int dx, int dy, FontData* font);

  /// The fourth value is not kept.
  void SetFill(int pattern, int mode, std::int32_t colour, int reserved);
  /// An inverted fill is reported, and from then on kept, as the pattern fill.
  void GetFill(int& pattern, int& mode, std::int32_t& colour, int& reserved);
  /// Deletes the old text and takes the new one (may be null).
  void SetLineText(LineText* text);
  LineText* GetLineText() const { return text; }

  /// Fillable when there are chains and all are closed; a figure that is not loses its fill.
  /// Then the length and the text's layout follow the chains.
  void UpdateFillState(FontData* font);
  void LayoutText(FontData* font);

  /// The fill (when fillable), the outlines on top, then the text.
  void Draw(GDI& gdi, int dx, int dy) const;
  void DrawOutline(GDI& gdi, int dx, int dy) const;
  BaseGraph* FindNearestPiece(int x, int y, int& distance) const;
  BaseGraph* FindNearestEnd(int x, int y, int& handle, int& distance) const;
  /// The union of the chains' bounds; inverted extremes without chains.
  void GetBounds(int& left, int& top, int& right, int& bottom) const;
  bool IsInside(int left, int top, int right, int bottom) const;
  /// Scales every chain about the figure's top-left corner.
  void Scale(float sx, float sy, FontData* font);
  /// The point `distance` along the chains in order; past the end the last piece's end.
  void PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const;
  /// Copies of the other figure's chains, fill (through GetFill) and text.
  bool CopyFrom(GroupGraph& other, FontData* font);

  // Services on the text along the figure; without a text they do nothing and answer 0.
  void ReleaseTextBitmaps(bool writeFirst);
  std::int32_t GetTextWordCount() const;
  bool ConvertText(int conversion);
  bool ConvertTextPunctuation();
  bool ConvertTextSpecialCodes(int fromSet, int toSet);

  /// The figure record: fill, reserved word, chains, then the text's words and settings.
  [[nodiscard]] bool Write(BaseFileIO& file, std::int32_t& sum) const;
  /// A failure leaves the chains read so far; the fill is then not set.
  [[nodiscard]] bool Read(BaseFileIO& file, std::int32_t& sum, int version,
                          const TextReadContext& context);

 private:
  /// A new chain at the end that joins the figure only once the caller has filled it, so
  /// that filling many chains does not recompute the figure for each piece; null (error 1)
  /// when it cannot be made.
  ConnectGraph* AppendDetachedChain();
  /// The text's words and settings after a word count that is not 0; the figure takes the
  /// text only when all of it was read.
  [[nodiscard]] bool ReadText(BaseFileIO& file, std::int32_t& sum, std::int32_t words,
                              const TextReadContext& context);

  std::uint8_t pattern = 0;
  std::uint8_t mode = kNoFill;
  std::int32_t colour = kWhite;
  LinkList chains;
  LineText* text = nullptr;
  std::int16_t totalLength = 0;
  std::uint8_t fillable = 0;
};

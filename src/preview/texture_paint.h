// Pen strokes on the painted texture: free-hand lines, straight lines with an XOR preview,
// and the eraser that copies the base picture back. Colour and alpha stay in step.
#pragma once

#include <cstdint>

#include <QPoint>
#include <QRect>
#include <QRgb>

#include "preview/preview_texture.h"

namespace orvane {

enum TPenTool : std::uint8_t {
  ptPen = 0,     // free-hand pen
  ptLine = 1,    // a straight line in progress (between a Shift-press and the release)
  ptEraser = 2,  // copies the base picture back
};

// The pen's own state; it outlives tab changes.
struct TPenState {
  TPenTool Tool = ptPen;
  QPoint Pos;                 // where the next free-hand segment starts
  QPoint LineStart, LineEnd;  // the straight line being drawn
};

// What the settings say about the pen for one gesture.
struct TPenStyle {
  QRgb Colour = 0xFF000000u;
  int Width = 3;       // pixels
  int EraseWidth = 10; // half the side of the eraser square
};

// The grey that the straight line's preview is XORed with.
inline constexpr QRgb kLinePreviewColour = 0xFF585858u;

// Each returns the pixels it may have changed in the painted pair (empty when none), so
// the view only has to take that part again.
QRect PenDown(TTextureSet& textures, TPenState& pen, const TPenStyle& style, int x, int y, bool shift);
QRect PenMove(TTextureSet& textures, TPenState& pen, const TPenStyle& style, int x, int y);
QRect PenUp(TTextureSet& textures, TPenState& pen, const TPenStyle& style, int x, int y);

// Copies the 2e x 2e square with top-left corner (x - e, y - e) from the base pair into
// the painted pair, clipped to the texture.
QRect EraseAt(TTextureSet& textures, int x, int y, int e);

// Copies the pixels of rect (clipped to both pictures) from one picture into another of
// the same format.
void CopyPixels(const QImage& from, QImage& to, const QRect& rect);

}  // namespace orvane

// The Texture tab: the view is the painted texture itself, 1:1, and the mouse paints on it.
#pragma once

#include <QRect>

#include "modes/contract/capabilities.h"
#include "modes/contract/mode_handlers.h"
#include "preview/texture_paint.h"

namespace orvane {

class TTextureMode : public TMode, public TPenStrokes {
 public:
  explicit TTextureMode(TModeContext context);

  const TModeTraits& Traits() const override;

  // Shows the painted colour bitmap at the texture's size. Right after a stroke step
  // only the pixels that step changed are copied again.
  void Draw(TSculptData& model, QImage& image) override;
  // The other slots do nothing: the mouse goes to the pen instead.
  bool Press(TSculptData&, int, int, bool) override { return false; }
  void SelectRect(TSculptData&, int, int, int, int, bool) override {}
  void DragMove(TSculptData&, double, double) override {}
  void UpdateFrame(TSculptData&, bool) override {}
  void DragHandle(TSculptData&, int, int, int, int, int) override {}
  int HitTest(TSculptData&, int, int) override { return -1; }
  void DragFollow(TSculptData&, double, double) override {}

  // The view may hold another tab's drawing: the next Draw copies everything.
  void Activate(TSculptData&) override { FViewInStep = false; }

  void StrokeBegin(int x, int y, bool shift) override;
  void StrokeMove(int x, int y) override;
  void StrokeEnd(int x, int y) override;
  void ChoosePenTool(TPenTool tool) override;
  TPenTool PenTool() const override { return FPen.Tool; }

  const TPenState& Pen() const { return FPen; }

 private:
  TPenStyle Style() const;
  void Changed(const QRect& rect);

  TModeContext Context;
  TPenState FPen;
  QRect FChanged;             // pixels the last stroke steps changed, not yet in the view
  bool FStrokeStep = false;   // a stroke step ran since the last Draw
  bool FViewInStep = false;   // the view image equals the painted colour outside FChanged
  const uchar* FViewBits = nullptr;  // the picture that was last drawn into
};

}  // namespace orvane

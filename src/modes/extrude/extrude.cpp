// EXTRUDE mode state: the section cursor and its marks, the view mapping, the read-out and
// the background picture.
#include "modes/extrude/extrude.h"

#include <algorithm>

#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "modes/shared/section_cursor.h"

namespace orvane {

namespace {
constexpr TOffer kExtrudeOffers[] = {
    {TModeOp::Rotate},
    {TModeOp::Align},
    {TModeOp::EqualIntervals},
    {TModeOp::EqualCurves},
    // The section twist turns a SPHERE's rows about the axis.
    {TModeOp::Twist, {}, OnSphere, OnSphere},
    {TModeOp::Optimize},
    {TModeOp::Smooth},
    {TModeOp::Pillar},
    {TModeOp::Ball, "LATHE"},
    {TModeOp::Bevel, "LATHE"},
    {TModeOp::FillPillar},
    {TModeOp::SideSmooth},
    {TModeOp::Symmetry},
};

constexpr TModeTraits kExtrudeTraits{
    .Key = "EXTRUDE",
    .Caption = "EXTRUDE",
    .SculptTypes = SculptTypeBit(stSphere) | SculptTypeBit(stTorus) | SculptTypeBit(stCylinder),
    .Press = TPressKind::Frame,
    .ZoomSetting = &TAppSettings::Zoom,
    .ShowsReadout = true,
    .ReadoutColours = {kRed, kRed, kLime},
    .BackgroundTitle = "Load EXTRUDE Background Picture",
    .Offers = kExtrudeOffers,
};
}  // namespace

TExtrudeMode::TExtrudeMode(TModeContext context) : Context(context) { FillMarks(Sides, 1); }

const TModeTraits& TExtrudeMode::Traits() const { return kExtrudeTraits; }

// Row 0 of a TORUS is the seam twin of row R-1: the cursor stays off it. Moved before the
// view is drawn, so the overlay marks name the row the view shows.
void TExtrudeMode::Activate(TSculptData& model) {
  TGridGeometry& g = Context.Grid;
  if (model.SculptType == stTorus && g.ExtrudeRow == 0) g.ExtrudeRow = g.RowCount - 1;
}

TReadout TExtrudeMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

void TExtrudeMode::StepSection(const TSculptData& model, bool up) {
  StepRowCursor(Context.Grid.ExtrudeRow, Context.Grid.RowCount, model.SculptType == stTorus ? 1 : 0, up);
}

std::string TExtrudeMode::SectionLabel() const { return RowCursorLabel(Context.Grid, Context.Grid.ExtrudeRow); }

// The drawn section rows (the whole cap web of a SPHERE) with their point markers.
QRect TExtrudeMode::SectionArea(const TSculptData& model) const {
  const auto rows = SectionRows(model);
  QRect area;
  for (int j = rows.first; j <= rows.second; ++j)
    for (int i = 0; i < Context.Grid.ColumnCount; ++i) {
      const TDbl3D& v = model.Vertices[i][j];
      area |= QRect(ViewX(v.X), ViewY(v.Y), 1, 1);
    }
  const int r = ViewMetrics(Context.Settings).PointerSize;
  return area.adjusted(-r, -r, r, r);
}

int TExtrudeMode::SidesFirstIndex(const TSculptData& model) const { return model.SculptType == stTorus ? 0 : 1; }

int TExtrudeMode::SymmetryMode() const {
  const int mode = Context.View ? Context.View->SymmetryMode : 0;
  return mode >= 0 && mode <= 4 ? mode : 0;
}

int TExtrudeMode::SectionRow() const {
  const TGridGeometry& g = Context.Grid;
  if (g.ExtrudeRow >= 0 && g.ExtrudeRow < g.RowCount) return g.ExtrudeRow;
  return std::min(g.CapRows, g.RowCount - 1);
}

std::pair<int, int> TExtrudeMode::SectionRows(const TSculptData& model) const {
  const int row = SectionRow();
  if (model.SculptType == stSphere && row == Context.Grid.CapRows) return {0, row};
  return {row, row};
}

int TExtrudeMode::ViewX(double x) const { return ToViewFalling(Context.Settings, x); }
int TExtrudeMode::ViewY(double y) const { return ToViewFalling(Context.Settings, y); }
double TExtrudeMode::XAt(double px) const { return FromViewFalling(Context.Settings, px); }
double TExtrudeMode::YAt(double py) const { return FromViewFalling(Context.Settings, py); }

}  // namespace orvane

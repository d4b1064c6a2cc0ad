// HOOP mode state: the view plane, the row cursor, its marks, the read-out and the background.
#include "modes/hoop/hoop.h"

#include <algorithm>

#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"
#include "grid/marks.h"
#include "modes/shared/section_cursor.h"

namespace orvane {

namespace {
constexpr TOffer kHoopOffers[] = {
    {TModeOp::Rotate},
    {TModeOp::Align},
    {TModeOp::EqualIntervals},
    {TModeOp::Smooth},
    {TModeOp::Pillar, "BEND"},
    {TModeOp::FillPillar, "EXTRUDE"},
    // Sides > Smooth works on the EXTRUDE marks.
    {TModeOp::SideSmooth, "EXTRUDE"},
    {TModeOp::Symmetry},
};

constexpr TModeTraits kHoopTraits{
    .Key = "HOOP",
    .Caption = "HOOP",
    .SculptTypes = kSphereAndCylinder,
    .Press = TPressKind::Frame,
    .ZoomSetting = &TAppSettings::Zoom,
    .ShowsReadout = true,
    .ReadoutColours = {kRed, kRed, kLime},
    .BackgroundTitle = "Load HOOP Background Picture",
    .Offers = kHoopOffers,
};
}  // namespace

// Every row starts linked, because SpreadHoopRow copies the edited row only to rows whose side
// mark is 1.
THoopMode::THoopMode(TModeContext context) : Context(context) { FillMarks(Sides, 1); }

const TModeTraits& THoopMode::Traits() const { return kHoopTraits; }

TReadout THoopMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

void THoopMode::StepSection(const TSculptData&, bool up) {
  StepRowCursor(Context.Grid.HoopRow, Context.Grid.RowCount, 0, up);
}

std::string THoopMode::SectionLabel() const { return RowCursorLabel(Context.Grid, Context.Grid.HoopRow); }

// The drawn hoop of the cursor's row with its point markers.
QRect THoopMode::SectionArea(const TSculptData& model) const {
  // The area starts empty, and uniting an empty QRect with a 1x1 rect gives that rect, so the loop
  // builds the bounding box of the drawn points.
  QRect area;
  for (int i = 0; i < Context.Grid.ColumnCount; ++i) {
    // The area uses the current vertices, not the committed ones, mapped through the plane fitted
    // at activation.
    const TDPoint p = View.To(model.Vertices[i][Row()]);
    area |= QRect(ViewX(p.X), ViewY(p.Y), 1, 1);
  }
  const int r = ViewMetrics(Context.Settings).PointerSize;
  // The box grows by the pointer size on each side so the markers around the points fit, e.g.
  // points spanning x 10..20 with r = 4 cover 6..24.
  return area.adjusted(-r, -r, r, r);
}

// HoopRow is shared grid state and may lie outside this grid, e.g. HoopRow 12 with 10 rows gives
// row 9.
int THoopMode::Row() const { return std::clamp(Context.Grid.HoopRow, 0, Context.Grid.RowCount - 1); }

// u maps to pixels rising to the right, while w maps falling, so a greater height gives a smaller
// screen y.
int THoopMode::ViewX(double u) const { return ToViewRising(Context.Settings, u); }
int THoopMode::ViewY(double w) const { return ToViewFalling(Context.Settings, w); }
double THoopMode::UAt(double x) const { return FromViewRising(Context.Settings, x); }
double THoopMode::WAt(double y) const { return FromViewFalling(Context.Settings, y); }

void THoopMode::FitHoopView(const TSculptData& model) {
  const int row = Row();
  // The rung runs from column 0 to the middle column, and the plane stays fixed here even when
  // that rung is later moved.
  View = FitHoopPlane(model.Vertices[0][row], model.Vertices[Context.Grid.MidColumn][row]);
}

}  // namespace orvane

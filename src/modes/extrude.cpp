// EXTRUDE mode state: the section cursor, its marks and the read-out.
#include "modes/extrude.h"

#include "model/marks.h"
#include "model/types.h"
#include "modes/section_cursor.h"

namespace orvane {

namespace {
constexpr TModeTraits kExtrudeTraits{
    .Id = emExtrude,
    .Caption = "EXTRUDE",
    .Press = TPressKind::Frame,
    .Zoom = TZoomKind::View,
    .Controls = mcReadout | mcSectionCursor,
    .ReadoutColours = {kRed, kRed, kLime},
    .BackgroundTitle = "Load EXTRUDE Background Picture",
};
}  // namespace

TExtrudeMode::TExtrudeMode(TModeContext context) : TBlankMode(context, kExtrudeTraits) { FillMarks(Sides, 1); }

// Row 0 of a TORUS is the seam twin of row R-1: the cursor stays off it.
void TExtrudeMode::Activated(TSculptData& model) {
  TGridGeometry& g = Context.Grid;
  if (model.SculptType == stTorus && g.ExtrudeRow == 0) g.ExtrudeRow = g.RowCount - 1;
}

TReadout TExtrudeMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

void TExtrudeMode::StepSection(const TSculptData& model, bool up) {
  StepRowCursor(Context.Grid.ExtrudeRow, Context.Grid.RowCount, model.SculptType == stTorus ? 1 : 0, up);
}

std::string TExtrudeMode::SectionLabel() const { return RowCursorLabel(Context.Grid, Context.Grid.ExtrudeRow); }

int TExtrudeMode::SidesFirstIndex(const TSculptData& model) const { return model.SculptType == stTorus ? 0 : 1; }

}  // namespace orvane

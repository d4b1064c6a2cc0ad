// HOOP mode state: the hoop row cursor, its marks and the read-out.
#include "modes/hoop.h"

#include "model/marks.h"
#include "modes/section_cursor.h"

namespace orvane {

namespace {
constexpr TModeTraits kHoopTraits{
    .Id = emHoop,
    .Caption = "HOOP",
    .Press = TPressKind::Frame,
    .Zoom = TZoomKind::View,
    .Controls = mcReadout | mcSectionCursor,
    .ReadoutColours = {kRed, kRed, kLime},
    .BackgroundTitle = "Load HOOP Background Picture",
};
}  // namespace

// Every row's side mark starts at 1 before any edit.
THoopMode::THoopMode(TModeContext context) : TBlankMode(context, kHoopTraits) { FillMarks(Sides, 1); }

// The read-out ignores the model and depends only on the settings and the pixel.
TReadout THoopMode::Readout(const TSculptData&, int x, int y) { return MirroredReadout(Context.Settings, x, y); }

void THoopMode::StepSection(const TSculptData&, bool up) {
  // The cursor is the grid's shared HoopRow, so stepping here also moves what SectionCursor points
  // at.
  StepRowCursor(Context.Grid.HoopRow, Context.Grid.RowCount, 0, up);
}

std::string THoopMode::SectionLabel() const { return RowCursorLabel(Context.Grid, Context.Grid.HoopRow); }

}  // namespace orvane

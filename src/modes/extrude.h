// The EXTRUDE mode: one row of the grid as a cross-section seen from above, carried along
// the linked rows.
#pragma once

#include "modes/mode_handlers.h"

namespace orvane {

class TExtrudeMode : public TBlankMode {
 public:
  explicit TExtrudeMode(TModeContext context);

  void Activated(TSculptData& model) override;
  TReadout Readout(const TSculptData&, int x, int y) override;
  int* SectionCursor() override { return &Context.Grid.ExtrudeRow; }
  void StepSection(const TSculptData& model, bool up) override;
  std::string SectionLabel() const override;
  TMarkArray* SectionMarks() override { return &Sides; }
  int SidesFirstIndex(const TSculptData& model) const override;

  TMarkArray& ExtrudeSides() { return Sides; }

 private:
  TMarkArray Sides{};
};

}  // namespace orvane

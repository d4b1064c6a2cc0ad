// The HOOP mode: the outline of one ring of the grid, copied to the linked rings.
#pragma once

#include "modes/mode_handlers.h"

namespace orvane {

class THoopMode : public TBlankMode {
 public:
  explicit THoopMode(TModeContext context);

  TReadout Readout(const TSculptData&, int x, int y) override;
  int* SectionCursor() override { return &Context.Grid.HoopRow; }
  void StepSection(const TSculptData& model, bool up) override;
  std::string SectionLabel() const override;
  TMarkArray* SectionMarks() override { return &Sides; }
  int SidesFirstIndex(const TSculptData&) const override { return 0; }

  TMarkArray& HoopSides() { return Sides; }

 private:
  TMarkArray Sides{};
};

}  // namespace orvane

// The small interfaces a mode may offer beyond the contract every mode keeps. The controls
// that need one ask the active mode for it (Capability<T>) and stay hidden or off without it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <QRect>
#include <QString>

#include "grid/sculpt_data.h"
#include "grid/types.h"
#include "modes/contract/line_flags.h"
#include "preview/texture_paint.h"

namespace orvane {

class TMode;

template <class T>
T* Capability(TMode& mode) {
  return dynamic_cast<T*>(&mode);
}
template <class T>
const T* Capability(const TMode& mode) {
  return dynamic_cast<const T*>(&mode);
}

// A section cursor that "<" and ">" step, with marks on its section lines (the Sides menu).
class TSectionCursor {
 public:
  virtual ~TSectionCursor() = default;
  // The cursor (a field of the grid geometry).
  virtual int& Cursor() = 0;
  // Steps the cursor with wrap-around; "<" is up == false.
  virtual void StepSection(const TSculptData& model, bool up) = 0;
  // Where the view draws the section under the cursor (image pixels), empty if nowhere.
  virtual QRect SectionArea(const TSculptData&) const { return {}; }
  // The two-character label of the line under the cursor, for the section line button.
  virtual std::string SectionLabel() const = 0;
  // The marks of the section lines.
  virtual TMarkArray& SectionMarks() = 0;
  // Whether the marks are columns (listed mirrored, as the view shows them).
  virtual bool SectionsAreColumns() const { return false; }
  // The first mark the Sides dialog lists (0 or 1).
  virtual int SidesFirstIndex(const TSculptData&) const { return 1; }
};

// The column and row lines a mode shows and takes presses on (View > Edit Line...).
class TLineChoice {
 public:
  virtual ~TLineChoice() = default;
  virtual TClayLines& Lines() = 0;
};

// The point controls: move the selection by levels, or set the one selected vertex's levels.
class TLevelEntry {
 public:
  virtual ~TLevelEntry() = default;
  virtual bool Nudge(TSculptData& model, int dx, int dy, int dz) = 0;
  virtual bool SetLevels(TSculptData& model, int x, int y, int z) = 0;
  // The map levels of the one selected vertex; nothing with any other selection.
  virtual std::optional<std::array<int, 3>> SelectedLevels(const TSculptData& model) const = 0;
};

// Pen strokes on the texture (image pixels, Shift for a straight line), and the pen buttons.
class TPenStrokes {
 public:
  virtual ~TPenStrokes() = default;
  virtual void StrokeBegin(int x, int y, bool shift) = 0;
  virtual void StrokeMove(int x, int y) = 0;
  virtual void StrokeEnd(int x, int y) = 0;
  // The pen buttons choose the free-hand pen or the eraser.
  virtual void ChoosePenTool(TPenTool tool) = 0;
  virtual TPenTool PenTool() const = 0;
};

// A choice of cross-section types (the Section menu), each with a name and an outline for
// its icon: points (t, h), t from 0 to 1 across, h from -1 to 1; an empty outline has none.
class TSectionTypes {
 public:
  virtual ~TSectionTypes() = default;
  virtual int SectionTypeCount() const = 0;
  virtual std::string_view SectionTypeName(int type) const = 0;
  virtual TDPoints SectionTypeOutline(int type) const = 0;
  virtual int SectionType() const = 0;
  virtual void SetSectionType(int type) = 0;
};

// The view planes the XZ, YZ and XY buttons choose between (0, 1, 2).
class TViewPlanes {
 public:
  virtual ~TViewPlanes() = default;
  virtual int ViewPlane() const = 0;
  virtual void SetViewPlane(int plane) = 0;
};

// A background picture behind the view (View > Load Background..., Disp Background).
class TBackgroundView {
 public:
  virtual ~TBackgroundView() = default;
  // On failure the old picture stays and *reason says why.
  virtual bool LoadBackgroundPicture(const QString& name, QString* reason) = 0;
  virtual bool HasBackground() const = 0;
  virtual bool ShowBackground() const = 0;
  // The toggle is remembered, but a picture is composited only once one is loaded.
  virtual void SetShowBackground(bool show) = 0;
};

}  // namespace orvane

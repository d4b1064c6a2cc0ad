// The 2D edit view's controller: the scroll area and the image the active mode draws into,
// the drag state machine that routes presses, moves and releases to the mode, the rubber
// band, the read-out and the cursor, the zoom and the arrow keys.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QRect>

#include "app/edit_view/cursors.h"
#include "drawing/selection_frame.h"
#include "grid/settings.h"
#include "modes/contract/mode_traits.h"

class QMenu;
class QScrollArea;
class QWidget;

namespace orvane {

class TEditImage;
class TEditor;

// Drag state of the 2D view.
enum TDragState : std::uint8_t {
  dsNone = 0,
  dsMove = 1,
  dsRubberBand = 2,
  dsBitmapRubberBand = 3,
  dsPaint = 4,
  dsHandle = 5,
  dsPivot = 6,
};

class TEditView : public QObject {
  Q_OBJECT
 public:
  // Builds the scroll area and the image on the page.
  TEditView(TEditor& editor, QWidget* page);

  QScrollArea* ScrollArea() const { return FScroll; }
  TEditImage* Image() const { return FImage; }
  // The menu a right press opens while something is selected.
  void SetContextMenu(QMenu* menu) { FContextMenu = menu; }
  // The zoom factors start from the stored zoom settings.
  void SettingsLoaded();

  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x, int y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  // A drag whose release was lost (the window lost the mouse) ends as a release would.
  void EndDrag();
  // The arrow keys move the selection by the grid step, or press the nudge buttons; Ctrl
  // with + and - zooms.
  void KeyUp(int key, Qt::KeyboardModifiers mods);
  // A wheel turn over the view's half zooms, keeping the point under the mouse; true when
  // the view has a zoom, so the scroll area must not scroll by the same turn.
  bool Wheel(const QPoint& globalPos, int delta);

  TDragState DragState() const { return FDragState; }
  int HandleCode() const { return FHandleCode; }

  // The zoom the view is drawn at, and the fractional zoom the wheel steps.
  int DrawZoom() const;
  double ZoomFactor() const { return FZoom; }
  // The zoom keeps the image point at anchor (a point of the scroll area's viewport) in
  // place; without one, the viewport's centre.
  void ZoomBy(double d, std::optional<QPoint> anchor = std::nullopt);
  void ZoomOutBy(double d, std::optional<QPoint> anchor = std::nullopt);
  // Scrolls as little as needed to show the area (image pixels).
  void ScrollIntoView(const QRect& area);
  // Lets the scroll area take the image's new size before a scroll position is set.
  void Settle();
  // The scroll position as fractions of the ranges, and back.
  std::pair<double, double> ScrollFractions() const;
  void RestoreScroll(std::pair<double, double> fractions);
  // Gives the view the keyboard focus, once the window shows.
  void FocusView();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TPressKind PressKind() const;
  void ShowReadout(int x, int y);
  void DrawRubberBand();
  void PressFrame(Qt::KeyboardModifiers mods);
  // The zoom factor and setting of the active mode; null where its view has no zoom.
  double* ZoomFactorOfMode();
  int* ZoomSettingOfMode();
  void SetZoomKeeping(double factor, std::optional<QPoint> anchor);

  TEditor& FEditor;
  QScrollArea* FScroll;
  TEditImage* FImage;
  QMenu* FContextMenu = nullptr;
  TCursorSet FCursors;
  int FPressX = 0, FPressY = 0;
  int FCurX = 0, FCurY = 0;
  TDragState FDragState = dsNone;
  int FHandleCode = fhNone;
  double FZoom = 2.0;
  // The wheel's fractional zoom beside each other zoom setting.
  std::vector<std::pair<int TAppSettings::*, double>> FZoomFactors;
};

}  // namespace orvane

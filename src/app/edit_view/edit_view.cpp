/*
 * Turns the image widget's mouse signals, the keys and the wheel into calls on the active mode,
 * chosen by the press kind in the mode's traits: a Paint press drives the pen capability, a
 * CellBand press starts a cell rubber band, and a Frame press grabs a handle, the inside, the
 * pivot or a point, or starts a rubber band. The drag state set at the press decides what each
 * move and the release do. The release commits the base, records at most one undo step and
 * refreshes the editor. Zoom is held as a fractional factor for each zoom setting, the stored
 * integer setting is rounded from it, and the scroll bars are moved so the anchored point stays
 * under the mouse.
 */
#include "app/edit_view/edit_view.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/controls/mode_controls.h"
#include "app/edit_view/edit_image.h"
#include "app/editor.h"
#include "app/render/preview_refresh.h"
#include "app/widget_names.h"
#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"
#include "grid/rounding.h"
#include "modes/contract/capabilities.h"

namespace orvane {

TEditView::TEditView(TEditor& editor, QWidget* page)
    : QObject(page), FEditor(editor), FCursors(TCursorSet::Create()) {
  // The scroll area takes focus so that key presses reach it. The filter watches both the area and
  // its viewport, because wheel events arrive at the viewport.
  FScroll = Named(new QScrollArea(page), "ScrollBox1");
  FScroll->setMinimumSize(200, 200);
  FScroll->setFocusPolicy(Qt::StrongFocus);
  FImage = Named(new TEditImage(FScroll), "Image");
  FScroll->setWidget(FImage);
  connect(FImage, &TEditImage::MousePressed, this, &TEditView::MouseDown);
  connect(FImage, &TEditImage::MouseMoved, this, &TEditView::MouseMove);
  connect(FImage, &TEditImage::MouseReleased, this, &TEditView::MouseUp);
  FScroll->installEventFilter(this);
  FScroll->viewport()->installEventFilter(this);
}

void TEditView::SettingsLoaded() {
  // Clearing the list lets each other factor start again from its stored setting the next time its
  // mode is active.
  FZoom = FEditor.Settings().Zoom;
  FZoomFactors.clear();
}

TPressKind TEditView::PressKind() const { return FEditor.ActiveMode().Traits().Press; }

void TEditView::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y) {
  // A second press during a drag is dropped here as well, because CommandsBlocked also covers a
  // drag in progress.
  if (FEditor.CommandsBlocked() || !FImage->isEnabled()) return;
  TMode& mode = FEditor.ActiveMode();
  TSculptData& model = FEditor.Document().Model();
  const TPressKind kind = PressKind();
  // A pen paints with any button.
  if (kind == TPressKind::Paint) {
    TPenStrokes* pens = Capability<TPenStrokes>(mode);
    if (!pens) return;
    FDragState = dsPaint;
    FPressX = FCurX = x;
    FPressY = FCurY = y;
    pens->StrokeBegin(x, y, mods & Qt::ShiftModifier);
    FEditor.DrawView();
    return;
  }
  // Any other button only opens the context menu, and only when something is selected in a mode
  // that edits the model; no drag starts.
  if (button != Qt::LeftButton) {
    if (model.SelectedCount > 0 && mode.Traits().EditsModel && FContextMenu) FContextMenu->popup(QCursor::pos());
    return;
  }
  FPressX = x;
  FPressY = y;
  if (kind == TPressKind::CellBand) {
    FDragState = dsBitmapRubberBand;
    FCurX = x;
    FCurY = y;
    // The cell-band press reaches the mode at once; the rectangle itself is selected on release.
    mode.Press(model, x, y, mods & Qt::ShiftModifier);
    DrawRubberBand();
    return;
  }
  if (kind == TPressKind::Frame) PressFrame(mods);
}

// A press in a drawing mode: a frame handle, the frame's inside or pivot, a point, or the
// start of a rubber band.
void TEditView::PressFrame(Qt::KeyboardModifiers mods) {
  TMode& mode = FEditor.ActiveMode();
  TSculptData& model = FEditor.Document().Model();
  const bool add = mods & Qt::ShiftModifier;
  // Shift skips the hit test, so the press adds a point or starts a band. Alt counts as a press on
  // the frame's inside, so it moves.
  const int code = add ? fhNone : (mods & Qt::AltModifier) ? fhInside : mode.HitTest(model, FPressX, FPressY);
  if (code == fhNone) {
    const bool grabbed = mode.Press(model, FPressX, FPressY, add);
    // The mode's press may change the selection, so the base is committed before any drag starts
    // from it.
    CommitBase(model, FEditor.Document().Grid());
    if (grabbed) {
      FDragState = dsMove;
      mode.UpdateFrame(model, true);
      FEditor.DrawView();
    } else {
      FDragState = dsRubberBand;
      FCurX = FPressX;
      FCurY = FPressY;
      DrawRubberBand();
    }
  } else if (code == fhInside) {
    FDragState = dsMove;
  } else if (code == fhPivot) {
    FDragState = dsPivot;
  } else {
    FDragState = dsHandle;
    // With Ctrl held, a corner handle drags under its FreeCorner code; the chosen code is kept for
    // the whole drag.
    FHandleCode = (IsCorner(code) && (mods & Qt::ControlModifier)) ? FreeCorner(code) : code;
  }
}

void TEditView::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x, int y) {
  if (FEditor.Starting()) return;
  // A popup or another window can swallow the release: end the drag as a release would.
  // A pen paints with any button, the other drags with the left one.
  const Qt::MouseButtons held = FDragState == dsPaint ? Qt::MouseButtons(Qt::AllButtons) : Qt::LeftButton;
  if (FDragState != dsNone && !(buttons & held)) {
    MouseUp(Qt::LeftButton, mods, x, y);
    return;
  }
  TMode& mode = FEditor.ActiveMode();
  TSculptData& model = FEditor.Document().Model();
  const double zoom = DrawZoom();
  // Offsets are in model units from the press point, with y flipped because image rows grow
  // downward. At zoom 4, a move 20 pixels right and 8 up gives dx 5 and dy 2.
  const double dx = (x - FPressX) / zoom;
  const double dy = (FPressY - y) / zoom;
  switch (FDragState) {
    case dsMove:
      // DragMove gets the whole offset since the press. UpdateFrame runs between it and
      // DragFollow, so DragFollow sees the frame after the move.
      mode.DragMove(model, dx, dy);
      mode.UpdateFrame(model, false);
      mode.DragFollow(model, dx, dy);
      FEditor.DrawView();
      break;
    case dsRubberBand:
    case dsBitmapRubberBand:
      // Erases the band at its old corner, then draws it at the new one.
      DrawRubberBand();
      FCurX = x;
      FCurY = y;
      DrawRubberBand();
      break;
    case dsPaint:
      FCurX = x;
      FCurY = y;
      Capability<TPenStrokes>(mode)->StrokeMove(x, y);
      FEditor.DrawView();
      break;
    case dsHandle:
      mode.DragHandle(model, FHandleCode, FPressX, FPressY, x, y);
      FEditor.DrawView();
      break;
    case dsPivot:
      mode.DragFollow(model, dx, dy);
      FEditor.DrawView();
      break;
    default: break;
  }
  ShowReadout(x, y);
  // Only frame modes take a cursor from the hit code; every other mode gets the widget's default
  // cursor.
  if (PressKind() == TPressKind::Frame)
    FImage->setCursor(CursorForHit(FCursors, mode.HitTest(model, x, y), mods & Qt::ShiftModifier,
                                   mods & Qt::AltModifier, mods & Qt::ControlModifier));
  else
    FImage->unsetCursor();
}

void TEditView::ShowReadout(int x, int y) {
  FEditor.Controls().ShowReadout(FEditor.ActiveMode().Readout(FEditor.Document().Model(), x, y));
}

void TEditView::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y) {
  if (FEditor.Starting() || FDragState == dsNone) return;
  // A paint stroke ends on any button; the other drags end only on a left release.
  if (button != Qt::LeftButton && FDragState != dsPaint) return;
  TMode& mode = FEditor.ActiveMode();
  TDocument& document = FEditor.Document();
  TSculptData& model = document.Model();
  const bool add = mods & Qt::ShiftModifier;
  int before = 0;
  bool record = true;
  switch (FDragState) {
    case dsMove:
      CommitBase(model, document.Grid());
      FEditor.Refresh().SetMeshDirty();
      break;
    case dsRubberBand:
      DrawRubberBand();  // erase the band before the mode redraws
      before = model.SelectedCount;
      mode.SelectRect(model, FPressX, FPressY, FCurX, FCurY, add);
      mode.UpdateFrame(model, true);
      CommitBase(model, document.Grid());
      FEditor.DrawView();
      FEditor.Refresh().SetMeshDirty();
      // A band that selects nothing, when nothing was selected before, leaves no undo step.
      record = before != 0 || model.SelectedCount != 0;
      break;
    case dsBitmapRubberBand:
      DrawRubberBand();
      mode.SelectRect(model, FPressX, FPressY, FCurX, FCurY, add);
      FEditor.DrawView();
      FEditor.Refresh().SetMeshDirty();
      break;
    case dsPaint:
      Capability<TPenStrokes>(mode)->StrokeEnd(x, y);
      FEditor.DrawView();
      break;
    case dsHandle:
      mode.UpdateFrame(model, false);
      CommitBase(model, document.Grid());
      FEditor.DrawView();
      FEditor.Refresh().SetMeshDirty();
      break;
    case dsPivot:
      FEditor.DrawView();
      CommitBase(model, document.Grid());
      break;
    default: break;
  }
  if (record) document.Record();
  FDragState = dsNone;
  FHandleCode = fhNone;
  // Modes that take typed levels refresh their point fields after every drag.
  if (Capability<TLevelEntry>(mode)) FEditor.Controls().UpdatePointFields();
  FEditor.Refresh().RefreshOverlay();
  FEditor.UpdateActions();
}

void TEditView::EndDrag() {
  // The release happens at the last position the drag saw.
  if (FDragState != dsNone) MouseUp(Qt::LeftButton, Qt::NoModifier, FCurX, FCurY);
}

// The band is drawn with XOR, so a second drawing erases it.
void TEditView::DrawRubberBand() {
  QPainter p(&FImage->Picture());
  DrawXorRect(p, FPressX, FPressY, FCurX, FCurY);
  p.end();
  FImage->PictureChanged();
}

void TEditView::KeyUp(int key, Qt::KeyboardModifiers mods) {
  if (FEditor.CommandsBlocked()) return;
  TMode& mode = FEditor.ActiveMode();
  if (Capability<TLevelEntry>(mode)) {
    // Modes with level entry take every key as a nudge-button press, Ctrl included.
    FEditor.Controls().PressNudgeKey(key);
    return;
  }
  if (PressKind() != TPressKind::Frame) return;
  if (mods & Qt::ControlModifier) {
    if (key == Qt::Key_Plus || key == Qt::Key_Equal) ZoomBy(1);
    else if (key == Qt::Key_Minus) ZoomOutBy(1);
    return;
  }
  const bool shift = mods & Qt::ShiftModifier;
  const int g = FEditor.Settings().Grid;
  // The step is in model units: 1, or 8 with Shift, when there is no grid; with grid 4 it is 4, or
  // 8 with Shift.
  const double step = g == 0 ? (shift ? 8 : 1) : (shift ? 2 * g : g);
  double dx = 0, dy = 0;
  switch (key) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = step; break;
    case Qt::Key_Down: dy = -step; break;
    default: return;
  }
  mode.DragMove(FEditor.Document().Model(), dx, dy);
  // Each key moves the selection once and runs the full edit tail, so each nudge becomes its own
  // undo step.
  FEditor.ApplyEdit();
}

bool TEditView::Wheel(const QPoint& globalPos, int delta) {
  // The zoom keeps the point under the mouse where it is; outside the view itself (over
  // the tabs or the buttons) the view's centre stays.
  std::optional<QPoint> anchor = FScroll->viewport()->mapFromGlobal(globalPos);
  // Outside the viewport the anchor is dropped, so the zoom keeps the viewport's centre.
  if (!FScroll->viewport()->rect().contains(*anchor)) anchor.reset();
  const bool zooms = ZoomFactorOfMode() != nullptr;
  if (delta > 0) ZoomBy(0.25, anchor);
  else ZoomOutBy(0.25, anchor);
  // Views without a zoom return false, which lets the scroll area scroll by the turn.
  return zooms;
}

bool TEditView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && watched == FScroll->viewport()) {
    // The window has zoomed by this turn already; scrolling by it too would move the
    // point that the zoom keeps under the mouse.
    if (ZoomFactorOfMode()) return true;
  } else if (event->type() == QEvent::KeyPress) {
    // Arrow and page keys edit the model; they must not scroll the view as well.
    const int k = static_cast<QKeyEvent*>(event)->key();
    // Swallowing these presses stops the scroll area's own scrolling.
    if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp ||
        k == Qt::Key_PageDown)
      return true;
  }
  return QObject::eventFilter(watched, event);
}

// A view without a zoom of its own is measured at the shared zoom.
int TEditView::DrawZoom() const {
  const TAppSettings& settings = FEditor.Settings();
  const auto setting = FEditor.ActiveMode().Traits().ZoomSetting;
  // ZoomSetting is a member pointer into the settings; a mode without one is measured at the
  // shared Zoom.
  return setting ? settings.*setting : settings.Zoom;
}

double* TEditView::ZoomFactorOfMode() {
  const auto setting = FEditor.ActiveMode().Traits().ZoomSetting;
  if (!setting) return nullptr;
  // The shared setting's factor is FZoom. Each other setting gets an entry on first use, seeded
  // from its stored integer, so a mode's fractional zoom survives tab changes.
  if (setting == &TAppSettings::Zoom) return &FZoom;
  for (auto& [known, factor] : FZoomFactors)
    if (known == setting) return &factor;
  FZoomFactors.push_back({setting, double(FEditor.Settings().*setting)});
  return &FZoomFactors.back().second;
}

int* TEditView::ZoomSettingOfMode() {
  const auto setting = FEditor.ActiveMode().Traits().ZoomSetting;
  return setting ? &(FEditor.Settings().*setting) : nullptr;
}

void TEditView::ZoomBy(double d, std::optional<QPoint> anchor) {
  double* factor = ZoomFactorOfMode();
  if (!factor) return;
  // Zooming in is capped at 8 and zooming out is floored at 2; four wheel steps of 0.25 take 2.0
  // to 3.0.
  SetZoomKeeping(std::min(d > 0 ? *factor + d : -d, 8.0), anchor);
}

void TEditView::ZoomOutBy(double d, std::optional<QPoint> anchor) {
  double* factor = ZoomFactorOfMode();
  if (!factor) return;
  SetZoomKeeping(std::max(*factor - d, 2.0), anchor);
}

// Every view draws at Margin + model pixels x zoom, so the image point under the
// anchor moves away from the margin by the ratio of the two zooms.
void TEditView::SetZoomKeeping(double factor, std::optional<QPoint> anchor) {
  QWidget* viewport = FScroll->viewport();
  const QPoint at = anchor.value_or(QPoint(viewport->width() / 2, viewport->height() / 2));
  // The anchor in image coordinates: the image's position is the negative of the scroll offsets.
  const QPoint before = at - FImage->pos();
  const int oldZoom = DrawZoom();
  *ZoomFactorOfMode() = factor;
  *ZoomSettingOfMode() = RoundToInt(factor, 2, 8);
  FEditor.RefreshView();
  const int newZoom = DrawZoom();
  if (newZoom == oldZoom) return;
  const double margin = ViewMetrics(FEditor.Settings()).Margin;
  const double ratio = double(newZoom) / oldZoom;
  // Example: with margin 10, an anchor 100 pixels into the image and zoom going from 2 to 3, the
  // point moves to 10 + 90 × 1.5 = 145, so the bar goes to 145 minus the anchor's place in the
  // viewport.
  const double x = margin + (before.x() - margin) * ratio, y = margin + (before.y() - margin) * ratio;
  FScroll->horizontalScrollBar()->setValue(RoundToInt(x - at.x(), -(1 << 24), 1 << 24));
  FScroll->verticalScrollBar()->setValue(RoundToInt(y - at.y(), -(1 << 24), 1 << 24));
}

// An area already wholly in view stays where it is; one larger than the viewport shows its
// top-left part.
void TEditView::ScrollIntoView(const QRect& area) {
  if (area.isEmpty()) return;
  const QRect visible(-FImage->pos(), FScroll->viewport()->size());
  if (visible.contains(area)) return;
  QScrollBar* bars[] = {FScroll->horizontalScrollBar(), FScroll->verticalScrollBar()};
  const int lows[] = {area.left(), area.top()}, highs[] = {area.right(), area.bottom()};
  const int starts[] = {visible.left(), visible.top()}, sizes[] = {visible.width(), visible.height()};
  constexpr int kRoom = 8;  // pixels left around the area where there is room
  for (int k = 0; k < 2; ++k) {
    int start = starts[k];
    // Example: visible from 0 and 200 wide, area right edge 250, so start becomes 250 + 8 − 200 +
    // 1 = 59. The low edge is checked last, so an area larger than the view shows its top-left
    // part.
    if (highs[k] + kRoom >= start + sizes[k]) start = highs[k] + kRoom - sizes[k] + 1;
    if (lows[k] - kRoom < start) start = lows[k] - kRoom;
    bars[k]->setValue(start);
  }
}

namespace {

double Fraction(const QScrollBar* bar) {
  // An empty range reads as 0, and restoring into an empty range does nothing.
  return bar->maximum() > bar->minimum() ? double(bar->value() - bar->minimum()) / (bar->maximum() - bar->minimum())
                                         : 0.0;
}

void RestoreFraction(QScrollBar* bar, double fraction) {
  const int range = bar->maximum() - bar->minimum();
  // The fraction is scaled to the new range, so a resized image keeps the same part in view; for
  // example, 0.5 of a 300 range sets 150 past the minimum.
  if (range != 0) bar->setValue(bar->minimum() + RoundToInt(range * fraction, 0, range));
}

}  // namespace

std::pair<double, double> TEditView::ScrollFractions() const {
  return {Fraction(FScroll->horizontalScrollBar()), Fraction(FScroll->verticalScrollBar())};
}

void TEditView::Settle() {
  // The image takes its size and the layout runs now, so the scroll bars' ranges are current
  // before a value is set.
  FScroll->widget()->adjustSize();
  FScroll->updateGeometry();
  if (QLayout* layout = FScroll->layout()) layout->activate();
}

void TEditView::RestoreScroll(std::pair<double, double> fractions) {
  RestoreFraction(FScroll->horizontalScrollBar(), fractions.first);
  RestoreFraction(FScroll->verticalScrollBar(), fractions.second);
}

void TEditView::FocusView() {
  // Before the window is visible, focus is left alone.
  if (FScroll->window()->isVisible()) FScroll->setFocus();
}

}  // namespace orvane

// Input on the 2D edit view: the drag-state machine, rubber band, read-out, cursor, wheel and keys.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QPainter>
#include <QScrollArea>
#include <QWheelEvent>
#include <QWindow>

#include "app/edit_image.h"
#include "app/main_window.h"
#include "app/render/preview_view.h"
#include "drawing/draw_helpers.h"
#include "drawing/selection_frame.h"
#include "grid/rounding.h"

namespace orvane {

QString FormatCoord(int v) {
  if (v <= 0) return "000";
  if (v >= 255) return "255";
  return QString("%1").arg(v, 3, 10, QChar('0'));
}

TPressKind TMainFrm::PressKind() const { return FHandlers->Traits().Press; }

// A view without a zoom of its own is measured at the shared zoom.
int TMainFrm::DrawZoom() const {
  const auto setting = FHandlers->Traits().ZoomSetting;
  return setting ? FSettings.*setting : FSettings.Zoom;
}

// The fractional zoom of the wheel beside each zoom setting, keyed by the setting.
double* TMainFrm::ZoomFactorOfMode() {
  const auto setting = FHandlers->Traits().ZoomSetting;
  if (!setting) return nullptr;
  if (setting == &TAppSettings::Zoom) return &FZoom;
  for (auto& [known, factor] : FZoomFactors)
    if (known == setting) return &factor;
  FZoomFactors.push_back({setting, double(FSettings.*setting)});
  return &FZoomFactors.back().second;
}

int* TMainFrm::ZoomSettingOfMode() {
  const auto setting = FHandlers->Traits().ZoomSetting;
  return setting ? &(FSettings.*setting) : nullptr;
}

void TMainFrm::ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y) {
  if (FStarting || FDragState != dsNone || !Image->isEnabled()) return;
  const TPressKind kind = PressKind();
  // A pen paints with any button.
  if (kind == TPressKind::Paint) {
    TPenStrokes* pens = Capability<TPenStrokes>(*FHandlers);
    if (!pens) return;
    FDragState = dsPaint;
    FPressX = FCurX = x;
    FPressY = FCurY = y;
    pens->StrokeBegin(x, y, mods & Qt::ShiftModifier);
    DrawView();
    return;
  }
  if (button != Qt::LeftButton) {
    if (FModel.SelectedCount > 0 && FHandlers->Traits().EditsModel)
      PopupMenu1->popup(QCursor::pos());
    return;
  }
  FPressX = x;
  FPressY = y;
  const bool add = mods & Qt::ShiftModifier;
  if (kind == TPressKind::CellBand) {
    FDragState = dsBitmapRubberBand;
    FCurX = x;
    FCurY = y;
    FHandlers->Press(FModel, x, y, add);
    DrawRubberBand();
    return;
  }
  if (kind != TPressKind::Frame) return;
  const int code = add ? fhNone : (mods & Qt::AltModifier) ? fhInside : FHandlers->HitTest(FModel, x, y);
  if (code == fhNone) {
    const bool grabbed = FHandlers->Press(FModel, x, y, add);
    CommitBase(FModel, FGrid);
    if (grabbed) {
      FDragState = dsMove;
      FHandlers->UpdateFrame(FModel, true);
      DrawView();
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
    FHandleCode = (IsCorner(code) && (mods & Qt::ControlModifier)) ? FreeCorner(code) : code;
  }
}

void TMainFrm::ImageMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, int x, int y) {
  if (FStarting) return;
  // A popup or another window can swallow the release: end the drag as a release would.
  // A pen paints with any button, the other drags with the left one.
  const Qt::MouseButtons held = FDragState == dsPaint ? Qt::MouseButtons(Qt::AllButtons) : Qt::LeftButton;
  if (FDragState != dsNone && !(buttons & held)) {
    ImageMouseUp(Qt::LeftButton, mods, x, y);
    return;
  }
  const double zoom = DrawZoom();
  const double dx = (x - FPressX) / zoom;
  const double dy = (FPressY - y) / zoom;
  switch (FDragState) {
    case dsMove:
      FHandlers->DragMove(FModel, dx, dy);
      FHandlers->UpdateFrame(FModel, false);
      FHandlers->DragFollow(FModel, dx, dy);
      DrawView();
      break;
    case dsRubberBand:
    case dsBitmapRubberBand:
      DrawRubberBand();
      FCurX = x;
      FCurY = y;
      DrawRubberBand();
      break;
    case dsPaint:
      FCurX = x;
      FCurY = y;
      Capability<TPenStrokes>(*FHandlers)->StrokeMove(x, y);
      DrawView();
      break;
    case dsHandle:
      FHandlers->DragHandle(FModel, FHandleCode, FPressX, FPressY, x, y);
      DrawView();
      break;
    case dsPivot:
      FHandlers->DragFollow(FModel, dx, dy);
      DrawView();
      break;
    default: break;
  }
  ShowReadout(x, y);
  if (PressKind() == TPressKind::Frame)
    Image->setCursor(CursorForHit(FCursors, FHandlers->HitTest(FModel, x, y), mods & Qt::ShiftModifier,
                                  mods & Qt::AltModifier, mods & Qt::ControlModifier));
  else
    Image->unsetCursor();
}

// Two values go to LBY and LBZ, three to LBX, LBY and LBZ.
void TMainFrm::ShowReadout(int x, int y) {
  const TReadout r = FHandlers->Readout(FModel, x, y);
  QLabel* labels[] = {LBX, LBY, LBZ};
  for (int k = 0; k < r.Count && k < 3; ++k) labels[3 - r.Count + k]->setText(FormatCoord(r.Values[k]));
}

void TMainFrm::ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y) {
  if (FStarting || FDragState == dsNone) return;
  if (button != Qt::LeftButton && FDragState != dsPaint) return;
  const bool add = mods & Qt::ShiftModifier;
  int before = 0;
  bool record = true;
  switch (FDragState) {
    case dsMove:
      CommitBase(FModel, FGrid);
      SetMeshDirty();
      break;
    case dsRubberBand:
      DrawRubberBand();  // erase the band before the mode redraws
      before = FModel.SelectedCount;
      FHandlers->SelectRect(FModel, FPressX, FPressY, FCurX, FCurY, add);
      FHandlers->UpdateFrame(FModel, true);
      CommitBase(FModel, FGrid);
      DrawView();
      SetMeshDirty();
      record = before != 0 || FModel.SelectedCount != 0;
      break;
    case dsBitmapRubberBand:
      DrawRubberBand();
      FHandlers->SelectRect(FModel, FPressX, FPressY, FCurX, FCurY, add);
      DrawView();
      SetMeshDirty();
      break;
    case dsPaint:
      Capability<TPenStrokes>(*FHandlers)->StrokeEnd(x, y);
      DrawView();
      break;
    case dsHandle:
      FHandlers->UpdateFrame(FModel, false);
      CommitBase(FModel, FGrid);
      DrawView();
      SetMeshDirty();
      break;
    case dsPivot:
      DrawView();
      CommitBase(FModel, FGrid);
      break;
    default: break;
  }
  if (record) PushSnapshot(FUndo, FModel);
  FDragState = dsNone;
  FHandleCode = fhNone;
  if (Capability<TLevelEntry>(*FHandlers)) UpdatePointFields();
  RefreshTextureOverlay();
  UpdateActions();
}

// The band is drawn with XOR, so a second drawing erases it.
void TMainFrm::DrawRubberBand() {
  QPainter p(&Image->Picture());
  DrawXorRect(p, FPressX, FPressY, FCurX, FCurY);
  p.end();
  Image->PictureChanged();
}

bool TMainFrm::FormMouseWheel(const QPoint& globalPos, int delta) {
  if (FStarting || FDragState != dsNone) return false;
  if (Panel2->mapFromGlobal(globalPos).x() > 0) {
    // The zoom keeps the point under the mouse where it is, so the scroll area must
    // not scroll by the same turn as well.
    // Outside the view itself (over the tabs or the buttons) the view's centre stays.
    std::optional<QPoint> anchor = ScrollBox1->viewport()->mapFromGlobal(globalPos);
    if (!ScrollBox1->viewport()->rect().contains(*anchor)) anchor.reset();
    const bool zooms = ZoomFactorOfMode() != nullptr;
    if (delta > 0) ZoomBy(0.25, anchor);
    else ZoomOutBy(0.25, anchor);
    return zooms;
  }
  ZoomCamera(GLSceneViewer1->Camera(), FSettings.PreViewZoom, delta);
  GLSceneViewer1->update();
  return true;
}

void TMainFrm::FormKeyUp(int key, Qt::KeyboardModifiers mods) {
  if (FStarting || FDragState != dsNone) return;
  const bool shift = mods & Qt::ShiftModifier;
  const int g = FSettings.Grid;
  const double step = g == 0 ? (shift ? 8 : 1) : (shift ? 2 * g : g);
  if (Capability<TLevelEntry>(*FHandlers)) {
    // The arrow and page keys press the nudge buttons.
    const std::pair<int, QToolButton*> keys[] = {{Qt::Key_Left, spBtnXUp},   {Qt::Key_Right, spBtnXDn},
                                                 {Qt::Key_Up, spBtnYUp},     {Qt::Key_Down, spBtnYDn},
                                                 {Qt::Key_PageUp, spBtnZUp}, {Qt::Key_PageDown, spBtnZDn}};
    for (const auto& [k, button] : keys)
      if (k == key) button->click();
    return;
  }
  if (PressKind() != TPressKind::Frame) return;
  if (mods & Qt::ControlModifier) {
    if (key == Qt::Key_Plus || key == Qt::Key_Equal) ZoomBy(1);
    else if (key == Qt::Key_Minus) ZoomOutBy(1);
    return;
  }
  double dx = 0, dy = 0;
  switch (key) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = step; break;
    case Qt::Key_Down: dy = -step; break;
    default: return;
  }
  FHandlers->DragMove(FModel, dx, dy);
  ApplyEdit();
}

// Keys and the wheel reach the window whatever widget has the focus: the window's
// own platform window sees each of them once, before any widget does.
bool TMainFrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == static_cast<QObject*>(windowHandle())) {
    if (event->type() == QEvent::KeyRelease) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!key->isAutoRepeat()) FormKeyUp(key->key(), key->modifiers());
    } else if (event->type() == QEvent::Wheel) {
      auto* wheel = static_cast<QWheelEvent*>(event);
      if (FormMouseWheel(wheel->globalPosition().toPoint(), wheel->angleDelta().y())) return true;
    }
  } else if (event->type() == QEvent::Wheel && watched == ScrollBox1->viewport()) {
    // The window has zoomed by this turn already; scrolling by it too would move the
    // point that the zoom keeps under the mouse.
    if (ZoomFactorOfMode()) return true;
  } else if (event->type() == QEvent::KeyPress) {
    // Arrow and page keys edit the model; they must not scroll the view as well.
    const int k = static_cast<QKeyEvent*>(event)->key();
    if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp ||
        k == Qt::Key_PageDown)
      return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainFrm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Losing the window mid-drag loses the release too: end the drag here.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && FDragState != dsNone)
    ImageMouseUp(Qt::LeftButton, Qt::NoModifier, FCurX, FCurY);
}

}  // namespace orvane

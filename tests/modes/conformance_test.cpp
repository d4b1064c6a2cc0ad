// Every registered mode, on each sculpt type whose tab shows it, taken through what the window
// does with any mode: activated and drawn, pressed, dragged and released on its points, its
// frame and its handles, a rubber band, undone and redone; and every operation its tab offers,
// its own or borrowed, run on a selection. After each step the grid is finite, inside the
// map's range and stitched. A new mode gets these checks by being registered.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <QImage>

#include "drawing/selection_frame.h"
#include "grid/document.h"
#include "modes/contract/capabilities.h"
#include "modes/mode_registry.h"

namespace orvane {
namespace {

struct TConformanceWorld {
  TDocument doc;
  TAppSettings settings;
  TViewState view;
  TTextureSet textures;
  TModeSet modes;
  QImage image;

  TConformanceWorld(int type, int aspect) : doc(type, aspect) {
    ResetTexture(textures, doc.Grid());
    modes = CreateModes(TModeContext{doc.Grid(), settings, &view, &textures});
    doc.StartHistory();
  }
  TSculptData& m() { return doc.Model(); }
};

// Finite, inside -1 .. 128/127, and every seam and pole duplicate equal to its master.
void ExpectSound(TConformanceWorld& w, const std::string& where) {
  const TGridGeometry& g = w.doc.Grid();
  const TSculptData& m = w.m();
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int k = 0; k < g.RowCount; ++k)
      for (int axis = 0; axis < 3; ++axis) {
        const double v = m.Vertices[i][k][axis];
        ASSERT_TRUE(std::isfinite(v) && v >= -1.0 && v <= 128.0 / 127.0)
            << where << ": (" << i << ", " << k << ") axis " << axis << " = " << v;
      }
  auto stitched = std::make_unique<TSculptData>(m);
  Stitch(*stitched, g);
  for (int i = 0; i < g.ColumnCount; ++i)
    for (int k = 0; k < g.RowCount; ++k)
      ASSERT_EQ(stitched->Vertices[i][k], m.Vertices[i][k]) << where << ": (" << i << ", " << k << ") not stitched";
}

// What the window does at the end of a gesture: the frame follows, the view is drawn, the
// grid is committed and one undo step recorded.
void Finish(TConformanceWorld& w, TMode& mode) {
  mode.UpdateFrame(w.m(), false);
  mode.Draw(w.m(), w.image);
  CommitBase(w.m(), w.doc.Grid());
  w.doc.Record();
}

void SelectAll(TConformanceWorld& w, TMode& mode) {
  FillFlags(w.m().Selected, 1, w.doc.Grid());
  UpdateSelection(w.m(), w.doc.Grid());
  mode.UpdateFrame(w.m(), true);
  mode.Draw(w.m(), w.image);
}

// Presses, drags and releases as the edit view routes them, at points spread over the view.
void Gestures(TConformanceWorld& w, TMode& mode, const std::string& where) {
  const TPressKind kind = mode.Traits().Press;
  const int width = std::max(w.image.width(), 1), height = std::max(w.image.height(), 1);
  for (int n = 0; n < 9; ++n) {
    const int x = width * (1 + 2 * (n % 3)) / 6, y = height * (1 + 2 * (n / 3)) / 6;
    const std::string step = where + " gesture " + std::to_string(n);
    if (kind == TPressKind::Paint) {
      TPenStrokes* pens = Capability<TPenStrokes>(mode);
      ASSERT_NE(pens, nullptr) << where << ": a painting mode needs pen strokes";
      pens->StrokeBegin(x, y, n % 2 == 1);
      pens->StrokeMove(x + 17, y - 9);
      pens->StrokeEnd(x + 17, y - 9);
    } else if (kind == TPressKind::CellBand) {
      mode.Press(w.m(), x, y, n % 2 == 1);
      mode.SelectRect(w.m(), x, y, x + width / 4, y + height / 4, n % 2 == 1);
    } else if (kind == TPressKind::Frame) {
      if (n == 4) SelectAll(w, mode);
      const int code = mode.HitTest(w.m(), x, y);
      if (code == fhNone) {
        if (mode.Press(w.m(), x, y, false)) {
          CommitBase(w.m(), w.doc.Grid());
          mode.DragMove(w.m(), 11.0, -7.0);
          mode.UpdateFrame(w.m(), false);
          mode.DragFollow(w.m(), 11.0, -7.0);
        } else {
          mode.SelectRect(w.m(), x - width / 3, y - height / 3, x + width / 3, y + height / 3, false);
        }
      } else if (code == fhPivot) {
        mode.DragFollow(w.m(), 5.0, 5.0);
      } else if (code == fhInside) {
        mode.DragMove(w.m(), -6.0, 9.0);
      } else {
        mode.DragHandle(w.m(), IsCorner(code) && n % 2 ? FreeCorner(code) : code, x, y, x + 23, y + 13);
      }
      // A corner and a rotation of the frame, where it has them.
      mode.DragHandle(w.m(), fhRotate, x, y, x + 30, y - 40);
      mode.DragHandle(w.m(), fhFreeCorner1, x, y, x - 15, y + 25);
    }
    Finish(w, mode);
    ExpectSound(w, step);
  }
}

// Runs the operation on its owner, every way its commands can ask for it.
void RunOperation(TConformanceWorld& w, TMode& owner, TModeOp op) {
  TSculptData& m = w.m();
  switch (op) {
    case TModeOp::Rotate: owner.Rotate(m, 30.0), owner.Rotate(m, -45.0); break;
    case TModeOp::Align: owner.Align(m, false), owner.Align(m, true); break;
    case TModeOp::EqualIntervals: owner.EqualIntervals(m); break;
    case TModeOp::EqualCurves: owner.EqualCurves(m); break;
    case TModeOp::Twist: owner.Twist(m, 1, 30.0), owner.Twist(m, -1, -30.0); break;
    case TModeOp::SameWidth: owner.SameWidth(m); break;
    case TModeOp::Optimize: owner.Optimize(m); break;
    case TModeOp::Magnet: owner.Magnet(m); break;
    case TModeOp::Smooth: owner.Smooth(m, 1.5); break;
    case TModeOp::Pillar:
      for (int corners : {0, 3, 4, 8}) owner.Pillar(m, corners);
      break;
    case TModeOp::Ball:
      for (int kind : {0, 1, 2}) owner.Ball(m, kind);
      break;
    case TModeOp::Bevel: owner.Bevel(m, 1); break;
    case TModeOp::FillPillar: owner.FillPillar(m); break;
    case TModeOp::Cushion: owner.Cushion(m); break;
    case TModeOp::SideSmooth: owner.SideSmooth(m); break;
    case TModeOp::Section:
      if (TSectionTypes* types = Capability<TSectionTypes>(owner))
        for (int type = 0; type < types->SectionTypeCount(); ++type) {
          types->SetSectionType(type);
          owner.ApplySectionToAll(m);
        }
      break;
    case TModeOp::Symmetry:
      for (int symmetry = 0; symmetry < 5; ++symmetry) {
        w.view.SymmetryMode = symmetry;
        owner.DragMove(m, 9.0, 4.0);
      }
      w.view.SymmetryMode = 0;
      break;
  }
}

TEST(ModeConformance, EveryModeOnEveryTabKeepsTheGridSound) {
  for (int aspect : {ar32x32, ar256x4}) {
    for (int type : {stSphere, stTorus, stPlane, stCylinder}) {
      TConformanceWorld probe(type, aspect);
      for (TEditMode tab : TabsForSculptType(probe.modes, type)) {
        TConformanceWorld w(type, aspect);
        TMode& mode = *w.modes[tab];
        const std::string where =
            std::string(mode.Traits().Key) + " type " + std::to_string(type) + " aspect " + std::to_string(aspect);
        auto start = std::make_unique<TSculptData>(w.m());

        mode.Activate(w.m());
        mode.UpdateFrame(w.m(), true);
        mode.Draw(w.m(), w.image);
        mode.Activated(w.m());
        ASSERT_FALSE(w.image.isNull()) << where << ": the view draws nothing";
        ExpectSound(w, where + " activated");

        Gestures(w, mode, where);
        for (const TOffer& offer : mode.Traits().Offers) {
          SelectAll(w, mode);
          TMode& owner = *w.modes[OperationOwner(w.modes, offer.Op, tab)];
          RunOperation(w, owner, offer.Op);
          Finish(w, mode);
          ExpectSound(w, where + " operation " + std::to_string(int(offer.Op)));
        }

        // Undone to the start, the grid is the one the tab began with; redone, sound again.
        while (w.doc.Undo()) {
        }
        for (int i = 0; i < w.doc.Grid().ColumnCount; ++i)
          for (int k = 0; k < w.doc.Grid().RowCount; ++k)
            ASSERT_EQ(w.m().Vertices[i][k], start->Vertices[i][k]) << where << " after undo (" << i << ", " << k << ")";
        while (w.doc.Redo()) {
        }
        ExpectSound(w, where + " redone");
      }
    }
  }
}

// Every borrowed operation names a registered mode that carries it out itself.
TEST(ModeConformance, BorrowedOperationsHaveARegisteredOwner) {
  TConformanceWorld w(stSphere, ar32x32);
  for (int k = 0; k < kEditModeCount; ++k)
    for (const TOffer& offer : w.modes[k]->Traits().Offers) {
      if (offer.From.empty()) continue;
      const TEditMode owner = ModeByKey(w.modes, offer.From);
      ASSERT_NE(owner, emNone) << w.modes[k]->Traits().Key << " borrows from " << offer.From;
      const TOffer* own = FindOffer(w.modes[owner]->Traits(), offer.Op);
      ASSERT_NE(own, nullptr) << offer.From << " does not offer what " << w.modes[k]->Traits().Key << " borrows";
      EXPECT_TRUE(own->From.empty()) << offer.From << " borrows what it lends";
    }
}

}  // namespace
}  // namespace orvane

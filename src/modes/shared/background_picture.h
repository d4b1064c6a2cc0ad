// A picture behind a drawing mode's view, and the contract's background hooks answered from it.
#pragma once

#include <QImage>
#include <QString>

#include "modes/contract/capabilities.h"
#include "modes/contract/mode_handlers.h"

namespace orvane {

// The loaded picture (lightened), its dimmed copy for inside the outline (left empty where
// nothing shows one), and whether it is loaded and switched on.
struct TBackgroundPicture {
  QImage Picture;
  QImage Dim;
  bool Loaded = false;
  bool Shown = false;

  bool Visible() const { return Shown && Loaded; }
  // Reads the picture and its dimmed copy at the width factors p and q (LoadViewBackground)
  // and shows it; on failure the old picture stays and *reason says why.
  bool Load(const QString& name, double p, double q, QString* reason);
  // Takes a picture prepared elsewhere and shows it.
  void Take(QImage picture);
};

// A mode with one background picture, loaded at the view's own width.
class TBackgroundMode : public TMode, public TBackgroundView {
 public:
  bool LoadBackgroundPicture(const QString& name, QString* reason) override {
    return Back.Load(name, 1.0, 1.0, reason);
  }
  bool HasBackground() const override { return Back.Loaded; }
  bool ShowBackground() const override { return Back.Shown; }
  // The toggle is remembered, but a picture is composited only once one is loaded.
  void SetShowBackground(bool show) override { Back.Shown = show; }

 protected:
  TBackgroundPicture Back;
};

}  // namespace orvane

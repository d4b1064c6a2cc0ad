// The Color Picker dialog.
#include "app/dialogs/color_dialog.h"

#include <cmath>
#include <numbers>

#include <QFrame>
#include <QPushButton>

#include "app/edit_view/edit_image.h"
#include "app/widget_names.h"
#include "grid/rounding.h"
#include "pictures/sculpt_map_qimage.h"

namespace orvane {

namespace {

constexpr int kCentre = 100;       // of the 200 x 200 picture
constexpr int kSquare = 50;        // the square's top-left corner; it is 101 pixels wide
constexpr int kRingInner = 75;     // ring pixels lie strictly between these distances
constexpr int kRingOuter = 95;
constexpr int kRingMarker = 85;    // the ring marker's distance from the centre
constexpr int kMarkerRadius = 5;

// Distances are rounded to whole pixels and clamped to 0 .. 1000. For example, (3, 4) gives 5.
int RoundedDistance(int dx, int dy) { return RoundToInt(std::hypot(double(dx), double(dy)), 0, 1000); }

bool InSquare(int x, int y) {
  // The square accepts x and y from 51 to 150. So a click gives S and L from 1 to 100, although
  // the square is drawn from 0.
  return x > kSquare && x <= kSquare + 100 && y > kSquare && y <= kSquare + 100;
}

// A white circle XORed onto the picture, each pixel once, so it shows on any colour.
void XorCircle(QImage& image, QPoint centre) {
  // The scan covers the box reaching one pixel past the radius. Only pixels at a rounded distance
  // of exactly 5 are flipped, and pixels outside the image are skipped.
  for (int dy = -kMarkerRadius - 1; dy <= kMarkerRadius + 1; ++dy)
    for (int dx = -kMarkerRadius - 1; dx <= kMarkerRadius + 1; ++dx) {
      const QPoint p = centre + QPoint(dx, dy);
      if (RoundedDistance(dx, dy) != kMarkerRadius || !image.rect().contains(p)) continue;
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(p.y()));
      // Only the colour bits are flipped, so alpha is kept and flipping the same pixel twice
      // restores it.
      row[p.x()] ^= 0x00FFFFFFu;
    }
}

}  // namespace

TColorDlg::TColorDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ColorDlg");
  setWindowTitle("Color Picker");
  setModal(true);
  setFixedSize(215, 280);  // laid out in pixels; not scaled

  Image1 = Named(new TEditImage(this), "Image1");
  Image1->SetPictureSize(200, 200);
  Image1->move(7, 7);
  Shape1 = Named(new QFrame(this), "Shape1");
  Shape1->setGeometry(7, 212, 200, 24);
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Shape1->setAutoFillBackground(true);
  BitBtnOK = Named(new QPushButton("OK", this), "BitBtnOK");
  BitBtnCancel = Named(new QPushButton("Cancel", this), "BitBtnCancel");
  BitBtnOK->setGeometry(30, 246, 75, 26);
  BitBtnCancel->setGeometry(112, 246, 75, 26);
  BitBtnOK->setDefault(true);

  connect(BitBtnOK, &QPushButton::clicked, this, &TColorDlg::Accept);
  connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Image1, &TEditImage::MousePressed, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { ImageMouseDown(x, y); });
  connect(Image1, &TEditImage::MouseMoved, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { ImageMouseMove(x, y); });
  connect(Image1, &TEditImage::MouseReleased, this, [this] { FDragPart = 0; });
}

bool TColorDlg::Execute(int colour) {
  ShowColor(colour);
  // The picked colour is read afterwards through PickedColor.
  return exec() == QDialog::Accepted;
}

void TColorDlg::ShowColor(int colour) {
  // Only the low 24 bits are kept. For example, 0x12345678 becomes 0x345678.
  FResult = colour & 0xFFFFFF;
  FHsl = RgbToHsl(PackedToRgb(TPackedColour(FResult)));
  FDragPart = 0;
  // FTouched is reset so that OK without a click returns FResult unchanged.
  FTouched = false;
  Redraw();
}

// The whole-unit HSL cannot hold every colour: OK without any change keeps the colour
// the dialog was opened with instead of its nearest HSL neighbour.
int TColorDlg::PickedColor() const { return FTouched ? int(RgbToPacked(HslToRgb(FHsl))) : FResult; }

QPoint TColorDlg::RingMarker() const {
  // The hue goes from degrees to radians and places the marker 85 pixels out. Hue 0 gives (100,
  // 15), straight up, and hue 90 gives (15, 100), to the left.
  const double h = FHsl.H * std::numbers::pi / 180;
  return {kCentre - RoundToInt(kRingMarker * std::sin(h), -kRingMarker, kRingMarker),
          kCentre - RoundToInt(kRingMarker * std::cos(h), -kRingMarker, kRingMarker)};
}

// S grows to the right and L grows downward, each from the square's corner.
QPoint TColorDlg::SquareMarker() const { return {kSquare + FHsl.S, kSquare + FHsl.L}; }

void TColorDlg::Redraw() {
  QImage& picture = Image1->Picture();
  picture.fill(palette().color(QPalette::Window));
  for (int j = 0; j < picture.height(); ++j) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(j));
    for (int i = 0; i < picture.width(); ++i) {
      const int d = RoundedDistance(i - kCentre, j - kCentre);
      // Only pixels at rounded distances 76 .. 94 belong to the ring. They use the current S and
      // L, so the ring previews each hue at the present saturation and lightness.
      if (d > kRingInner && d < kRingOuter)
        row[i] = HslToRgb(THsl{HueAngle(kCentre - i, kCentre - j), FHsl.S, FHsl.L});
    }
  }
  for (int l = 0; l <= 100; ++l) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(kSquare + l));
    // The square is drawn at the current hue, with saturation across and lightness down, over 101
    // by 101 pixels.
    for (int s = 0; s <= 100; ++s) row[kSquare + s] = HslToRgb(THsl{FHsl.H, s, l});
  }
  // The markers are XORed last, over the finished picture, before the widget is told to repaint.
  XorCircle(picture, RingMarker());
  XorCircle(picture, SquareMarker());
  Image1->PictureChanged();

  QPalette p = Shape1->palette();
  // The swatch shows the colour of FHsl.
  p.setColor(QPalette::Window, QColor::fromRgb(HslToRgb(FHsl)));
  Shape1->setPalette(p);
}

void TColorDlg::ImageMouseDown(int x, int y) {
  if (InSquare(x, y)) {
    FDragPart = 1;
    FHsl.S = x - kSquare;
    FHsl.L = y - kSquare;
  } else if (const int d = RoundedDistance(x - kCentre, y - kCentre); d > kRingInner && d < kRingOuter) {
    FDragPart = 2;
    FHsl.H = HueAngle(kCentre - x, kCentre - y);
  } else {
    return;
  }
  FTouched = true;
  Redraw();
}

void TColorDlg::ImageMouseMove(int x, int y) {
  // While the drag is in the square, moves outside it are ignored rather than clamped to its edge.
  if (FDragPart == 1 && InSquare(x, y)) {
    FHsl.S = x - kSquare;
    FHsl.L = y - kSquare;
  } else if (FDragPart == 2) {
    FHsl.H = HueAngle(kCentre - x, kCentre - y);  // anywhere: the ring turns with the mouse
  } else {
    return;
  }
  Redraw();
}

void TColorDlg::Accept() {
  // FResult is updated before the dialog closes, so PickedColor still gives the accepted colour
  // afterwards.
  FResult = PickedColor();
  accept();
}

}  // namespace orvane

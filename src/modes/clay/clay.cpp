// CLAY mode state: the view planes and their mappings, the read-out, the line flags and the
// background pictures, one per plane.
#include "modes/clay/clay.h"

#include <exception>

#include "drawing/draw_helpers.h"
#include "drawing/view_transform.h"
#include "grid/rounding.h"
#include "pictures/image_files.h"
#include "pictures/lanczos.h"

namespace orvane {

namespace {
// EqualRunSelected decides when Equal Intervals is offered. The second field of the Magnet,
// Smooth, Pillar and FillPillar entries names another mode.
constexpr TOffer kClayOffers[] = {
    {TModeOp::Rotate},
    {TModeOp::Align},
    // Equal Intervals spaces one straight run of selected points.
    {TModeOp::EqualIntervals, {}, nullptr, EqualRunSelected},
    {TModeOp::Magnet, "Bitmap"},
    {TModeOp::Smooth, "Bitmap"},
    {TModeOp::Pillar, "EXTRUDE"},
    {TModeOp::FillPillar, "EXTRUDE"},
};

// Every sculpt type is accepted, and the zoom is read from the Zoom setting.
constexpr TModeTraits kClayTraits{
    .Key = "CLAY",
    .Caption = "CLAY",
    .SculptTypes = kAllSculptTypes,
    .Press = TPressKind::Frame,
    .ZoomSetting = &TAppSettings::Zoom,
    .ShowsReadout = true,
    .ReadoutColours = {kRed, kRed, kBlue},
    .BackgroundTitle = "Load CLAY Background Picture",
    .Offers = kClayOffers,
};

constexpr int kSide = kBackgroundSide;

// A picture of kSide x kSide on white, lightened, from the square of source at x0.
QImage PlanePicture(const QImage& source, int x0) {
  QImage plane(kSide, kSide, QImage::Format_RGB32);
  // A failed allocation gives a null image, which is returned as it is so the caller can report
  // the memory shortage.
  if (plane.isNull()) return plane;
  plane.fill(Qt::white);
  // Only the overlap is copied, so any part beyond the source's right or bottom edge stays white.
  // The source must be 32-bit, since its lines are read as QRgb.
  for (int y = 0; y < kSide && y < source.height(); ++y) {
    const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* t = reinterpret_cast<QRgb*>(plane.scanLine(y));
    for (int x = 0; x < kSide && x0 + x < source.width(); ++x) t[x] = s[x0 + x];
  }
  return plane;
}

}  // namespace

// For example, ClayMode 2 gives the XY plane, while 3 or -1 falls back to plane 0.
int ClayPlane(int clayMode) { return clayMode >= 0 && clayMode < int(ClayViews.size()) ? clayMode : 0; }

TClayMode::TClayMode(TModeContext context) : Context(context) {
  ResetClayLines(FLines);
  SetupClayView();
}

const TModeTraits& TClayMode::Traits() const { return kClayTraits; }

// Plane and ClayView are set together, and both depend only on the setting, so changing the
// setting has no effect until this runs again.
void TClayMode::SetupClayView() {
  Plane = ClayPlane(Context.Settings.ClayMode);
  ClayView = ClayViews[Plane];
}

void TClayMode::Activated(TSculptData& model) { CommitBase(model, Context.Grid); }

int TClayMode::ClayToViewH(double v) const {
  return ClayView.HDir > 0 ? ToViewRising(Context.Settings, v) : ToViewFalling(Context.Settings, v);
}
int TClayMode::ClayToViewV(double v) const {
  return ClayView.VDir > 0 ? ToViewRising(Context.Settings, v) : ToViewFalling(Context.Settings, v);
}
double TClayMode::ClayFromViewH(double p) const {
  return ClayView.HDir > 0 ? FromViewRising(Context.Settings, p) : FromViewFalling(Context.Settings, p);
}
double TClayMode::ClayFromViewV(double p) const {
  return ClayView.VDir > 0 ? FromViewRising(Context.Settings, p) : FromViewFalling(Context.Settings, p);
}

QPoint TClayMode::ScreenPos(const TSculptData& model, int i, int k) const {
  const TDbl3D& v = model.Vertices[i][k];
  return {ClayToViewH(v[ClayView.HAxis]), ClayToViewV(v[ClayView.VAxis])};
}

std::pair<int, int> TClayMode::ClayReadout(int x, int y) const {
  const TViewMetrics m = ViewMetrics(Context.Settings);
  constexpr int kFar = 1000000;
  // Y is read as the falling level in every plane, X and Z as the rising one.
  const auto sign = [](int axis) { return axis == 1 ? -1.0 : 1.0; };
  // The pixel less the margin, over the zoom, is rounded and kept within plus or minus a million.
  int h = RoundToInt(double(x - m.Margin) / m.Zoom, -kFar, kFar);
  // The level is flipped when the axis direction disagrees with its reading sign. For example, in
  // the XZ plane HDir is -1 on X, so a pixel 10 levels in reads 245; in the XY plane VDir -1 on Y
  // keeps v as it is.
  if (!(ClayView.HDir * sign(ClayView.HAxis) > 0)) h = 255 - h;
  int v = RoundToInt(double(y - m.Margin) / m.Zoom, -kFar, kFar);
  if (!(ClayView.VDir * sign(ClayView.VAxis) > 0)) v = 255 - v;
  return {h, v};
}

// The model is not consulted: the two values depend only on the pixel, the settings and the plane.
TReadout TClayMode::Readout(const TSculptData&, int x, int y) {
  const auto [h, v] = ClayReadout(x, y);
  TReadout r;
  r.Count = 2;
  r.Values[0] = h;
  r.Values[1] = v;
  return r;
}

// LBY and LBZ name the plane's axes, bright or dark by their directions.
std::array<std::uint32_t, 3> TClayMode::ReadoutColours() const {
  // The mask drops the alpha byte, leaving 24-bit RGB; the first colour is always red.
  return {kRed, AxisColour(ClayView.HAxis, ClayView.HDir).rgb() & 0xFFFFFFu,
          AxisColour(ClayView.VAxis, ClayView.VDir).rgb() & 0xFFFFFFu};
}

bool TClayMode::LoadBackgroundPicture(const QString& name, QString* reason) {
  QImage picture;
  try {
    // A negative result or a thrown exception both fail, with the reason filled in when one is
    // wanted.
    if (LoadImage(name, picture, kPictureLimits, reason) < 0) return false;
  } catch (const std::exception& e) {
    if (reason) *reason = QString::fromLocal8Bit(e.what());
    return false;
  }
  // The test is exact: a picture 768 x 256 is a strip, while 767 x 256 is taken as a single
  // picture and squeezed to a square.
  const bool strip = picture.width() == 3 * picture.height();
  QImage light = ResampleLanczos3(picture, QSize(strip ? 3 * kSide : kSide, kSide));
  if (light.isNull()) {
    if (reason) *reason = QStringLiteral("not enough memory for the background");
    return false;
  }
  // The format is converted because PlanePicture reads the scan lines as QRgb.
  light = light.convertToFormat(QImage::Format_RGB32);
  Lighten(light);
  // The dimmed copies are left out: nothing in this view shows them.
  std::array<QImage, 3> planes;
  // A single picture builds only the current plane; the other slots stay null and their old
  // pictures are kept.
  for (int p = 0; p < 3; ++p)
    if (strip || p == Plane) {
      planes[p] = PlanePicture(light, strip ? kSide * p : 0);
      if (planes[p].isNull()) {
        if (reason) *reason = QStringLiteral("not enough memory for the background");
        return false;
      }
    }
  // Nothing is stored until every plane has been built, so a failure leaves all pictures as they
  // were.
  for (int p = 0; p < 3; ++p)
    if (!planes[p].isNull()) {
      Backs[p].Take(std::move(planes[p]));
    }
  return true;
}

}  // namespace orvane

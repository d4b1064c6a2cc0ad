/*
 * Checks a declared picture size against TImageLimits before any decoding, keeping only the first
 * problem found: no pixels, then too large, then the optional Allowed check.
 */
#include "files/pixels.h"

namespace orvane {

bool CheckPictureSize(qint64 w, qint64 h, const TImageLimits& limits, QString* reason) {
  QString problem;
  if (w < 1 || h < 1) {
    problem = QStringLiteral("picture has no pixels (%1 x %2)").arg(w).arg(h);
  } else if (w > limits.MaxSide || h > limits.MaxSide || w * h > limits.MaxPixels) {
    problem = QStringLiteral("picture is %1 x %2 pixels, more than the limit of %3 a side and %4 pixels")
                  .arg(w).arg(h).arg(limits.MaxSide).arg(limits.MaxPixels);
  } else if (limits.Allowed) {
    // Reached only after both sides are within MaxSide, which is an int, so the casts cannot
    // truncate.
    problem = limits.Allowed(int(w), int(h));
  }
  if (problem.isEmpty()) return true;
  if (reason) *reason = problem;
  return false;
}

}  // namespace orvane

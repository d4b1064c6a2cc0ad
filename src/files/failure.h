// The failure path of every reader and writer that reports why it failed.
#pragma once

#include <QString>

namespace orvane {

// Puts text in *reason when the caller asked for one, and returns false.
inline bool Fail(QString* reason, const QString& text) {
  if (reason) *reason = text;
  return false;
}

}  // namespace orvane

// Image files: sculpt maps, textures and background pictures on disk.
#pragma once

#include <functional>

#include <QImage>
#include <QString>

#include "files/picture_io.h"
#include "files/pixels.h"
#include "grid/settings.h"

namespace orvane {

class TDeferredSave;

// Writes PNG when name ends in ".png" (any case), else TGA; the write is atomic.
// name comes back as written. Returns 0, or -1 with the reason in *reason; on failure
// name and any existing file are left as they were.
int SaveImage(QString& name, const QImage& colour, const QImage& alpha, const TAppSettings& settings,
              const TWarnFunction& warn, QString* reason = nullptr, TDeferredSave* deferred = nullptr);

// Reads any supported picture into bitmap (32-bit, alpha dropped). Returns 1 for a TGA
// whose Author Name is exactly "PELORIN WORKS", 0 for any other readable picture, -1 on
// failure with the reason in *reason (bitmap untouched).
int LoadImage(const QString& name, QImage& bitmap, const TImageLimits& limits = kPictureLimits,
              QString* reason = nullptr);

// Fills a and b (W x 513, W = Round(513 p)) with the lightened picture and its darker
// variant, drawn at x0. Returns false with the reason in *reason when the file is unusable.
bool LoadBackground(const QString& name, QImage& a, QImage& b, double p, double q, QString* reason = nullptr);

// Every red, green and blue value v becomes min(255, Round(0.2 v + 204)).
void Lighten(QImage& image);

}  // namespace orvane

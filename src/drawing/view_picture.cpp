// The view's picture: a composite kept between draws, scaled by QPainter's measured choice.
#include "drawing/view_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QPainter>

#include "drawing/scaled_blit.h"

namespace orvane {

namespace {

std::uint32_t CompositePixel(std::uint32_t mask, std::uint32_t a, std::uint32_t b) {
  const std::uint32_t m = mask & 0xFFu;
  const std::uint32_t spread = m | (m << 8) | (m << 16);
  return 0xFF000000u | (((spread & a) | (b & ~spread)) & 0x00FFFFFFu);
}

// Separate rows: saying so lets the compiler vectorise the loop.
void CompositeRow(const std::uint32_t* __restrict mask, const std::uint32_t* __restrict a,
                  const std::uint32_t* __restrict b, std::uint32_t* __restrict out, int from, int to) {
  for (int x = from; x <= to; ++x) out[x] = CompositePixel(mask[x], a[x], b[x]);
}

// True when the block of the mask equals the last one's: memcmp of a fixed size compiles to a
// few wide compares, where the plain loop stays a pixel at a time at this optimisation level.
template <int kCount>
bool SameBlock(const std::uint32_t* mask, const std::uint32_t* last) {
  return std::memcmp(mask, last, kCount * sizeof(std::uint32_t)) == 0;
}

constexpr int kBlock = 16;

// Redoes the composite only where the mask differs from the last one, a few pixels per row
// while outlines move; blocks of equal mask pixels are passed over without reading the pictures.
// Marks the blocks (of kBlock columns from `from`) where a pixel changed.
void UpdateRow(const std::uint32_t* __restrict mask, const std::uint32_t* __restrict last,
               const std::uint32_t* __restrict a, const std::uint32_t* __restrict b, std::uint32_t* __restrict out,
               int from, int to, char* __restrict changed) {
  for (int x0 = from, k = 0; x0 <= to; x0 += kBlock, ++k) {
    const int x1 = std::min(to + 1, x0 + kBlock);
    changed[k] = 0;
    if (x1 - x0 == kBlock && SameBlock<kBlock>(mask + x0, last + x0)) continue;
    for (int x = x0; x < x1; ++x)
      if (mask[x] != last[x]) {
        out[x] = CompositePixel(mask[x], a[x], b[x]);
        changed[k] = 1;
      }
  }
}

const std::uint32_t* Row(const QImage& image, int y) {
  return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// The composite of the last draw, over the columns the view reads, with what it was made of.
struct TCompositeCache {
  qint64 KeyA = 0, KeyB = 0;
  int From = 0, To = -1;
  QImage Mask;  // the last mask, shared with nothing that writes to it
  std::vector<std::uint32_t> Pixels;
  int Blocks = 0;             // blocks per row
  std::vector<char> Changed;  // per row and block: the last call redid a pixel there
  const char* ChangedRow(int y) const { return Changed.data() + std::size_t(y) * std::size_t(Blocks); }
};

// Brings the cache up to the new mask and returns it.
const TCompositeCache& Composite(const QImage& mask, const QImage& a, const QImage& b, int from, int to) {
  thread_local TCompositeCache cache;
  const int w = mask.width(), h = mask.height();
  const bool reuse = cache.KeyA == a.cacheKey() && cache.KeyB == b.cacheKey() && cache.From == from &&
                     cache.To == to && cache.Mask.size() == mask.size() && !cache.Mask.isNull();
  cache.Pixels.resize(std::size_t(w) * std::size_t(h));
  cache.Blocks = std::max(0, (to - from) / kBlock + 1);
  cache.Changed.assign(std::size_t(h) * std::size_t(cache.Blocks), 1);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* out = cache.Pixels.data() + std::size_t(y) * std::size_t(w);
    char* changed = cache.Changed.data() + std::size_t(y) * std::size_t(cache.Blocks);
    if (reuse) UpdateRow(Row(mask, y), Row(cache.Mask, y), Row(a, y), Row(b, y), out, from, to, changed);
    else CompositeRow(Row(mask, y), Row(a, y), Row(b, y), out, from, to);
  }
  cache.KeyA = a.cacheKey();
  cache.KeyB = b.cacheKey();
  cache.From = from;
  cache.To = to;
  cache.Mask = mask;
  return cache;
}

// The composite's rows scaled to the view's columns, kept while the map stays, so a drag step
// gathers again only the pieces of rows whose composite changed.
struct TScaledCache {
  std::vector<int> SourceX, SourceY;  // the map the rows were scaled by
  std::vector<char> Stale;            // per composite row: not gathered since the map came
  std::vector<int> First;    // per source column from SourceLeft: its first view column
  bool Ordered = false;      // SourceX never falls, so First splits a row into pieces
  std::vector<std::uint32_t> Pixels;
};

TScaledCache& ScaledCache(const TScaleMap& map, int rows) {
  thread_local TScaledCache cache;
  const std::size_t size = std::size_t(rows) * map.SourceX.size();
  if (cache.SourceX == map.SourceX && cache.SourceY == map.SourceY && cache.Pixels.size() == size) return cache;
  cache.SourceX = map.SourceX;
  cache.SourceY = map.SourceY;
  cache.Pixels.resize(size);
  cache.Stale.assign(std::size_t(rows), 1);
  cache.Ordered = std::is_sorted(map.SourceX.begin(), map.SourceX.end());
  cache.First.clear();
  for (int c = map.SourceLeft, d = 0; c <= map.SourceRight + 1; ++c) {
    while (d < int(map.SourceX.size()) && map.SourceX[std::size_t(d)] < c) ++d;
    cache.First.push_back(d);
  }
  return cache;
}

// Gathers again the view columns of the changed blocks of composite row y, or all of it
// for a new map. Rows no view row shows are left stale: the map never asks for them.
void Rescale(TScaledCache& cache, const TScaleMap& map, const TCompositeCache& composite, int y,
             const std::uint32_t* source, std::uint32_t* out) {
  const char* changed = composite.ChangedRow(y);
  char& stale = cache.Stale[std::size_t(y)];
  if (stale || !cache.Ordered) {
    if (stale || std::find(changed, changed + composite.Blocks, 1) != changed + composite.Blocks)
      ScaleRow(source, map, out);
    stale = 0;
    return;
  }
  const int left = map.SourceLeft;
  for (int k = 0; k < composite.Blocks; ++k) {
    if (!changed[k]) continue;
    const int c0 = composite.From + k * kBlock, c1 = std::min(composite.To + 1, c0 + kBlock);
    for (int d = cache.First[std::size_t(c0 - left)]; d < cache.First[std::size_t(c1 - left)]; ++d)
      out[d] = source[map.SourceX[std::size_t(d)]];
  }
}

}  // namespace

QImage CompositePictures(const QImage& mask, const QImage& a, const QImage& b) {
  QImage out(mask.size(), QImage::Format_RGB32);
  for (int y = 0; y < mask.height(); ++y)
    CompositeRow(Row(mask, y), Row(a, y), Row(b, y), reinterpret_cast<std::uint32_t*>(out.scanLine(y)), 0,
                 mask.width() - 1);
  return out;
}

void DrawCompositePicture(QImage& image, const QRect& target, const QImage& mask, const QImage& a,
                          const QImage& b, const QRect& source) {
  const TScaleMap& map = ScaleMapFor(image.size(), target, mask.size(), source);
  if (!map.Valid) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(target, CompositePictures(mask, a, b), source);
    return;
  }
  const TCompositeCache& composite = Composite(mask, a, b, map.SourceLeft, map.SourceRight);
  TScaledCache& scaled = ScaledCache(map, mask.height());
  const std::size_t width = map.SourceX.size();
  const auto row = [&](int y) {
    auto* out = reinterpret_cast<QRgb*>(scaled.Pixels.data() + std::size_t(y) * width);
    Rescale(scaled, map, composite, y,
            reinterpret_cast<const QRgb*>(composite.Pixels.data() + std::size_t(y) * std::size_t(mask.width())), out);
    return static_cast<const QRgb*>(out);
  };
  DrawScaled(image, row, map, qRgb(255, 255, 255));
}

}  // namespace orvane

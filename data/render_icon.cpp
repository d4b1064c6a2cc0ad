// Draws the icon's SVG at the PNG sizes of the hicolor theme, at build time:
//   orvane_render_icon ICON.svg OUT_DIR NAME SIZE...   writes OUT_DIR/SIZExSIZE/NAME.png
#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace {

bool DrawSize(QSvgRenderer& svg, int size, const QString& folder, const QString& name) {
  // Filled transparent so that whatever the SVG leaves unpainted stays clear in the PNG.
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // With no target rectangle the SVG is scaled over the whole image.
  svg.render(&painter);
  // The painter is ended before the image is saved.
  painter.end();
  // The %2 placeholder takes the size twice: folder "out" and size 48 give "out/48x48".
  const QString dir = QStringLiteral("%1/%2x%2").arg(folder).arg(size);
  const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
  // mkpath makes any missing folders. A failure stops main with exit code 1.
  if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
    std::fprintf(stderr, "orvane_render_icon: cannot write %s\n", qPrintable(file));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Needs the SVG, the folder, the name and at least one size. A usage error exits with 2.
  if (argc < 5) {
    std::fputs("usage: orvane_render_icon ICON.svg OUT_DIR NAME SIZE...\n", stderr);
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "orvane_render_icon: %s is not an SVG picture Qt can draw\n", argv[1]);
    return 1;
  }
  const QString folder = QString::fromLocal8Bit(argv[2]);
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (int k = 4; k < argc; ++k) {
    // atoi gives 0 for text that is not a number, so a size such as "abc" falls below 8 and is
    // refused with 2.
    const int size = std::atoi(argv[k]);
    if (size < 8 || size > 1024) {
      std::fprintf(stderr, "orvane_render_icon: %s is not an icon size (8 to 1024)\n", argv[k]);
      return 2;
    }
    if (!DrawSize(svg, size, folder, name)) return 1;
  }
  return 0;
}

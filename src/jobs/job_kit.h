// What an executable running the file jobs brings beyond the PNG and TGA codecs. The lean
// `orvane` brings nothing more and hands any job that needs more to `orvane-jobs`, which
// brings Qt's picture readers, mesh textures and the upload check.
#pragma once

#include <memory>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "files/picture_io.h"
#include "grid/grid_geometry.h"

namespace orvane {

struct TJobKit {
  TPictureDecoder Decode = DecodeCorePicture;
  // The grid texture a new model has, as a PNG picture named imageName, for a mesh; null
  // when this executable cannot draw one.
  QByteArray (*DefaultTexture)(const TGridGeometry& grid, const QString& imageName, QString* reason) = nullptr;
  // The check job, when this executable has it.
  int (*Check)(int argc, char** argv, const TJobKit& kit) = nullptr;
  // The application object a job needs; null: a core one.
  std::unique_ptr<QCoreApplication> (*Application)(bool gui, int& appArgc, char** argv) = nullptr;
};

// Whether the kit can do the whole job argv[1] names: every picture it reads decodable,
// every output writable, the job itself present. Anything else is not a job and fits.
bool KitCanRun(const TJobKit& kit, int argc, char** argv);

}  // namespace orvane

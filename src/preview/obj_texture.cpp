// The texture picture of an OBJ export from the painted textures.
#include "preview/obj_texture.h"

#include "pictures/png_writer.h"
#include "preview/preview_texture.h"

namespace orvane {

// Returns a callback that PNG-encodes the painted colour and alpha whenever the export asks for
// the picture. The lambda captures textures by reference, so the set must outlive every call made
// through it.
TTexturePicture TexturePictureOf(const TTextureSet& textures) {
  return [&textures](const QString& imageName, QString* reason) {
    return EncodePng(textures.PaintedColour, textures.PaintedAlpha, imageName, reason);
  };
}

bool ExportObj(const TSculptData& model, const TGridGeometry& grid, const TTextureSet& textures, QString& name,
               bool triangles, const TAppSettings& settings, const TWarnFunction& warn, QString* reason,
               TObjFileNames* written, TDeferredSave* deferred) {
  // Passes every argument through unchanged to the picture-taking overload, so warnings, reasons,
  // written names and deferred saves behave exactly as they do there.
  return ExportObj(model, grid, TexturePictureOf(textures), name, triangles, settings, warn, reason, written,
                   deferred);
}

}  // namespace orvane

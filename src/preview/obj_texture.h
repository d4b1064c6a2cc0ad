// The texture picture of an OBJ export drawn from the painted textures.
#pragma once

#include "files/obj_export.h"

namespace orvane {

struct TTextureSet;

// The painted pair of textures as that picture.
TTexturePicture TexturePictureOf(const TTextureSet& textures);
// ExportObj with the painted pair.
bool ExportObj(const TSculptData& model, const TGridGeometry& grid, const TTextureSet& textures, QString& name,
               bool triangles, const TAppSettings& settings, const TWarnFunction& warn, QString* reason = nullptr,
               TObjFileNames* written = nullptr, TDeferredSave* deferred = nullptr);

}  // namespace orvane

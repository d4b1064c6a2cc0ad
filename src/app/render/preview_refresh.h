// The 3D preview kept up to date: edits only mark the mesh or the texture dirty, and one idle
// turn at a time rebuilds the mesh (or the Second Life level of detail), then uploads the
// texture, then follows the 3D mouse.
#pragma once

#include <QObject>

#include "grid/document.h"
#include "grid/settings.h"
#include "preview/preview_mesh.h"
#include "preview/preview_texture.h"

class QLabel;
class QTimer;

namespace orvane {

class TPreviewView;
class TSpaceMouseDevice;

class TPreviewRefresh : public QObject {
  Q_OBJECT
 public:
  // The level of detail whose viewer mesh the preview shows (a TViewerLod), or off.
  static constexpr int kViewerLodOff = -1;

  TPreviewRefresh(TPreviewView* view, QLabel* lodStatus, const TDocument& document, const TAppSettings& settings,
                  TTextureSet& textures, QObject* parent);

  // Idle turns run only once the window has been shown.
  void Start();
  void Shutdown();

  void SetMeshDirty();
  void SetTextureDirty();
  // The overlay follows the selection, locks and marks; the preview takes it at idle.
  void RefreshOverlay();
  bool MeshDirty() const { return FMeshDirty; }
  bool TextureDirty() const { return FTextureDirty; }
  // How often the idle handler has rebuilt the mesh and uploaded the texture.
  int MeshBuilds() const { return FMeshBuilds; }
  int TextureUploads() const { return FTextureUploads; }

  int ViewerLod() const { return FViewerLod; }
  void SetViewerLod(int lod);
  // The preview's start direction, at the distance that frames the model.
  void Fit();
  TPreviewView& View() { return *FView; }

 signals:
  // After each idle turn, for the commands' update pass.
  void Turned();
  // After an idle turn that found nothing left to do.
  void Idle();

 private:
  void ArmIdle();
  void IdleTurn();
  void BuildMesh();

  TPreviewView* FView;
  QLabel* FLodStatus;
  const TDocument& FDocument;
  const TAppSettings& FSettings;
  TTextureSet& FTextures;
  QTimer* FTimer;
  TSpaceMouseDevice* FSpaceMouse;
  TPreviewMesh FMesh;
  bool FStarted = false;
  bool FMeshDirty = false;
  bool FTextureDirty = false;
  int FMeshBuilds = 0;
  int FTextureUploads = 0;
  int FViewerLod = kViewerLodOff;
};

}  // namespace orvane

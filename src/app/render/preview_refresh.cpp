#include "app/render/preview_refresh.h"

#include <QLabel>
#include <QTimer>

#include "app/render/preview_view.h"
#include "app/render/space_mouse_device.h"
#include "pictures/sculpt_map_qimage.h"
#include "preview/camera_fit.h"
#include "viewer/upload_checks.h"
#include "viewer/viewer_preview.h"

namespace orvane {

TPreviewRefresh::TPreviewRefresh(TPreviewView* view, QLabel* lodStatus, const TDocument& document,
                                 const TAppSettings& settings, TTextureSet& textures, QObject* parent)
    : QObject(parent), FView(view), FLodStatus(lodStatus), FDocument(document), FSettings(settings),
      FTextures(textures) {
  // A single-shot zero timer, armed whenever there is work: a repeating one would keep a
  // core busy.
  FTimer = new QTimer(this);
  FTimer->setSingleShot(true);
  FTimer->setInterval(0);
  connect(FTimer, &QTimer::timeout, this, &TPreviewRefresh::IdleTurn);
  FSpaceMouse = new TSpaceMouseDevice(this);
  connect(FSpaceMouse, &TSpaceMouseDevice::Input, this, &TPreviewRefresh::ArmIdle);
  FSpaceMouse->Start();
}

void TPreviewRefresh::Start() {
  FStarted = true;
  ArmIdle();
}

void TPreviewRefresh::Shutdown() { FSpaceMouse->Shutdown(); }

void TPreviewRefresh::SetMeshDirty() {
  FMeshDirty = true;
  ArmIdle();
}

void TPreviewRefresh::SetTextureDirty() {
  FTextureDirty = true;
  ArmIdle();
}

void TPreviewRefresh::RefreshOverlay() {
  orvane::RefreshOverlay(FTextures, FDocument.Model(), FDocument.Grid());
  SetTextureDirty();
}

void TPreviewRefresh::SetViewerLod(int lod) {
  FViewerLod = lod;
  SetMeshDirty();
}

void TPreviewRefresh::Fit() {
  FView->SetBounds(PreviewBounds(FDocument.Model(), FDocument.Grid()));
  FView->FitView();
}

void TPreviewRefresh::ArmIdle() {
  if (FStarted && !FTimer->isActive()) FTimer->start();
}

// One task per idle turn, mesh before texture; re-armed while work is left.
void TPreviewRefresh::IdleTurn() {
  FView->ReleaseResizes();
  if (FMeshDirty) {
    FMeshDirty = false;
    ++FMeshBuilds;
    BuildMesh();
    FView->SetMesh(FMesh);
    FView->SetBounds(PreviewBounds(FDocument.Model(), FDocument.Grid()));
  } else if (FTextureDirty) {
    FTextureDirty = false;
    ++FTextureUploads;
    const TGridGeometry& grid = FDocument.Grid();
    FView->SetTexture(
        BuildUploadImage(FTextures.PreviewColour, FTextures.PreviewAlpha, grid.TextureWidth, grid.TextureHeight));
  } else if (FSpaceMouse->Present()) {
    const TSpaceMouseReading reading = FSpaceMouse->Read();
    PollSpaceMouse(FView->Camera(), reading, FSettings, FView->FittedCamera());
    FView->update();
    // A held cap keeps the camera moving, one small step per idle turn.
    for (int level : reading.Levels)
      if (level != 0) FTimer->start();
  }
  emit Turned();
  if (FMeshDirty || FTextureDirty) ArmIdle();
  else emit Idle();
}

// The ordinary preview, or the viewer's mesh of the map as it would be saved now.
void TPreviewRefresh::BuildMesh() {
  if (FViewerLod == kViewerLodOff) {
    BuildPreviewMesh(FDocument.Model(), FDocument.Grid(), FSettings.ViewLevel, FMesh);
    FLodStatus->clear();
    FLodStatus->hide();
    return;
  }
  const auto lod = static_cast<TViewerLod>(FViewerLod);
  const TFaceGrid faces = BuildViewerPreviewMesh(FDocument.Model(), FDocument.Grid(), FSettings, lod, FMesh);
  FLodStatus->setText(ViewerLodStatus(lod, faces));
  FLodStatus->show();
}

}  // namespace orvane

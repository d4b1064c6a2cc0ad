// The 3D preview: the textured mesh seen through a camera that turns around it.
#pragma once

#include <QImage>
#include <QOpenGLWidget>

#include "app/render/preview_renderer.h"
#include "preview/camera.h"
#include "preview/camera_fit.h"
#include "preview/preview_mesh.h"

namespace orvane {

class TPreviewView : public QOpenGLWidget {
  Q_OBJECT
 public:
  explicit TPreviewView(QWidget* parent = nullptr);
  ~TPreviewView() override;

  // Replace the mesh or the texture; both reach the GPU at the next paint.
  void SetMesh(const TPreviewMesh& mesh);
  void SetTexture(const QImage& rgbaRowsUpsideDown);

  TCamera& Camera() { return camera_; }
  // The model's sphere, kept for fitting; set with each new mesh.
  void SetBounds(const TBoundingSphere& bounds) { bounds_ = bounds; }
  // The start camera moved so that the model fills this viewer.
  TCamera FittedCamera() const;
  void FitView();
  // The headlight on the textured mesh (off: the texel colours as they are).
  void SetShaded(bool shaded);
  bool Shaded() const { return renderer_.Shaded(); }
  const TPreviewMesh& Mesh() const { return mesh_; }
  // The texture picture last handed over (RGBA, rows upside down).
  const QImage& Texture() const { return renderer_.Texture(); }
  // Frees the GPU objects while the context still exists.
  void ReleaseContext();

  // Set by the main window: false until the window has been shown once.
  void SetInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  // While held, sizes are not passed on: each one would rebuild the framebuffer and repaint
  // while the window is still settling its layout. Release applies the final size.
  void HoldResizes() { resizeHeld_ = true; }
  void ReleaseResizes();

 protected:
  void initializeGL() override;
  void paintGL() override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TCamera camera_;
  TBoundingSphere bounds_;
  TPreviewMesh mesh_;
  TPreviewRenderer renderer_;
  bool inputEnabled_ = false;
  bool resizeHeld_ = false;
  int lastX_ = 0, lastY_ = 0;  // last mouse position over the viewer
};

}  // namespace orvane

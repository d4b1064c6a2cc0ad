// Draws the textured preview mesh with OpenGL into whatever surface is current.
#pragma once

#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include "preview/camera.h"
#include "preview/preview_mesh.h"

namespace orvane {

// The whole transform from mesh positions to clip coordinates for a viewport of
// width x height pixels: the scene's fixed orientation, the camera, its frustum.
QMatrix4x4 PreviewTransform(const TCamera& camera, int width, int height);

class TPreviewRenderer : protected QOpenGLFunctions {
 public:
  // Both need a current context; Initialize returns false when the shaders fail.
  bool Initialize();
  void Release();
  bool Ready() const { return ready_; }

  // Kept on the CPU side until the next Render, which uploads them.
  void SetMesh(const TPreviewMesh& mesh);
  void SetTexture(const QImage& rgbaRowsUpsideDown);
  // The texture picture last handed over (RGBA, rows upside down).
  const QImage& Texture() const { return texture_; }

  // Off: the texel colour as it is. On: lit by a light at the camera, by the smooth normals.
  void SetShaded(bool shaded) { shaded_ = shaded; }
  bool Shaded() const { return shaded_; }

  // Clears to grey and draws the mesh for a viewport of width x height pixels.
  void Render(const TCamera& camera, int width, int height);

 private:
  void UploadPending();

  TPreviewMesh mesh_;
  QImage texture_;
  bool meshPending_ = false;
  bool texturePending_ = false;
  QOpenGLShaderProgram program_;
  QOpenGLBuffer positions_{QOpenGLBuffer::VertexBuffer};
  QOpenGLBuffer texCoords_{QOpenGLBuffer::VertexBuffer};
  QOpenGLBuffer normals_{QOpenGLBuffer::VertexBuffer};
  QOpenGLBuffer indices_{QOpenGLBuffer::IndexBuffer};
  GLuint textureId_ = 0;
  int indexCount_ = 0;
  bool ready_ = false;
  bool shaded_ = false;
};

}  // namespace orvane

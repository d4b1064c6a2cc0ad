// The preview's OpenGL drawing: shaders, buffers, the repeating texture and the camera.
#include "app/render/preview_renderer.h"

#include "preview/camera_fit.h"

namespace orvane {

namespace {

// Positions and normals go to the scene's coordinates too, for the light.
const char* const kVertexShader = R"(
attribute vec3 position;
attribute vec2 texcoord;
attribute vec3 normal;
uniform mat4 mvp;
uniform mat4 scene;
varying vec2 uv;
varying vec3 scenePosition;
varying vec3 sceneNormal;
void main() {
  uv = texcoord;
  scenePosition = (scene * vec4(position, 1.0)).xyz;
  sceneNormal = (scene * vec4(normal, 0.0)).xyz;
  gl_Position = mvp * vec4(position, 1.0);
})";

// Unshaded: the texel colour as it is, alpha honoured by blending. Shaded: a light at
// the camera, lighting both sides alike, never darker than the ambient share. OpenGL ES
// (the render job with no display) wants a stated precision; full, as desktop OpenGL has.
const char* const kFragmentShader = R"(
#ifdef GL_ES
precision highp float;
#endif
uniform sampler2D tex;
uniform float shaded;
uniform vec3 eye;
varying vec2 uv;
varying vec3 scenePosition;
varying vec3 sceneNormal;
void main() {
  vec4 texel = texture2D(tex, uv);
  float light = 1.0;
  float normalLength = length(sceneNormal);
  if (shaded > 0.5 && normalLength > 0.0) {
    float facing = abs(dot(sceneNormal / normalLength, normalize(eye - scenePosition)));
    light = 0.3 + 0.7 * facing;
  }
  gl_FragColor = vec4(texel.rgb * light, texel.a);
})";

QVector3D ToQt(const TVec3& v) { return QVector3D(float(v[0]), float(v[1]), float(v[2])); }

// The scene's fixed orientation of the mesh, column by column.
QMatrix4x4 SceneMatrix() {
  // A default QMatrix4x4 is the identity, so the fourth column stays (0, 0, 0, 1) and the matrix
  // adds no translation.
  QMatrix4x4 m;
  for (int k = 0; k < 3; ++k) {
    TVec3 axis{0, 0, 0};
    axis[k] = 1;
    // Column k is where mesh axis k lands under MeshToScene, so multiplying a mesh vector sums
    // these columns weighted by its components; for each axis vector the result is MeshToScene's
    // own.
    m.setColumn(k, QVector4D(ToQt(MeshToScene(axis)), 0.0f));
  }
  return m;
}

TVec3 EyePosition(const TCamera& camera) {
  // camera.Position is an offset from camera.Target: target (0, 0, 1) with position (0, -5, 0)
  // puts the eye at (0, -5, 1).
  return {camera.Target[0] + camera.Position[0], camera.Target[1] + camera.Position[1],
          camera.Target[2] + camera.Position[2]};
}

}  // namespace

QMatrix4x4 PreviewTransform(const TCamera& camera, int w, int h) {
  const TFrustum f = CameraFrustum(camera, w, h);
  QMatrix4x4 projection;
  projection.frustum(float(f.Left), float(f.Right), float(f.Bottom), float(f.Top), float(f.Near), float(f.Far));
  QMatrix4x4 view;
  view.lookAt(ToQt(EyePosition(camera)), ToQt(camera.Target), ToQt(camera.Up));
  // Applied right to left: the scene turn first, then the view, then the projection, taking a mesh
  // position to clip space.
  return projection * view * SceneMatrix();
}

bool TPreviewRenderer::Initialize() {
  // Needs the context current; the && chain below stops at the first shader that fails, and ready_
  // is true only when both compile and the program links.
  initializeOpenGLFunctions();
  ready_ = program_.addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) &&
           program_.addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) && program_.link();
  if (!ready_) return false;
  positions_.create();
  texCoords_.create();
  normals_.create();
  indices_.create();
  glGenTextures(1, &textureId_);
  // Both pending flags start set, so the first Render uploads whatever SetMesh and SetTexture
  // gave, even before Initialize.
  meshPending_ = texturePending_ = true;
  return true;
}

void TPreviewRenderer::Release() {
  if (!ready_) return;
  if (textureId_) glDeleteTextures(1, &textureId_);
  textureId_ = 0;
  positions_.destroy();
  texCoords_.destroy();
  normals_.destroy();
  indices_.destroy();
  program_.removeAllShaders();
  ready_ = false;
}

void TPreviewRenderer::SetMesh(const TPreviewMesh& mesh) {
  // The mesh is copied here and reaches the GPU only at the next Render, where the context is
  // current.
  mesh_ = mesh;
  meshPending_ = true;
}

void TPreviewRenderer::SetTexture(const QImage& rgbaRowsUpsideDown) {
  texture_ = rgbaRowsUpsideDown.convertToFormat(QImage::Format_RGBA8888);
  texturePending_ = true;
}

void TPreviewRenderer::UploadPending() {
  if (meshPending_) {
    positions_.bind();
    positions_.allocate(mesh_.Positions.data(), int(mesh_.Positions.size() * sizeof(float)));
    texCoords_.bind();
    texCoords_.allocate(mesh_.TexCoords.data(), int(mesh_.TexCoords.size() * sizeof(float)));
    normals_.bind();
    normals_.allocate(mesh_.Normals.data(), int(mesh_.Normals.size() * sizeof(float)));
    indices_.bind();
    indices_.allocate(mesh_.Indices.data(), int(mesh_.Indices.size() * sizeof(std::uint32_t)));
    indexCount_ = int(mesh_.Indices.size());
    meshPending_ = false;
  }
  // A null texture leaves the flag set, so the upload waits for a real image.
  if (texturePending_ && !texture_.isNull()) {
    glBindTexture(GL_TEXTURE_2D, textureId_);
    // Rows of 4-byte pixels are always a multiple of four bytes long, so this alignment needs no
    // padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture_.width(), texture_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture_.constBits());
    // The texture coordinates are negative: the texture repeats.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    texturePending_ = false;
  }
}

void TPreviewRenderer::Render(const TCamera& camera, int w, int h) {
  glClearColor(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f);
  // The grey clear runs even when not ready, so a failed setup still yields a plain grey frame.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!ready_) return;
  UploadPending();
  if (indexCount_ == 0 || texture_.isNull()) return;

  glViewport(0, 0, w, h);

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Standard alpha blending: a texel of alpha 0.25 over the grey gives a quarter texel colour and
  // three quarters grey.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.bind();
  program_.setUniformValue("mvp", PreviewTransform(camera, w, h));
  // The fragment shader lights in scene coordinates, so positions, normals and the eye all go
  // through the same scene matrix the mvp starts with.
  program_.setUniformValue("scene", SceneMatrix());
  program_.setUniformValue("eye", ToQt(EyePosition(camera)));
  // A float flag: above 0.5 the shader lights each fragment by 0.3 plus 0.7 times how directly it
  // faces the eye, so a surface seen edge-on gets 0.3 and one facing the eye gets 1.0.
  program_.setUniformValue("shaded", shaded_ ? 1.0f : 0.0f);
  program_.setUniformValue("tex", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textureId_);
  positions_.bind();
  program_.enableAttributeArray("position");
  program_.setAttributeBuffer("position", GL_FLOAT, 0, 3);
  texCoords_.bind();
  program_.enableAttributeArray("texcoord");
  program_.setAttributeBuffer("texcoord", GL_FLOAT, 0, 2);
  normals_.bind();
  program_.enableAttributeArray("normal");
  program_.setAttributeBuffer("normal", GL_FLOAT, 0, 3);
  indices_.bind();
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  program_.disableAttributeArray("position");
  program_.disableAttributeArray("texcoord");
  program_.disableAttributeArray("normal");
  program_.release();
}

}  // namespace orvane

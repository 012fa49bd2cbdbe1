/*
 * Draws one frame with OpenGL from the components listed in the registry. Draw gathers merged
 * static meshes and single renderers into items, culls them, and groups them into instanced
 * batches whose matrices all go into one texture. That upload comes before the shadow pass and the
 * scene pass, which both read from it; blob shadows, particles and the interface follow in that
 * order. State holds the GL objects and the working lists between frames, while each mesh owns its
 * own buffers, made on first use.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/host/host.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_textures.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/registry.h"
#include "platform/render/shaders.h"
#include "platform/render/static_merge.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace tamsel {

// The GL side of one Mesh. The version is that of the mesh data last uploaded, and the index count
// belongs to that same upload, not to whatever the mesh holds now.
struct MeshGpu {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  GLsizei indexCount = 0;
  uint64_t version = 0;
};

void MeshGpuDeleter::operator()(MeshGpu* gpu) const {
  // Once the context is gone its object names mean nothing, so only the struct itself is freed
  // then. Meshes can outlive the renderer because of this.
  if (GlContextAlive()) {
    glDeleteVertexArrays(1, &gpu->vao);
    glDeleteBuffers(1, &gpu->vertexBuffer);
    glDeleteBuffers(1, &gpu->indexBuffer);
  }
  delete gpu;  // NOLINT: the one owner is Mesh's unique_ptr
}

namespace {

// Returns the mesh's GL objects, making them on first use and sending vertices and indices again
// only when the mesh's version differs from the uploaded one. Code that edits a mesh in place must
// therefore change its version, or the old shape keeps being drawn.
MeshGpu& Uploaded(Mesh& mesh) {
  if (!mesh.gpu) {
    mesh.gpu.reset(new MeshGpu);  // NOLINT: owned by the mesh from here
    MeshGpu& gpu = *mesh.gpu;
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    // The offsets below are written out by hand: three floats at 0, three at 12, four bytes at 24
    // and one byte at 28. A change to the layout of MeshVertex has to be repeated here.
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0. The single byte of attribute 3 is
    // not, so there a 7 arrives as 7.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride, reinterpret_cast<void*>(28));
    glBindVertexArray(0);
  }
  MeshGpu& gpu = *mesh.gpu;
  if (gpu.version != mesh.Version()) {
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.version = mesh.Version();
  }
  return gpu;
}

// One corner of a particle's quad, already turned to face the camera.
struct ParticleVertex {
  Vec3 position;
  Vec2 corner;  // -1..1 across the quad
  uint8_t color[4];
};

// One thing to draw this frame.
struct DrawItem {
  // Borrowed from a renderer or a merged group, which has to keep the mesh until the frame is
  // drawn.
  Mesh* mesh = nullptr;
  Mat4 model{1.0f};
  // Points at the renderer's own skin matrices, so the pose must not change between gathering the
  // items and the end of Batch, which copies them out.
  const std::vector<Mat4>* bones = nullptr;  // none: identity
  int layer = 0;
  bool castShadows = true, receiveShadows = true;
  Bounds bounds;
};

// Instances of one mesh drawn alike, in one call. Their world bone matrices are `count` runs of
// `bones` each, from `firstMatrix` on.
struct InstanceBatch {
  Mesh* mesh = nullptr;
  int layer = 0;
  bool receiveShadows = true;
  int bones = 1;
  int firstMatrix = 0;
  int count = 0;
};

// Sorts the chosen items into batches, in the order each batch's first item comes, and appends
// their world bone matrices to `matrices`. The scene pass keeps apart what is lit or shadowed
// differently (`byLook`); the shadow pass only needs the same mesh and bone count.
void Batch(const std::vector<DrawItem>& items, const std::vector<int>& chosen, bool byLook,
           std::vector<Mat4>& matrices, std::vector<InstanceBatch>& batches,
           std::vector<int>& batchOf) {
  batches.clear();
  batchOf.clear();
  // First pass: find or open a batch for each item, count its instances, and note in batchOf which
  // batch it went to. The search is linear over the batches, so its cost grows with the number of
  // different looks and not just with the number of items.
  for (int index : chosen) {
    const DrawItem& item = items[static_cast<size_t>(index)];
    const int bones = item.bones ? static_cast<int>(item.bones->size()) : 1;
    auto alike = [&](const InstanceBatch& batch) {
      return batch.mesh == item.mesh && batch.bones == bones &&
             (!byLook ||
              (batch.layer == item.layer && batch.receiveShadows == item.receiveShadows));
    };
    auto found = std::find_if(batches.begin(), batches.end(), alike);
    if (found == batches.end()) {
      batches.push_back(InstanceBatch{item.mesh, item.layer, item.receiveShadows, bones, 0, 0});
      found = batches.end() - 1;
    }
    ++found->count;
    batchOf.push_back(static_cast<int>(found - batches.begin()));
  }
  // Every batch gets one unbroken run, starting after what `matrices` already holds. From an empty
  // list, a batch of two rigid items and one of a single item with three bones start at 0 and 2,
  // and the list ends at 5 matrices.
  auto next = static_cast<int>(matrices.size());
  for (InstanceBatch& batch : batches) {
    batch.firstMatrix = next;
    next += batch.count * batch.bones;
    batch.count = 0;  // counted again while filling
  }
  matrices.resize(static_cast<size_t>(next));
  for (size_t i = 0; i < chosen.size(); ++i) {
    const DrawItem& item = items[static_cast<size_t>(chosen[i])];
    InstanceBatch& batch = batches[static_cast<size_t>(batchOf[i])];
    // The count doubles as the next free instance slot. With firstMatrix 2 and 3 bones, the first
    // instance writes from 2 and the second from 5, and the count is back at its full value when
    // the loop ends.
    Mat4* out = &matrices[static_cast<size_t>(batch.firstMatrix + batch.count++ * batch.bones)];
    if (!item.bones) {
      *out = item.model;
      continue;
    }
    // The model matrix is multiplied in here, so the shader needs no separate one per instance. A
    // rigid item is simply an instance with one matrix.
    for (const Mat4& bone : *item.bones) *out++ = item.model * bone;
  }
}

// The view of the shadow light: a square around the part of the camera's view that shadows reach,
// as large whatever the camera's turn and snapped to whole texels, so shadow edges do not crawl.
Mat4 ShadowViewProjection(const Camera& camera, const Vec3& direction, float distance, int size) {
  float reach = std::min(distance, camera.farClip);
  Vec3 corners[8];
  // The bits of i pick the corner: bit 0 left or right, bit 1 bottom or top, bit 2 near or far.
  // Corner 5, for example, is right, bottom, far.
  for (int i = 0; i < 8; ++i) {
    Vec3 viewport((i & 1) ? 1.0f : 0.0f, (i & 2) ? 1.0f : 0.0f, (i & 4) ? reach : camera.nearClip);
    corners[i] = camera.ViewportToWorldPoint(viewport);
  }
  Vec3 center(0);
  for (const Vec3& corner : corners) center += corner / 8.0f;
  float radius = 0;
  for (const Vec3& corner : corners) radius = std::max(radius, glm::length(corner - center));
  // Rounding up to a whole unit hides the tiny differences in the measured radius from frame to
  // frame, which would otherwise change the texel size and defeat the snapping below. A radius of
  // 41.3 becomes 42, giving a square 84 units wide.
  radius = std::ceil(radius);
  // lookAt cannot build axes from an up vector parallel to the view direction, so a light shining
  // almost straight down or up uses the z axis instead.
  Vec3 up = std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  float backOff = radius + 60;  // room for casters between the light and the view
  Mat4 view = glm::lookAt(center - direction * backOff, center, up);
  Mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.1f, backOff + radius);
  Mat4 viewProjection = projection * view;
  // Finds where the world origin falls in texels and shifts the whole view so that it lands on a
  // whole one. With a size of 1024, an origin at 0.1 lies at texel 51.2; the shift is -0.2 / 512,
  // which brings it to 51. All fixed points then keep their place within a texel as the camera
  // moves.
  Vec4 origin = viewProjection * Vec4(0, 0, 0, 1) * (static_cast<float>(size) * 0.5f);
  Vec2 snap = (glm::round(Vec2(origin)) - Vec2(origin)) / (static_cast<float>(size) * 0.5f);
  return glm::translate(Mat4(1.0f), Vec3(snap, 0)) * viewProjection;
}

}  // namespace

// Everything kept from one frame to the next. The programs are members and so are built before the
// constructor body asks for uniform locations. The vectors are cleared and refilled each frame
// rather than made anew, which keeps their memory.
struct Renderer::State {
  GlProgram scene{"scene", shaders::SceneVertex, shaders::SceneFragment};
  GlProgram depth{"depth", shaders::SceneVertex, shaders::DepthFragment};
  GlProgram blob{"blob", shaders::BlobVertex, shaders::BlobFragment};
  GlProgram ui{"interface", shaders::UiVertex, shaders::UiFragment};
  GlProgram particle{"particle", shaders::ParticleVertex, shaders::ParticleFragment};
  GlTextures textures;

  GLuint shadowTexture = 0, shadowFramebuffer = 0;
  int shadowSize = 0;
  GLuint blobVao = 0, blobBuffer = 0, uiVao = 0, uiVertices = 0, uiIndices = 0;
  GLuint particleVao = 0, particleVertices = 0, particleIndices = 0, particleTexture = 0;
  size_t particleQuads = 0;  // how many quads the index buffer holds
  std::vector<Billboard> billboards;
  std::vector<ParticleVertex> particleData;

  std::vector<MergedMesh> merged;
  // The list's version starts at 0, so this value differs from it and the first Draw always
  // merges.
  uint64_t mergedVersion = ~0ull;
  std::vector<DrawItem> items;
  std::vector<int> visible, casting, batchOf;
  std::vector<InstanceBatch> sceneBatches, shadowBatches;
  std::vector<Mat4> matrices;
  GLuint matrixTexture = 0;
  size_t matrixRows = 0;  // how many rows the matrix texture holds
  std::vector<float> blobVertices;

  // Uniform locations, looked up once.
  struct {
    GLint viewProjection, matrices, firstMatrix, bonesPerInstance, shadowMatrix, lightDirection,
        lightColor, lightShadow, lightOn, skyAmbient, groundAmbient, cameraPosition, fogColor,
        fogRange, receiveShadows, shadowTexel, shadowMap;
  } sceneAt{};
  GLint depthViewProjection = 0, depthMatrices = 0, depthFirstMatrix = 0, depthBonesPerInstance = 0;
  GLint blobViewProjection = 0, blobDarkness = 0;
  GLint uiScreen = 0, uiTexture = 0, uiDistanceField = 0, uiSoftness = 0;
  GLint particleViewProjection = 0, particleSampler = 0;

  State() {
    GLuint p = scene.Id();
    // The values are matched to the struct's members by position alone. A new uniform must be put
    // at the same place in both lists, or every location after it is off by one.
    sceneAt = {
        glGetUniformLocation(p, "uViewProjection"), glGetUniformLocation(p, "uMatrices"),
        glGetUniformLocation(p, "uFirstMatrix"),    glGetUniformLocation(p, "uBonesPerInstance"),
        glGetUniformLocation(p, "uShadowMatrix"),   glGetUniformLocation(p, "uLightDirection"),
        glGetUniformLocation(p, "uLightColor"),     glGetUniformLocation(p, "uLightShadow"),
        glGetUniformLocation(p, "uLightOn"),        glGetUniformLocation(p, "uSkyAmbient"),
        glGetUniformLocation(p, "uGroundAmbient"),  glGetUniformLocation(p, "uCameraPosition"),
        glGetUniformLocation(p, "uFogColor"),       glGetUniformLocation(p, "uFogRange"),
        glGetUniformLocation(p, "uReceiveShadows"), glGetUniformLocation(p, "uShadowTexel"),
        glGetUniformLocation(p, "uShadowMap")};
    depthViewProjection = depth.Uniform("uViewProjection");
    depthMatrices = depth.Uniform("uMatrices");
    depthFirstMatrix = depth.Uniform("uFirstMatrix");
    depthBonesPerInstance = depth.Uniform("uBonesPerInstance");
    blobViewProjection = blob.Uniform("uViewProjection");
    blobDarkness = blob.Uniform("uBlobDarkness");
    uiScreen = ui.Uniform("uScreen");
    uiTexture = ui.Uniform("uTexture");
    uiDistanceField = ui.Uniform("uDistanceField");
    uiSoftness = ui.Uniform("uSoftness");
    particleViewProjection = particle.Uniform("uViewProjection");
    particleSampler = particle.Uniform("uTexture");

    glGenVertexArrays(1, &blobVao);
    glGenBuffers(1, &blobBuffer);
    glBindVertexArray(blobVao);
    glBindBuffer(GL_ARRAY_BUFFER, blobBuffer);
    glEnableVertexAttribArray(0);
    // A blob vertex is five floats: a world position, then the corner from -1 to 1. Draw fills the
    // buffer in this layout and divides by the same five to get the vertex count.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));

    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVertices);
    glGenBuffers(1, &uiIndices);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
    // The index buffer binding is stored in the vertex array that is bound at the time, so it has
    // to come after glBindVertexArray. Draw then only needs to bind the vertex array to have the
    // right indices. The particle setup below relies on the same rule.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleVertices);
    glGenBuffers(1, &particleIndices);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIndices);
    const auto particleStride = static_cast<GLsizei>(sizeof(ParticleVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, particleStride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, particleStride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, particleStride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
    glBindVertexArray(0);
    particleTexture = SoftDisc();
  }

  // A white disc whose alpha falls off smoothly from the centre to nothing at the rim, with its
  // smaller sizes averaged here: a software driver makes them with a shader that it first has to
  // compile, which would hold up the first frame.
  static GLuint SoftDisc() {
    constexpr int Size = 64;
    std::vector<uint8_t> alpha(Size * Size);
    for (int y = 0; y < Size; ++y) {
      for (int x = 0; x < Size; ++x) {
        // Measured at texel centres, so the disc is symmetric: x runs from -0.984 to 0.984. Texels
        // in the corners lie farther out than 1 and are clamped to the rim, where alpha is 0.
        float dx = (static_cast<float>(x) + 0.5f) / Size * 2 - 1;
        float dy = (static_cast<float>(y) + 0.5f) / Size * 2 - 1;
        float r = Clamp01(std::sqrt(dx * dx + dy * dy));
        // Flat at both the centre and the rim, so no edge shows. Halfway out, r = 0.5 gives 0.75
        // squared, or 0.5625, stored as 143.
        float falloff = (1 - r * r) * (1 - r * r);
        alpha[y * Size + x] = static_cast<uint8_t>(falloff * 255.0f + 0.5f);
      }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<uint8_t> pixels;
    // Goes on down to 1 by 1, seven levels in all. The mipmap filter set below needs the full
    // chain; with a level left out the texture would be incomplete and sample as black.
    for (int size = Size, level = 0; size >= 1; size /= 2, ++level) {
      if (level > 0) {
        std::vector<uint8_t> half(static_cast<size_t>(size * size));
        for (int y = 0; y < size; ++y) {
          for (int x = 0; x < size; ++x) {
            // At this point alpha still holds the level above, whose rows are twice as long, so
            // the four texels sit at 0, 1, size * 2 and size * 2 + 1. Adding 2 before the division
            // rounds to nearest: 10, 11, 11 and 11 give 11.
            const uint8_t* at = &alpha[(y * 2) * (size * 2) + x * 2];
            int sum = at[0] + at[1] + at[size * 2] + at[size * 2 + 1];
            half[y * size + x] = static_cast<uint8_t>((sum + 2) / 4);
          }
        }
        alpha = std::move(half);
      }
      pixels.assign(static_cast<size_t>(size * size * 4), 255);
      for (size_t i = 0; i < alpha.size(); ++i) pixels[i * 4 + 3] = alpha[i];
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
  }

  ~State() {
    // Without a context there is nothing left to delete, but the members are still destroyed after
    // this. Names that are still 0, such as a shadow map never needed, are ignored by the delete
    // calls.
    if (!GlContextAlive()) return;
    glDeleteTextures(1, &shadowTexture);
    glDeleteTextures(1, &particleTexture);
    glDeleteTextures(1, &matrixTexture);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    GLuint arrays[] = {blobVao, uiVao, particleVao};
    glDeleteVertexArrays(3, arrays);
    GLuint buffers[] = {blobBuffer, uiVertices, uiIndices, particleVertices, particleIndices};
    glDeleteBuffers(5, buffers);
  }

  // Hands this frame's matrices to the texture that the scene and depth shaders read them from,
  // bound to unit 2, in whole rows of 256.
  void UploadMatrices() {
    constexpr size_t PerRow = 256;
    // 300 matrices take two rows, and the list is padded with identities to 512 so that the upload
    // reads only memory it owns. With none at all there is still one row, which keeps the first
    // element valid. The padding grows `matrices` itself, so both Batch calls must be done before
    // this.
    const size_t rows = std::max<size_t>(1, (matrices.size() + PerRow - 1) / PerRow);
    matrices.resize(rows * PerRow, Mat4(1.0f));
    glActiveTexture(GL_TEXTURE2);
    if (!matrixTexture) glGenTextures(1, &matrixTexture);
    glBindTexture(GL_TEXTURE_2D, matrixTexture);
    if (rows > matrixRows) {
      // At least doubles the room, so a slowly growing scene does not reallocate each frame: three
      // rows needed with two held makes four. The new storage is empty, but the rows in use are
      // filled right below.
      matrixRows = std::max(rows, matrixRows * 2);
      // One matrix is four RGBA texels, one per column, so a row of 256 matrices is 1024 texels
      // wide.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, PerRow * 4, static_cast<GLsizei>(matrixRows), 0,
                   GL_RGBA, GL_FLOAT, nullptr);
      // Matrices must be read exactly as stored, never blended with their neighbours. The default
      // minifying filter would also expect mipmaps, which this texture does not have.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PerRow * 4, static_cast<GLsizei>(rows), GL_RGBA,
                    GL_FLOAT, &matrices[0][0][0]);
    // Code after this binds textures without choosing a unit first. If unit 2 stayed active,
    // EnsureShadowMap would put the shadow map in place of the matrices.
    glActiveTexture(GL_TEXTURE0);
  }

  // Makes the depth texture and its framebuffer on first use and gives the texture new storage
  // when the size setting changes. It binds the default framebuffer at the end, so the shadow pass
  // has to bind its own after the call.
  void EnsureShadowMap(int size) {
    if (shadowSize == size) return;
    if (!shadowTexture) glGenTextures(1, &shadowTexture);
    if (!shadowFramebuffer) glGenFramebuffers(1, &shadowFramebuffer);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling compares a given depth with the stored one and returns how much of it passes.
    // Together with linear filtering this softens shadow edges across neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The framebuffer has depth only, so colour writing and reading are turned off for it.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shadowSize = size;
  }
};

Renderer::Renderer() {
  // Lets the mesh deleter and State's destructor make GL calls. The context must already be
  // current, as State creates its GL objects while it is constructed.
  SetGlContextAlive(true);
  _state = std::make_unique<State>();
}

Renderer::~Renderer() { _state.reset(); }

FrameImage Renderer::ReadBack() const {
  Vec2 size = Host::Get().ScreenSize();
  return ReadFrame(static_cast<int>(size.x), static_cast<int>(size.y));
}

// Returns early when the window has no area, leaving the counts at zero and a requested screenshot
// pending until a frame is really drawn. Each pass sets the blending, culling and depth states it
// depends on, since the passes before it leave them changed.
void Renderer::Draw() {
  State& s = *_state;
  _stats = RenderStats{};
  Vec2 screen = Host::Get().ScreenSize();
  int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  if (width < 1 || height < 1) return;  // minimised
  auto drawElements = [&](GLsizei count, const void* offset) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
    ++_stats.drawCalls;
  };
  // Expects the program that owns the two uniform locations to be in use already. It returns the
  // index count of one instance, from which the scene pass works out its triangles.
  auto drawInstances = [&](const InstanceBatch& batch, GLint firstMatrix, GLint bonesPerInstance) {
    MeshGpu& gpu = Uploaded(*batch.mesh);
    glUniform1i(firstMatrix, batch.firstMatrix);
    glUniform1i(bonesPerInstance, batch.bones);
    glBindVertexArray(gpu.vao);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    ++_stats.drawCalls;
    return gpu.indexCount;
  };

  RenderRegistry& registry = RenderRegistry::Get();
  // Merging is repeated only when a static renderer has been enabled or disabled since the last
  // time. Moving one, or changing its mesh, does not alter the list's version and so does not
  // show.
  if (s.mergedVersion != registry.staticRenderers.Version()) {
    s.merged = MergeStatic(registry.staticRenderers.Items());
    s.mergedVersion = registry.staticRenderers.Version();
  }
  _stats.staticBatches = static_cast<int>(s.merged.size());

  Camera* camera = Camera::Main();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // glClear obeys both the scissor box and the depth mask, so these are reset before it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  Vec4 background = camera ? camera->backgroundColor : Vec4(0.1f, 0.1f, 0.12f, 1);
  glClearColor(background.x, background.y, background.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (camera) {
    // What there is to draw, before culling.
    s.items.clear();
    for (const MergedMesh& group : s.merged) {
      // A merged group takes the identity as its model matrix, and its mesh's own box serves
      // directly as the world box for culling.
      s.items.push_back(DrawItem{group.mesh.get(), Mat4(1.0f), nullptr, group.layer,
                                 group.castShadows, group.receiveShadows, group.mesh->GetBounds()});
    }
    for (MeshRenderer* renderer : registry.renderers.Items()) {
      if (!renderer->mesh || renderer->mesh->indices.empty()) continue;
      // Uses the same limit of more than one bone as WorldBounds. Anything below it is drawn with
      // the object's matrix alone.
      const bool skinned = renderer->GetSkeleton() && renderer->Pose().Count() > 1;
      s.items.push_back(DrawItem{renderer->mesh.get(), renderer->GetTransform().LocalToWorld(),
                                 skinned ? &renderer->Pose().SkinMatrices() : nullptr,
                                 renderer->GetObject().Layer(), renderer->castShadows,
                                 renderer->receiveShadows, renderer->WorldBounds()});
    }

    // The lights, and the one that casts shadows.
    const std::vector<Light*>& lights = registry.lights.Items();
    // Lights count in the order they were enabled, and those past the limit are ignored, even for
    // casting shadows. Of the rest, the first with shadows turned on is the only one to get a
    // shadow map.
    const int lightCount = std::min(static_cast<int>(lights.size()), Light::MaxLights);
    int shadowLight = -1;
    if (settings.shadows) {
      for (int i = 0; i < lightCount; ++i) {
        if (lights[i]->shadows) {
          shadowLight = i;
          break;
        }
      }
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // see ModelBuilder: this world is left-handed
    glDisable(GL_BLEND);

    // What each pass draws, in batches of one mesh each, and the matrices of all of them.
    Mat4 viewProjection = camera->ViewProjectionMatrix();
    Frustum frustum(viewProjection);
    Mat4 lightViewProjection(1.0f);
    s.visible.clear();
    s.casting.clear();
    if (shadowLight >= 0) {
      lightViewProjection = ShadowViewProjection(*camera, lights[shadowLight]->Direction(),
                                                 settings.shadowDistance, settings.shadowMapSize);
      Frustum lightFrustum(lightViewProjection);
      // Casters are tested against the light's box and not the camera's view, because something
      // off screen can still throw its shadow into the picture.
      for (size_t i = 0; i < s.items.size(); ++i) {
        if (s.items[i].castShadows && lightFrustum.Overlaps(s.items[i].bounds))
          s.casting.push_back(static_cast<int>(i));
      }
    }
    for (size_t i = 0; i < s.items.size(); ++i) {
      if (frustum.Overlaps(s.items[i].bounds)) {
        s.visible.push_back(static_cast<int>(i));
      } else {
        // Counts items, so a merged static group left out adds one, however many renderers went
        // into it.
        ++_stats.culledRenderers;
      }
    }
    s.matrices.clear();
    // Both calls append to the same list, shadow batches first, so one upload serves both passes.
    // An item that is visible and also casts has its matrices in there twice. `batchOf` is only
    // scratch space, and the second call overwrites it.
    Batch(s.items, s.casting, false, s.matrices, s.shadowBatches, s.batchOf);
    Batch(s.items, s.visible, true, s.matrices, s.sceneBatches, s.batchOf);
    s.UploadMatrices();

    Mat4 shadowMatrix(1.0f);
    if (shadowLight >= 0) {
      s.EnsureShadowMap(settings.shadowMapSize);
      glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFramebuffer);
      glViewport(0, 0, s.shadowSize, s.shadowSize);
      glClear(GL_DEPTH_BUFFER_BIT);
      glUseProgram(s.depth.Id());
      glUniformMatrix4fv(s.depthViewProjection, 1, GL_FALSE, &lightViewProjection[0][0]);
      glUniform1i(s.depthMatrices, 2);
      // Pushes the stored depths slightly away from the light, so that a lit surface does not
      // shadow itself in stripes.
      glEnable(GL_POLYGON_OFFSET_FILL);
      glPolygonOffset(1.5f, 3.0f);
      for (const InstanceBatch& batch : s.shadowBatches) {
        drawInstances(batch, s.depthFirstMatrix, s.depthBonesPerInstance);
        ++_stats.shadowDrawCalls;
      }
      glDisable(GL_POLYGON_OFFSET_FILL);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, width, height);
      // Clip space runs from -1 to 1, but texture coordinates and stored depth run from 0 to 1.
      // Halving and adding 0.5 takes -1 to 0, 0 to 0.5 and 1 to 1.
      const Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
      shadowMatrix = bias * lightViewProjection;
    }

    // The scene.
    const auto& at = s.sceneAt;
    Vec3 cameraPosition = camera->GetTransform().Position();
    glUseProgram(s.scene.Id());
    glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(at.matrices, 2);
    glUniformMatrix4fv(at.shadowMatrix, 1, GL_FALSE, &shadowMatrix[0][0]);
    Vec3 directions[Light::MaxLights], colors[Light::MaxLights];
    float shadowing[Light::MaxLights] = {0, 0, 0, 0};
    // All slots are sent every frame. Spare ones get black, so a light that has since been
    // disabled leaves nothing behind in the uniforms.
    for (int i = 0; i < Light::MaxLights; ++i) {
      directions[i] = i < lightCount ? lights[i]->Direction() : Vec3(0, -1, 0);
      colors[i] = i < lightCount ? lights[i]->color * lights[i]->intensity : Vec3(0);
      if (i == shadowLight) shadowing[i] = Clamp01(lights[i]->shadowStrength);
    }
    glUniform3fv(at.lightDirection, Light::MaxLights, &directions[0][0]);
    glUniform3fv(at.lightColor, Light::MaxLights, &colors[0][0]);
    glUniform1fv(at.lightShadow, Light::MaxLights, shadowing);
    glUniform3fv(at.skyAmbient, 1, &settings.skyAmbient[0]);
    glUniform3fv(at.groundAmbient, 1, &settings.groundAmbient[0]);
    glUniform3fv(at.cameraPosition, 1, &cameraPosition[0]);
    glUniform3fv(at.fogColor, 1, &settings.fogColor[0]);
    // A camera with a fogEnd above 0 replaces both distances, not just the end.
    float fogStart = camera->fogEnd > 0 ? camera->fogStart : settings.fogStart;
    float fogEnd = camera->fogEnd > 0 ? camera->fogEnd : settings.fogEnd;
    // The end is kept past the start, so the range never has zero width: a start of 20 with an end
    // of 15 becomes 20 to 20.01. With fog off the range begins far beyond anything drawn.
    Vec2 fogRange =
        settings.fog ? Vec2(fogStart, std::max(fogEnd, fogStart + 0.01f)) : Vec2(1e30f, 2e30f);
    glUniform2fv(at.fogRange, 1, &fogRange[0]);
    Vec2 texel(s.shadowSize > 0 ? 1.0f / static_cast<float>(s.shadowSize) : 0.0f);
    glUniform2fv(at.shadowTexel, 1, &texel[0]);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.shadowTexture);
    glUniform1i(at.shadowMap, 1);
    glActiveTexture(GL_TEXTURE0);

    // The light switches are sent only when the layer differs from that of the batch before.
    // Batches are not sorted by layer, so the same layer may be sent more than once. No object may
    // use -1, or its first batch would go without them.
    int litLayer = -1;
    for (const InstanceBatch& batch : s.sceneBatches) {
      if (batch.layer != litLayer) {
        Vec4 on(0);
        for (int i = 0; i < lightCount; ++i) on[i] = lights[i]->Lights(batch.layer) ? 1.0f : 0.0f;
        glUniform4fv(at.lightOn, 1, &on[0]);
        litLayer = batch.layer;
      }
      // Without a shadow light the map is missing or left over from an earlier frame, so no batch
      // may receive from it.
      glUniform1f(at.receiveShadows, batch.receiveShadows && shadowLight >= 0 ? 1.0f : 0.0f);
      GLsizei indices = drawInstances(batch, at.firstMatrix, at.bonesPerInstance);
      _stats.drawnRenderers += batch.count;
      // A mesh of 36 indices drawn for 5 instances counts as 60 triangles.
      _stats.triangles += static_cast<size_t>(indices / 3) * static_cast<size_t>(batch.count);
    }

    // Blob shadows stand in for the shadow map when it is off: one draw for all of them.
    if (shadowLight < 0) {
      s.blobVertices.clear();
      for (MeshRenderer* renderer : registry.renderers.Items()) {
        // Only the list of moving renderers is read, so static ones get no blob. A renderer
        // without a mesh still gets one if its radius is above 0.
        float r = renderer->blobShadowRadius;
        if (r <= 0) continue;
        // The disc lies flat at the height of the object's own position, not on the ground found
        // beneath it. The small lift keeps it off a floor at that same height.
        Vec3 p = renderer->GetTransform().Position() + Vec3(0, 0.03f, 0);
        if (!frustum.Overlaps(Bounds{p - Vec3(r), p + Vec3(r)})) continue;
        const float corners[6][2] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
        for (const auto& c : corners) {
          // For an object at (2, 0, 3) with radius 0.5, the corner (-1, 1) gives 1.5, 0.03, 3.5,
          // -1, 1.
          s.blobVertices.insert(s.blobVertices.end(),
                                {p.x + c[0] * r, p.y, p.z + c[1] * r, c[0], c[1]});
        }
      }
      if (!s.blobVertices.empty()) {
        glUseProgram(s.blob.Id());
        glUniformMatrix4fv(s.blobViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        glUniform1f(s.blobDarkness, settings.blobDarkness);
        glBindVertexArray(s.blobVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.blobBuffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(s.blobVertices.size() * sizeof(float)),
                     s.blobVertices.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blobs are hidden by what stands in front of them but leave the depth buffer alone, so
        // overlapping ones blend instead of cutting each other off. The negative offset below
        // pulls them towards the camera, so they win against the floor they lie on.
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);
        glDisable(GL_CULL_FACE);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(s.blobVertices.size() / 5));
        ++_stats.drawCalls;
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
      }
    }

    // Every particle of every system in one draw: camera-facing quads in one stream.
    s.billboards.clear();
    // Sources only append, so the list has to be emptied first.
    for (BillboardSource* source : registry.billboards.Items())
      source->AppendBillboards(s.billboards);
    if (!s.billboards.empty()) {
      const Mat4& toWorld = camera->GetTransform().LocalToWorld();
      // The camera's own right and up axes, brought to length 1 so that a scaled camera does not
      // resize the particles. All quads share them and so lie parallel to the screen.
      Vec3 right = glm::normalize(Vec3(toWorld[0])), up = glm::normalize(Vec3(toWorld[1]));
      s.particleData.clear();
      s.particleData.reserve(s.billboards.size() * 4);
      const Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      for (const Billboard& b : s.billboards) {
        // The size is the full width of the quad: a size of 2 puts the corners 1 unit from the
        // centre along each axis.
        float half = b.size * 0.5f;
        for (const Vec2& c : corners) {
          ParticleVertex vertex{b.position + (right * c.x + up * c.y) * half, c, {}};
          for (int i = 0; i < 4; ++i) vertex.color[i] = b.color[i];
          s.particleData.push_back(vertex);
        }
      }
      glBindVertexArray(s.particleVao);
      // The indices follow the same pattern for every quad, so they are rebuilt only when there
      // are too few. If 100 quads are held and 120 are needed, 200 are made. The second quad gets
      // 4, 5, 6, 4, 6, 7, matching the four vertices written per billboard above.
      if (s.particleQuads < s.billboards.size()) {
        s.particleQuads = std::max(s.billboards.size(), s.particleQuads * 2);
        std::vector<uint32_t> indices;
        indices.reserve(s.particleQuads * 6);
        for (uint32_t q = 0; q < s.particleQuads; ++q) {
          for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
        }
        // The particle vertex array has to be bound here, since it is what records this buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.particleIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
      }
      glBindBuffer(GL_ARRAY_BUFFER, s.particleVertices);
      glBufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(s.particleData.size() * sizeof(ParticleVertex)),
                   s.particleData.data(), GL_STREAM_DRAW);
      glUseProgram(s.particle.Id());
      glUniformMatrix4fv(s.particleViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, s.particleTexture);
      glUniform1i(s.particleSampler, 0);
      glEnable(GL_BLEND);
      // Purely additive: the sum is the same in any order, so the particles need no sorting by
      // depth.
      glBlendFunc(GL_ONE, GL_ONE);
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      drawElements(static_cast<GLsizei>(s.billboards.size() * 6), nullptr);
      ++_stats.particleDrawCalls;
      _stats.particles = static_cast<int>(s.billboards.size());
      glDepthMask(GL_TRUE);
    }
  }

  // The interface, over everything, in one pass.
  const UiDrawData* ui = _uiSource ? _uiSource() : nullptr;
  // This runs without a camera too, so a menu can show before there is a scene. The source may be
  // unset or return null, and then nothing is drawn over the picture.
  if (ui && !ui->batches.empty() && !ui->indices.empty()) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque picture stays opaque. Half-transparent ink over
    // alpha 1 gives 0.5 + 0.5 = 1; with the colour factors it would fall to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.ui.Id());
    glUniform2f(s.uiScreen, screen.x, screen.y);
    glUniform1i(s.uiTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui->vertices.size() * sizeof(UiVertex)),
                 ui->vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(ui->indices.size() * sizeof(uint32_t)), ui->indices.data(),
                 GL_STREAM_DRAW);
    for (const UiBatch& batch : ui->batches) {
      // An empty batch, or one that reaches past the index list, is skipped, as drawing it would
      // read outside the buffer.
      if (batch.indexCount == 0 || batch.firstIndex + batch.indexCount > ui->indices.size())
        continue;
      // A width of 0 or less means the batch is not clipped at all, whereas a width with no height
      // means nothing of it can be seen. GL measures the box in pixels from the bottom left
      // corner, so the clip must come in that form.
      if (batch.clip.z > 0) {
        if (batch.clip.w <= 0) continue;
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(batch.clip.y),
                  static_cast<GLsizei>(batch.clip.z), static_cast<GLsizei>(batch.clip.w));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      glBindTexture(GL_TEXTURE_2D, s.textures.Find(batch.texture));
      glUniform1f(s.uiDistanceField, batch.distanceField ? 1.0f : 0.0f);
      glUniform1f(s.uiSoftness, batch.distanceSoftness);
      // The offset is in bytes, four to an index: a batch starting at index 30 reads from byte
      // 120.
      drawElements(static_cast<GLsizei>(batch.indexCount),
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.firstIndex) * 4));
      ++_stats.uiDrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
  }
  // Leaves no vertex array bound, so an index buffer bound elsewhere after Draw cannot slip into
  // the last one used.
  glBindVertexArray(0);

  // Taken last, so that the interface is in the picture. Clearing the path makes each request good
  // for one frame.
  if (!_screenshotPath.empty()) {
    SavePng(ReadBack(), _screenshotPath);
    _screenshotPath.clear();
  }
}

}  // namespace tamsel

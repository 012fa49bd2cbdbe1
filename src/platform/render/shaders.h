#pragma once

namespace tamsel::shaders {

// GLSL ES 3.00, the language both editions speak.
extern const char* const SceneVertex;
extern const char* const SceneFragment;
extern const char* const DepthFragment;
extern const char* const BlobVertex;
extern const char* const BlobFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;
extern const char* const ParticleVertex;
extern const char* const ParticleFragment;

}  // namespace tamsel::shaders

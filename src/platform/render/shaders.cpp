/*
 * Holds the GLSL sources for four kinds of drawing: lit meshes with their shadow depth, blob
 * shadows, the interface and particles. Each vertex shader's outputs must match its fragment
 * shader's inputs in name and type, and the layout locations fix which vertex attribute feeds
 * which input. Meshes are placed here from a matrix texture, whereas blobs and particles arrive
 * with world positions and the interface with screen pixels.
 */
#include "platform/render/shaders.h"

namespace tamsel::shaders {

// The bone index arrives as a float, so 0.5 is added before truncation to round it to the nearest
// whole number. Matrix 300, for example, starts at texel column 300 % 256 * 4 = 176 of row 1, and
// its four columns are read from there on. texelFetch takes exact texels, so matrices are never
// blended by filtering. The placement's rotation and scale also turn the normal, which the
// fragment shader normalizes again after interpolation.
const char* const SceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aBone;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
out vec4 vShadow;
// Every mesh is drawn instanced, in the scene as into the shadow map. Each instance's bones,
// already placed in the world, lie one after another in a float texture, four texels to a matrix
// and 256 matrices to a row; a mesh drawn without bones has one matrix, its placement. Bone
// indices past an instance's count take its last.
uniform highp sampler2D uMatrices;
uniform int uFirstMatrix;
uniform int uBonesPerInstance;
mat4 SkinMatrix(float bone) {
  int index = uFirstMatrix + gl_InstanceID * uBonesPerInstance +
              min(int(bone + 0.5), uBonesPerInstance - 1);
  ivec2 at = ivec2(index % 256 * 4, index / 256);
  return mat4(texelFetch(uMatrices, at, 0), texelFetch(uMatrices, at + ivec2(1, 0), 0),
              texelFetch(uMatrices, at + ivec2(2, 0), 0), texelFetch(uMatrices, at + ivec2(3, 0), 0));
}
void main() {
  mat4 skin = SkinMatrix(aBone);
  vec4 world = skin * vec4(aPosition, 1.0);
  vNormal = mat3(skin) * aNormal;
  vColor = aColor;
  vWorld = world.xyz;
  // Pushed out along the normal a little, so lit faces do not shadow themselves.
  vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * 0.04, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// Vertex and fog colours are raised to 2.2 so that lighting and fog blend in linear light, and the
// result is encoded back at the end; ambient and light colours are used as they are passed in. An
// upward normal takes the sky ambient, a downward one the ground ambient and a sideways one half
// of each. Shadow averages 25 depth comparisons for a soft edge, and points outside the map count
// as lit. uLightShadow chooses which lights that shadow dims, and a 0 in uLightOn cancels a slot.
const char* const SceneFragment = R"(#version 300 es
precision highp float;
precision mediump sampler2DShadow;
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
in vec4 vShadow;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform float uLightShadow[4];
uniform vec4 uLightOn;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uReceiveShadows;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float Shadow() {
  vec3 coord = vShadow.xyz / vShadow.w;
  if (uReceiveShadows < 0.5 || coord.z >= 1.0 || any(lessThan(coord.xy, vec2(0.0))) ||
      any(greaterThan(coord.xy, vec2(1.0)))) return 1.0;
  float lit = 0.0;
  for (int y = -2; y <= 2; ++y) {
    for (int x = -2; x <= 2; ++x) {
      lit += texture(uShadowMap, vec3(coord.xy + vec2(x, y) * uShadowTexel, coord.z));
    }
  }
  return lit / 25.0;
}

void main() {
  vec3 normal = normalize(vNormal);
  vec3 albedo = pow(vColor.rgb, vec3(2.2));
  vec3 light = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
  float shadow = Shadow();
  for (int i = 0; i < 4; ++i) {
    float facing = max(dot(normal, -uLightDirection[i]), 0.0);
    float shade = mix(1.0, shadow, uLightShadow[i]);
    light += uLightColor[i] * facing * shade * uLightOn[i];
  }
  vec3 color = albedo * light;
  float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorld, uCameraPosition));
  color = mix(color, pow(uFogColor, vec3(2.2)), fog);
  fragColor = vec4(pow(color, vec3(1.0 / 2.2)), vColor.a);
}
)";

// The depth pass runs the scene's vertex shader: only the depth it writes counts.
const char* const DepthFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The corners are already in world space, so only the camera's matrix applies. aCorner is
// interpolated across the quad to give the fragment shader its distance from the centre.
const char* const BlobVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec2 vCorner;
void main() {
  vCorner = aCorner;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Full darkness reaches out to 0.35 from the centre and fades to nothing at 1, so the quad's own
// edges stay invisible if its corners lie at -1 and 1. Halfway through the fade, at 0.675, a
// darkness of 0.45 leaves an alpha of 0.225.
const char* const BlobFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
uniform float uBlobDarkness;
out vec4 fragColor;
void main() {
  float edge = 1.0 - smoothstep(0.35, 1.0, length(vCorner));
  fragColor = vec4(0.0, 0.0, 0.0, edge * uBlobDarkness);
}
)";

// Maps pixels to clip space without flipping y, since interface positions also grow upwards. On a
// screen 800 wide, x = 600 becomes 600 / 800 * 2 - 1 = 0.5.
const char* const UiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A distance-field texture keeps the edge at 0.5 in its alpha; the softness widens the edge, and
// never below a pixel, so that text stays crisp but not jagged at any size.
const char* const UiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uDistanceField;
uniform float uSoftness;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (uDistanceField > 0.5) {
    float width = max(uSoftness, fwidth(texel.a) * 0.75);
    float alpha = smoothstep(0.5 - width, 0.5 + width, texel.a);
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
  } else {
    fragColor = texel * vColor;
  }
}
)";

// Corners from -1 to 1 become texture coordinates from 0 to 1, so one attribute is enough to place
// the soft disc on the quad.
const char* const ParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aCorner * 0.5 + 0.5;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Added to the frame: the colour scaled by its alpha and the soft disc, so that particles only
// ever brighten, need no sorting and glow where they crowd.
const char* const ParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  float soft = texture(uTexture, vUv).a;
  fragColor = vec4(vColor.rgb * (vColor.a * soft), 1.0);
}
)";

}  // namespace tamsel::shaders

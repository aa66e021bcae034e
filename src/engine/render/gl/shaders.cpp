/*
 * Holds the GLSL for surfaces, silhouettes, sky, water and quads as pairs of vertex and fragment
 * text, to which Program adds the version, precision and variant macro. The macros select
 * branches, so that one text serves several programs. Attribute locations have to agree with the
 * vertex layouts set on the C++ side, and uniform names with those that the passes send. Most of
 * the lighting is done per vertex, which leaves the fragment stages little work.
 */
#include "engine/render/gl/shaders.h"

namespace engine::gl {

// The flat outputs give each triangle one colour. Under SHADOWED the sun's share travels apart, so
// the map dims it and leaves ambient and lamp light alone. The lookup is sharpened: below about
// 0.22 is full shadow, above 0.78 full sun. Shadows fade out from 0.43 to 0.5 from the map's
// centre, so nothing beyond its edge is dark. `lampCount` must not exceed the six places, and a
// lamp's light reaches zero at its range. Past `sinkFrom`, things drop by 0.05 per unit, so 5 at
// 100 units beyond.
const ShaderSource kSurfaceShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 extras;  // z: glow, w: sway
uniform mat4 model, viewProjection, toShadowMap;
uniform vec4 tint, sunlight, skyLight, groundLight;
uniform vec3 eye, toSun;
uniform vec2 fogRange;  // start, 1 / length
uniform float time, unlit, wash, sinkFrom;
uniform int lampCount;
uniform vec4 lampPlaces[6];  // position, 1 / range
uniform vec3 lampLights[6];
flat out vec4 shade;
out float haze;
#ifdef SHADOWED
flat out vec3 sunshine;
out vec3 shadowPlace;
#endif

void main() {
  vec3 world = (model * vec4(position, 1.0)).xyz;
  float gust = abs(fract(time * 0.3 + (world.x + world.z * 0.7) * 0.06) * 2.0 - 1.0);
  world.xz += vec2(0.5, 0.3) * (gust * gust * (3.0 - 2.0 * gust) - 0.5) * extras.w;
  float range = distance(world, eye);
  world.y -= max(range - sinkFrom, 0.0) * 0.05;
  gl_Position = viewProjection * vec4(world, 1.0);
  // What glows shines through the fog.
  haze = clamp((range - fogRange.x) * fogRange.y, 0.0, 1.0) * (1.0 - 0.7 * extras.z);

  vec3 n = normalize(mat3(model) * normal);
  float facing = dot(n, toSun);
  // A little of the sun wraps round, so that facets in the shade still differ.
  vec3 ambient = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.1 * facing);
  for (int i = 0; i < lampCount; ++i) {
    vec3 toLamp = (lampPlaces[i].xyz - world) * lampPlaces[i].w;
    float away = length(toLamp) + 0.001;
    float fall = max(1.0 - away, 0.0);
    ambient += lampLights[i] * (fall * fall * (0.6 + 0.4 * dot(n, toLamp) / away));
  }
  vec4 albedo = mix(color, vec4(1.0), wash) * tint;
  float glow = max(extras.z, unlit);
  shade = vec4(albedo.rgb * mix(ambient, vec3(1.0), glow), albedo.a);
  vec3 direct = albedo.rgb * sunlight.rgb * (max(facing, 0.0) * (1.0 - glow));
#ifdef SHADOWED
  sunshine = direct;
  shadowPlace = (toShadowMap * vec4(world, 1.0)).xyz;
#else
  shade.rgb += direct;
#endif
})",
                                  R"(
uniform vec4 fog;
flat in vec4 shade;
in float haze;
#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
flat in vec3 sunshine;
in vec3 shadowPlace;
#endif
out vec4 result;

void main() {
  vec3 lit = shade.rgb;
#ifdef SHADOWED
  vec2 fromCentre = shadowPlace.xy - 0.5;
  float beyond = clamp(dot(fromCentre, fromCentre) * 16.0 - 3.0, 0.0, 1.0);
  lit += sunshine * clamp(texture(shadowMap, shadowPlace) * 1.8 - 0.4, beyond, 1.0);
#endif
  result = vec4(mix(lit, fog.rgb, haze), shade.a);
})"};

// Serves the shadow map, which keeps only depth, as well as the outlines, which show the tint. It
// applies neither sway nor sinking.
const ShaderSource kSilhouetteShader{R"(
layout(location = 0) in vec3 position;
uniform mat4 transform;
void main() { gl_Position = transform * vec4(position, 1.0); })",
                                     R"(
uniform vec4 tint;
out vec4 result;
void main() { result = tint; })"};

// A w of 0 drops the camera's position from the transform, so the sky turns with the view but
// never comes nearer. Taking w as the depth puts it on the far plane, and the factor just under 1
// keeps it barely inside, behind everything else.
const ShaderSource kSkyShader{R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
uniform mat4 transform;
out vec3 shade;
void main() {
  gl_Position = (transform * vec4(position, 0.0)).xyww;
  gl_Position.z *= 0.999999;
  shade = color.rgb;
})",
                              R"(
in vec3 shade;
out vec4 result;
void main() { result = vec4(shade, 1.0); })"};

// The normal's slots carry other data: x is the water's depth, z an offset for the glint. Wave
// runs smoothly from 1 at whole phases to -1 at half ones. Depth is divided by `surf.x`, which
// must not be 0, so 1 marks where foam ends: the crests' half width is 0.13 at depth 0, 0.065 at
// 0.5 and nothing at 1.
const ShaderSource kWaterShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 model, viewProjection;
uniform vec3 eye;
uniform vec2 fogRange;
uniform float time, swell;
out vec4 shade;
out vec3 depthHazeSurf;
flat out float glint;

float Wave(float phase) {
  float t = abs(fract(phase) * 2.0 - 1.0);
  return t * t * (6.0 - 4.0 * t) - 1.0;
}

void main() {
  vec3 world = (model * vec4(position, 1.0)).xyz;
  float lift = swell * Wave(time * 0.16 + (world.x + world.z) * 0.021);
  gl_Position = viewProjection * vec4(world + vec3(0.0, lift, 0.0), 1.0);
  shade = color;
  float haze = clamp((distance(world, eye) - fogRange.x) * fogRange.y, 0.0, 1.0);
  depthHazeSurf = vec3(normal.x + lift, haze, Wave(world.x * 0.043 - world.z * 0.057 + time * 0.05));
  glint = 0.035 * Wave(time * 0.22 + normal.z);
})",
                                R"(
uniform vec4 fog, foamColor;
uniform vec2 surf;  // the depth to which foam reaches, and the phase of the waves
in vec4 shade;
in vec3 depthHazeSurf;
flat in float glint;
out vec4 result;

void main() {
  float depth = depthHazeSurf.x / surf.x;
  float edge = clamp((0.16 + 0.05 * depthHazeSurf.z - depth) * 40.0, 0.0, 1.0);
  float crest = abs(fract(depth * 1.5 + surf.y + 0.2 * depthHazeSurf.z) - 0.5);
  float foam = max(edge, clamp((0.13 * (1.0 - depth) - crest) * 40.0, 0.0, 0.75));
  vec4 water = mix(vec4(shade.rgb + glint, shade.a), foamColor, foam);
  result = mix(water, vec4(fog.rgb, 1.0), depthHazeSurf.y);
})"};

const ShaderSource kQuadShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 transform;
uniform vec4 tint;
uniform float coverage;
out vec2 place;
out vec4 shade;
void main() {
  gl_Position = transform * vec4(position, 1.0);
  place = uv;
  vec4 tinted = color * tint;
  shade = vec4(tinted.rgb, coverage) * tinted.a;
})",
                               R"(
uniform sampler2D picture;
uniform vec3 hole;  // centre and radius in pixels
in vec2 place;
in vec4 shade;
out vec4 result;
void main() {
  result = shade;
#if defined(PICTURE) || defined(GREY)
  result *= texture(picture, place);
#endif
#ifdef GREY
  result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11)));
#endif
#ifdef HOLE
  result *= clamp((distance(gl_FragCoord.xy, hole.xy) - hole.z) * 0.25, 0.0, 1.0);
#endif
})"};

}  // namespace engine::gl

// The one vertex and the one fragment shader, of which macros pick the parts.
#pragma once

namespace lumora::gl {

// Light, fog and mist are all worked out for each vertex: on a software rasteriser the cost of a
// frame lies in its pixels.
inline constexpr const char* kVertexSource = R"(
layout(std140) uniform ViewBlock {
  mat4 viewProjection, shadowMatrix;
  vec4 eye, toLight, lightColor, ambientSky, ambientEquator, ambientGround, shadowColor;
  vec4 horizon, zenith, nadir, fog, fade;
};
uniform vec4 uvTransform, parameters;

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 normal;
layout(location = 4) in vec4 effects;
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 emission;

vec3 SkyColor(float rise) {
  float t = min(rise > 0.0 ? rise * 2.1 : rise * -1.4, 1.0);
  return mix(horizon.rgb, rise > 0.0 ? zenith.rgb : nadir.rgb, t * (1.6 - 0.6 * t));
}

float Clearness(float reach) {
  return exp2(-reach * (fog.z + fog.w * reach)) * clamp(reach * fog.x + fog.y, 0.0, 1.0);
}

vec3 Light(vec3 n) {
  vec3 ambient = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
  // The light wraps round, and one side is a little brighter, so that facets in shade still differ.
  float direct = clamp(dot(n, toLight.xyz) * 0.75 + 0.4, 0.0, 1.0);
  return ambient * (1.0 + 0.16 * n.x - 0.1 * n.z) + lightColor.rgb * direct;
}

void main() {
#if defined(EFFECT)
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
#else
  vec3 world = position;
#if !defined(LIST)
  vec4 local = vec4(position, 1.0);
  world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
#endif
  gl_Position = viewProjection * vec4(world, 1.0);
#endif

#if defined(MESH) || defined(LIST)
  vec4 surface = color;
  vec3 glow = vec3(0.0);
  float hidden = 0.0;
#if defined(MESH)
  surface *= tint;
  glow = emission.rgb;
  hidden = effects.y;
#endif
#if defined(LIT) && defined(LIST)
  surface.rgb *= min(Light(vec3(0.0, 1.0, 0.0)), 1.0);
#elif defined(LIT)
  mat3 cofactors = mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
  vec3 n = normalize(normal.xyz * cofactors * sign(dot(row0.xyz, cofactors[0])));
  surface.rgb *= mix(Light(n), vec3(1.0), effects.x);
  float edge = 1.0 - abs(dot(n, normalize(world - eye.xyz)));
  glow *= mix(edge * edge, 1.0, emission.a);
#endif
  vec3 ray = world - eye.xyz;
  float reach = max(length(ray), 0.001);
  float alpha = 1.0;
#if defined(FOG)
  hidden = 1.0 - (1.0 - hidden) * Clearness(reach);
  alpha = smoothstep(0.0, 1.0, reach * fade.x + fade.y);
#endif
  // parameters.x is 1 for what is blended, which fades away instead, and .y for what is added.
  surface.a *= 1.0 - hidden * parameters.x;
  hidden *= 1.0 - parameters.x;
  alpha *= mix(1.0, surface.a, parameters.x);
  vColor = vec4(surface.rgb * (1.0 - hidden) * alpha, alpha * (1.0 - parameters.y));
  glow *= (1.0 - hidden) * alpha;
#if defined(EMISSION_MAP)
  vGlow = glow;
  glow = vec3(0.0);
#endif
  glow += SkyColor(ray.y / reach) * hidden * alpha;
#if defined(TEXTURED)
  vUv = uv * uvTransform.xy + uvTransform.zw;
#endif
#if defined(TEXTURED) && (defined(FOG) || defined(MESH))
  vAdded = glow;
#else
  vColor.rgb += glow;
#endif
#if defined(SHADOWED)
  vShadow = vec4((shadowMatrix * vec4(world + n * shadowColor.w, 1.0)).xyz,
                 (1.0 - hidden) * (1.0 - effects.x) * clamp(dot(n, toLight.xyz) * 3.0, 0.0, 1.0));
  vShadowColor = shadowColor.rgb;
#endif
#endif
}
)";

// VARYING is `out` for the vertex shader and `in` for the fragment shader.
inline constexpr const char* kVaryingSource = R"(
#if defined(MESH) || defined(LIST)
VARYING vec4 vColor;
#endif
#if defined(TEXTURED) || defined(EFFECT)
VARYING vec2 vUv;
#endif
#if defined(TEXTURED) && (defined(FOG) || defined(MESH))
VARYING vec3 vAdded;
#endif
#if defined(EMISSION_MAP)
VARYING vec3 vGlow;
#endif
#if defined(SHADOWED)
VARYING vec4 vShadow;
flat VARYING vec3 vShadowColor;
#endif
)";

inline constexpr const char* kFragmentSource = R"(
uniform sampler2D mainTexture, secondTexture;
uniform highp sampler2DShadow shadowMap;
uniform vec4 uvTransform, parameters;
out vec4 result;

void main() {
#if defined(DEPTH_ONLY)
  result = vec4(0.0);
#elif defined(BLUR)
  // uvTransform.xy is the step between samples, and parameters.x what is too dark to count.
  result = vec4(0.0);
  for (int i = -2; i <= 2; ++i) {
    result += texture(mainTexture, vUv + uvTransform.xy * float(i)) * (3.0 - abs(float(i))) / 9.0;
  }
  result = max(result - parameters.x, 0.0) / (1.0 - parameters.x);
#elif defined(GLOW)
  result.rgb = texture(mainTexture, vUv).rgb * parameters.x;
  result.a = max(result.r, max(result.g, result.b)) * 0.25;
#elif defined(UPPER_PART)
  result = texture(mainTexture, vUv) * smoothstep(parameters.x, 1.0, vUv.y);
#elif defined(MASK)
  // uvTransform is the colour; parameters.x is how far the transition is, and .y turns it round.
  float level = abs(parameters.y - texture(mainTexture, vec2(vUv.x, 1.0 - vUv.y)).a);
  result = uvTransform * smoothstep(level, level + 0.1, parameters.x * 1.1);
#else
  result = vColor;
#if defined(TEXTURED)
#if defined(PORTAL)
  vec4 texel = (texture(mainTexture, vUv + vec2(0.0, parameters.z)) +
                texture(mainTexture, vUv.yx + vec2(parameters.w, 0.0))) * 0.5;
#else
  vec4 texel = texture(mainTexture, vUv);
#endif
  result *= texel;
#if defined(FOG) || defined(MESH)
  result.rgb += vAdded * texel.a;
#endif
#endif
#if defined(EMISSION_MAP)
  result.rgb += vGlow * texture(secondTexture, vUv).rgb;
#endif
#if defined(SHADOWED)
#if defined(SOFT)
  vec3 nudge = vec3(0.8, 0.5, 0.0) / float(textureSize(shadowMap, 0).x);
  float lit = (texture(shadowMap, vShadow.xyz + nudge) +
               texture(shadowMap, vShadow.xyz + nudge * vec3(-1.0, 1.0, 0.0)) +
               texture(shadowMap, vShadow.xyz - nudge.zxz)) / 3.0;
#else
  float lit = texture(shadowMap, vShadow.xyz);
#endif
  result.rgb *= mix(vec3(1.0), vShadowColor, (1.0 - lit) * vShadow.w);
#endif
#if defined(GREY)
  result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if defined(CUT_OUT)
  if (result.a <= 0.5) discard;
#endif
#endif
}
)";

}  // namespace lumora::gl

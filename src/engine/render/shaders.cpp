/*
 * Keeps the GLSL of the world's programs in pieces and joins them for each variant. The order of
 * joining matters: kPlacing supplies the attributes, toClip and WorldPosition that vertex texts
 * call, and kGrading supplies Graded for the lit and sky fragments. HIGH_QUALITY switches parts on
 * in the pieces that follow it. The texts begin without a #version line or a default precision, so
 * these have to be put in front when compiling.
 */
#include "engine/render/shaders.h"

namespace engine {
namespace {

// The attributes are the members of MeshVertex and then those of Instance, in order.
constexpr const char* kPlacing = R"(
layout(location = 0) in vec3 vertexCore;
layout(location = 1) in vec3 vertexOffset;
layout(location = 2) in vec3 vertexNormal;
layout(location = 3) in vec3 origin;
layout(location = 4) in vec3 axisX;
layout(location = 5) in vec3 axisY;
layout(location = 6) in vec3 axisZ;
layout(location = 7) in vec4 coreAndGlow;
layout(location = 8) in vec4 color;
uniform mat4 toClip;

vec4 WorldPosition() {
    return vec4(origin + mat3(axisX, axisY, axisZ) * (vertexCore * coreAndGlow.xyz + vertexOffset), 1.0);
}
)";

// Post-processing is done as each pixel is drawn, which spares a pass over the whole picture.
constexpr const char* kGrading = R"(
uniform float saturation;
uniform float vignette;
uniform vec2 screenSize;

vec3 Graded(vec3 color) {
#ifdef HIGH_QUALITY
    vec2 offCentre = gl_FragCoord.xy / screenSize - 0.5;
    float grey = dot(color, vec3(0.3, 0.59, 0.11));
    color = mix(vec3(grey), color, saturation) * (1.0 - 2.0 * vignette * dot(offCentre, offCentre));
#endif
    return color;
}
)";

// Light is worked out per vertex: faces are flat or small, and without a GPU it is the pixels that cost.
constexpr const char* kLitVertex = R"(
uniform vec4 depthRow;
uniform vec2 fogRange;
uniform vec3 towardsSun;
uniform vec4 sunLight, skyLight, groundLight;
out vec4 shade;
out float fog;
#ifdef HIGH_QUALITY
uniform mat4 toShadowMap;
uniform float shadowBias;
out vec3 sunshine;
out vec3 inShadowMap;
#endif

void main() {
    vec4 position = WorldPosition();
    vec3 x = normalize(axisX), y = normalize(axisY), z = normalize(axisZ);
    vec3 stretch = vec3(length(axisX), length(axisY), length(axisZ));
    vec3 normal = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * (vertexNormal / stretch));
    float glow = coreAndGlow.w;
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, 0.5 + 0.5 * normal.y);
    vec3 direct = color.rgb * sunLight.rgb * max(dot(normal, towardsSun), 0.0) * (1.0 - glow);

    gl_Position = toClip * position;
    shade = vec4(color.rgb * mix(ambient, vec3(1.0), glow), color.a);
    fog = (dot(depthRow, position) - fogRange.x) / (fogRange.y - fogRange.x);
#ifdef HIGH_QUALITY
    sunshine = direct;
    inShadowMap = (toShadowMap * (position + vec4(normal * shadowBias, 0.0))).xyz * 0.5 + 0.5;
#else
    shade.rgb += direct;
#endif
}
)";

// At high quality the sun's share arrives apart from the rest, so that a shadow takes away
// sunshine but leaves ambient light and glow. Sunlit averages four comparisons around the point:
// with one of them in shadow it gives 3/4. Near the rim, an offset of 0.46 from the centre is
// halfway from 0.42 to 0.5, so even full shadow counts as half lit, and from 0.5 on everything is
// lit. Fog is clamped here and not per vertex, or it would be interpolated wrongly across large
// faces.
constexpr const char* kLitFragment = R"(
uniform vec4 horizon;
in vec4 shade;
in float fog;
out vec4 pixel;
#ifdef HIGH_QUALITY
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
in vec3 sunshine;
in vec3 inShadowMap;

float Sunlit() {
    vec3 a = vec3(0.7, 0.3, 0.0) * shadowTexel, b = vec3(-0.3, 0.7, 0.0) * shadowTexel;
    float lit = texture(shadowMap, inShadowMap + a) + texture(shadowMap, inShadowMap - a) +
                texture(shadowMap, inShadowMap + b) + texture(shadowMap, inShadowMap - b);
    // Shadows fade out towards the rim of the map.
    vec3 offCentre = abs(inShadowMap - 0.5);
    return mix(lit / 4.0, 1.0, smoothstep(0.42, 0.5, max(offCentre.x, max(offCentre.y, offCentre.z))));
}
#endif

void main() {
    vec3 color = shade.rgb;
#ifdef HIGH_QUALITY
    color += sunshine * Sunlit();
#endif
    pixel = vec4(Graded(mix(color, horizon.rgb, clamp(fog, 0.0, 1.0))), shade.a);
}
)";

// One triangle that covers the screen, behind everything.
constexpr const char* kSkyVertex = R"(
uniform vec3 rise;  // of the line of sight: towards the right edge, towards the top, and in the middle
out float height;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    height = dot(rise, vec3(corner, 1.0));
}
)";

// At or below a height of 0 this is the plain horizon colour, from 0.5 up the plain zenith colour,
// and at 0.25 an even mix. The horizon thus meets the colour that full fog gives to shapes.
constexpr const char* kSkyFragment = R"(
uniform vec4 horizon, zenith;
in float height;
out vec4 pixel;

void main() {
    pixel = vec4(Graded(mix(horizon.rgb, zenith.rgb, smoothstep(0.0, 0.5, height))), 1.0);
}
)";

// Needs kPlacing in front of it, for toClip and WorldPosition.
constexpr const char* kCasterVertex = "void main() { gl_Position = toClip * WorldPosition(); }";
// Empty, because a shadow map needs nothing but depth, which is written without the shader's help.
constexpr const char* kCasterFragment = "void main() {}";

// The distance from the centre is taken from vertexOffset, so the mesh drawn with this must have
// its extent there and not in vertexCore.
constexpr const char* kBlobVertex = R"(
out vec2 offCentre;
out vec4 shade;

void main() {
    gl_Position = toClip * WorldPosition();
    offCentre = vertexOffset.xy;
    shade = color;
}
)";

// Full opacity up to 0.45 of the way out, half at 0.725 and none from 1 on, so the corners of a
// square mesh do not show.
constexpr const char* kBlobFragment = R"(
in vec2 offCentre;
in vec4 shade;
out vec4 pixel;

void main() {
    pixel = vec4(shade.rgb, shade.a * (1.0 - smoothstep(0.45, 1.0, length(offCentre))));
}
)";

}  // namespace

// Both stages of LitWithShadows get the define, since the outputs of one must match the inputs of
// the other.
ShaderSource SourceOf(ShaderVariant variant) {
    constexpr const char* kHigh = "#define HIGH_QUALITY\n";
    switch (variant) {
        case ShaderVariant::Sky:
            // The sky's vertex text makes its corners from gl_VertexID, so it goes without
            // kPlacing. Its grading is switched on, whereas in Lit the function Graded hands its
            // colour back unchanged.
            return {kSkyVertex, Text(kHigh, kGrading, kSkyFragment)};
        case ShaderVariant::Lit:
            return {Text(kPlacing, kLitVertex), Text(kGrading, kLitFragment)};
        case ShaderVariant::LitWithShadows:
            return {Text(kHigh, kPlacing, kLitVertex), Text(kHigh, kGrading, kLitFragment)};
        case ShaderVariant::ShadowCaster:
            return {Text(kPlacing, kCasterVertex), kCasterFragment};
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        case ShaderVariant::BlobShadow:
            break;
    }
    return {Text(kPlacing, kBlobVertex), kBlobFragment};
}

}  // namespace engine

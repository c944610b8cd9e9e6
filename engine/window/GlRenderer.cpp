/*
 * Draws one frame from the batch that SceneBatch collects for the current view. Init builds the
 * three shader programs and the mesh buffers and must succeed before Render is called. Render
 * clears the target and draws solid instances, terrain, transparent instances and flat geometry,
 * in that order. When the main camera has effects, this goes to an off-screen texture that
 * PostPass then copies to the window. The uniforms, the depth mask and mViewProjection carry over
 * from one step to the next, so the order of the calls matters.
 */
#include "engine/window/GlRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Terrain.h"
#include "engine/render/Camera.h"
#include "engine/render/Grayscale.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/NoiseAndGrain.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/window/TerrainMesh.h"

namespace engine {

namespace {

// ApplyFog is shared by the lit and the flat fragment shaders. The factor f is the share of the
// surface's own colour that remains, so 1 means no fog. In linear mode with start 10 and end 50, a
// point 30 away gets (50 - 30) / 40 = 0.5, an even mix.
const char* kFogGlsl = R"(
uniform vec3 uEye;
uniform int uFogMode;  // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec4 uFogColor;
uniform float uFogDensity, uFogStart, uFogEnd;
vec3 ApplyFog(vec3 colour, vec3 world) {
    float d = distance(world, uEye);
    float f = 1.0;
    if (uFogMode == 1) f = clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
    else if (uFogMode == 2) f = exp(-uFogDensity * d);
    else if (uFogMode == 3) f = exp(-pow(uFogDensity * d, 2.0));
    return mix(uFogColor.rgb, colour, f);
}
)";

// Serves both instances and terrain, switched by uTerrain. A mat4 attribute takes four locations,
// 2 to 5, which is why the colour starts at 6. Terrain vertices are used as world positions and
// bring their own colour at location 8. Adding the height to both pattern coordinates makes the
// checker vary on upright faces as well.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec3 aOffset;  // texture offset, and 1 when a texture is set
uniform mat4 uViewProjection;
uniform int uTerrain;
layout(location = 8) in vec4 aVertexColor;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vPattern;
void main() {
    mat4 model = uTerrain == 1 ? mat4(1.0) : aModel;
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vColor = uTerrain == 1 ? aVertexColor : aColor;
    vPattern = uTerrain == 1 ? vec3(0.0) : vec3(aPosition.xz + aPosition.yy + aOffset.xy, aOffset.z);
    gl_Position = uViewProjection * world;
}
)";

// Has no version line, because Fragment puts it in front together with the fog code. The checker
// has four cells per unit of the pattern coordinates: (0.3, 0.1) falls in cell (1, 0), whose sum
// is odd, so the colour is multiplied by 0.85.
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vPattern;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec4 oColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uSunDirection), 0.0);
    vec3 albedo = vColor.rgb;
    // A texture without pixels: a faint checker that its offset moves.
    if (vPattern.z > 0.5) {
        vec2 cell = floor(vPattern.xy * 4.0);
        albedo *= mod(cell.x + cell.y, 2.0) < 1.0 ? 1.0 : 0.85;
    }
    vec3 lit = albedo * (uAmbient + uSunColor * diffuse);
    oColor = vec4(ApplyFog(lit, vWorld), vColor.a);
}
)";

// Flat vertices are already in world space, so there is no model matrix, and they take fog but no
// light.
const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kFlatFragment = R"(
in vec3 vWorld;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vec4(ApplyFog(vColor.rgb, vWorld), vColor.a); }
)";

// Makes one triangle that covers the screen from the vertex number alone. Vertices 0, 1 and 2 give
// (0,0), (2,0) and (0,2), which become the clip positions (-1,-1), (3,-1) and (-1,3). Across the
// visible part vUv runs from 0 to 1.
const char* kPostVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The three effects the game uses, each switched by its uniform, applied in a fixed order.
const char* kPostFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
uniform int uGrey;
uniform float uRampOffset;
uniform int uNoise;
uniform float uNoiseIntensity;
uniform int uNight;
uniform float uContrast, uBrightness, uDistortion, uScale, uRandomValue, uScanLineTileAmount;
uniform vec4 uNightVisionColor;
uniform float uTime;
out vec4 oColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec2 uv = vUv;
    if (uNight == 1) {
        vec2 c = uv - 0.5;
        float r2 = dot(c, c);
        uv = 0.5 + c * (1.0 + uDistortion * r2) * uScale;
    }
    vec3 colour = texture(uFrame, uv).rgb;
    if (uGrey == 1) colour = vec3(clamp(dot(colour, vec3(0.299, 0.587, 0.114)) + uRampOffset, 0.0, 1.0));
    if (uNoise == 1) colour += (Hash(gl_FragCoord.xy + uTime) - 0.5) * uNoiseIntensity;
    if (uNight == 1) {
        float lum = dot(colour, vec3(0.299, 0.587, 0.114));
        lum = clamp((lum - 0.5) * uContrast + 0.5, 0.0, 1.0) * uBrightness;
        float noise = (Hash(uv * 500.0 + uRandomValue) - 0.5) * 0.15;
        float scan = 0.85 + 0.15 * sin(uv.y * 3.14159 * 100.0 * uScanLineTileAmount);
        float vignette = smoothstep(0.75, 0.35, length(vUv - 0.5));
        colour = vec3(0.1, 0.95, 0.2) * uNightVisionColor.rgb * (lum + noise) * scan * vignette;
    }
    oColor = vec4(colour, 1.0);
}
)";

// Returns the shader even when it does not compile. The error is logged here, and the failure
// reaches the caller through Program, whose link then fails.
unsigned Compile(unsigned kind, const std::string& source) {
    unsigned s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("window: shader does not compile: {}", log);
    }
    return s;
}

// Gives 0 when linking fails, which is what Init tests for.
unsigned Program(const std::string& vertex, const std::string& fragment) {
    unsigned p = glCreateProgram();
    unsigned v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here; GL frees it once the program is
    // deleted.
    glDeleteShader(v);
    glDeleteShader(f);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    return ok ? p : 0;
}

// The version line must come first in a GLSL source, and ApplyFog must be declared before the body
// that calls it.
std::string Fragment(const char* body) {
    return std::string("#version 330 core\n") + kFogGlsl + body;
}

// Maps a batch index to its geometry. Init walks the indices from 0 to kMeshCount - 1, and one
// without its own case gets the cube, so a new mesh kind needs a case here.
const PrimitiveMesh& MeshFor(int index) {
    switch (index) {
        case SceneBatch::kSphere:
            return PrimitiveMesh::Get(PrimitiveType::Sphere);
        case SceneBatch::kCapsule:
            return PrimitiveMesh::Get(PrimitiveType::Capsule);
        case SceneBatch::kCylinder:
            return PrimitiveMesh::Get(PrimitiveType::Cylinder);
        case SceneBatch::kPlane:
            return PrimitiveMesh::Get(PrimitiveType::Plane);
        case SceneBatch::kCone:
            return PrimitiveMesh::Cone();
        case SceneBatch::kSphereFar:
            return PrimitiveMesh::Get(PrimitiveType::Sphere, true);
        case SceneBatch::kCapsuleFar:
            return PrimitiveMesh::Get(PrimitiveType::Capsule, true);
        case SceneBatch::kCylinderFar:
            return PrimitiveMesh::Get(PrimitiveType::Cylinder, true);
        case SceneBatch::kConeFar:
            return PrimitiveMesh::Cone(true);
        default:
            return PrimitiveMesh::Get(PrimitiveType::Cube);
    }
}

// Fills the bound vertex array's buffers: positions and normals first in every vertex type.
template <typename Vertex>
void Upload(unsigned vbo, unsigned ebo, const std::vector<Vertex>& vertices,
            const std::vector<uint32_t>& indices) {
    // The caller must have bound the vertex array, since it records the attribute pointers and the
    // index buffer. Vertex must begin with its position as three floats and have a member called
    // normal; other attributes are left to the caller.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
}

// The instance layout the lit shader reads: model matrix, colour, texture offset and flag.
struct GpuInstance {
    // Must stay the first member: Init points locations 2 to 5 at the start of the struct, one
    // column apart.
    Matrix4x4 model;
    Color color;
    // x and y hold the texture offset; z is 1 for a textured instance and 0 otherwise, which
    // switches the checker on in the shader.
    Vector3 offset;
};

// The Uniform overloads look the name up on each call and write to the program in use, so the
// program passed must be the current one. GL ignores a name the program does not have.
void Uniform(unsigned program, const char* name, float v) {
    glUniform1f(glGetUniformLocation(program, name), v);
}
void Uniform(unsigned program, const char* name, int v) {
    glUniform1i(glGetUniformLocation(program, name), v);
}
void Uniform(unsigned program, const char* name, const Vector3& v) {
    glUniform3f(glGetUniformLocation(program, name), v.x, v.y, v.z);
}
void Uniform(unsigned program, const char* name, const Color& v) {
    glUniform4f(glGetUniformLocation(program, name), v.r, v.g, v.b, v.a);
}

}  // namespace

// The GL context must still be current here if Init has created anything.
GlRenderer::~GlRenderer() {
    Release();
}

// Returns false before any buffer is made when one of the programs failed.
bool GlRenderer::Init() {
    mLit = Program(kLitVertex, Fragment(kLitFragment));
    mFlat = Program(kFlatVertex, Fragment(kFlatFragment));
    mPost = Program(kPostVertex, kPostFragment);
    if (!mLit || !mFlat || !mPost) return false;
    for (int i = 0; i < SceneBatch::kMeshCount; ++i) {
        const PrimitiveMesh& mesh = MeshFor(i);
        // Each mesh kind gets a vertex array of its own that joins the fixed geometry with a
        // buffer for the instance data, so drawing only has to bind that array.
        MeshBuffers& b = mMeshes[i];
        glGenVertexArrays(1, &b.vao);
        glBindVertexArray(b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ebo);
        Upload(b.vbo, b.ebo, mesh.vertices, mesh.indices);
        b.indexCount = static_cast<int>(mesh.indices.size());
        glGenBuffers(1, &b.instances);
        // Attribute pointers remember the buffer bound when they are set, so the instance buffer
        // must be bound before the calls below. DrawInstances can later refill it without setting
        // them again.
        glBindBuffer(GL_ARRAY_BUFFER, b.instances);
        // A matrix attribute is set up as four vec4 columns. The divisor of 1 moves each on once
        // per instance rather than once per vertex.
        for (int col = 0; col < 4; ++col) {
            glEnableVertexAttribArray(2 + col);
            glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                                  reinterpret_cast<void*>(sizeof(Vector4) * col));
            glVertexAttribDivisor(2 + col, 1);
        }
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                              reinterpret_cast<void*>(offsetof(GpuInstance, color)));
        glVertexAttribDivisor(6, 1);
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 3, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                              reinterpret_cast<void*>(offsetof(GpuInstance, offset)));
        glVertexAttribDivisor(7, 1);
    }
    // Only the layout is set here; DrawFlat supplies the vertices each frame.
    glGenVertexArrays(1, &mFlatVao);
    glBindVertexArray(mFlatVao);
    glGenBuffers(1, &mFlatVbo);
    glBindBuffer(GL_ARRAY_BUFFER, mFlatVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SceneBatch::FlatVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(SceneBatch::FlatVertex),
                          reinterpret_cast<void*>(offsetof(SceneBatch::FlatVertex, color)));
    // Stays without attributes, because the post shader needs no vertex data, yet the core profile
    // demands a bound vertex array for any draw.
    glGenVertexArrays(1, &mPostVao);
    glBindVertexArray(0);
    return true;
}

void GlRenderer::Release() {
    // A renderer without programs makes no GL call, so one that was never initialised can be
    // destroyed without a context.
    if (!mLit && !mFlat && !mPost) return;
    for (auto& b : mMeshes) {
        glDeleteBuffers(1, &b.vbo);
        glDeleteBuffers(1, &b.ebo);
        glDeleteBuffers(1, &b.instances);
        glDeleteVertexArrays(1, &b.vao);
    }
    glDeleteBuffers(1, &mFlatVbo);
    glDeleteVertexArrays(1, &mFlatVao);
    // The terrain and off-screen objects are created on first use and may still be 0, which the GL
    // delete calls ignore.
    glDeleteBuffers(1, &mTerrainVbo);
    glDeleteBuffers(1, &mTerrainEbo);
    glDeleteVertexArrays(1, &mTerrainVao);
    glDeleteVertexArrays(1, &mPostVao);
    glDeleteFramebuffers(1, &mFbo);
    glDeleteTextures(1, &mColour);
    glDeleteRenderbuffers(1, &mDepth);
    glDeleteProgram(mLit);
    glDeleteProgram(mFlat);
    glDeleteProgram(mPost);
    // Clearing the programs turns a second call into a no-op.
    mLit = mFlat = mPost = 0;
}

// Makes the program current and sets what both scene programs share. Uniform values belong to one
// program, so DrawScene calls this once for the lit and once for the flat program.
void GlRenderer::SetFrameUniforms(unsigned program, const CameraView& view) {
    glUseProgram(program);
    // The view applies first, then the projection. The product is also kept for DrawTerrain, which
    // tests its tiles against it.
    Matrix4x4 vp = view.projection * view.view;
    mViewProjection = vp;
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, &vp[0][0]);
    Uniform(program, "uEye", view.eye);
    // The enum value goes to the shader as it is, so it must match the numbers in the fog code; 0
    // turns fog off.
    Uniform(program, "uFogMode", RenderSettings::fog ? static_cast<int>(RenderSettings::fogMode) : 0);
    Uniform(program, "uFogColor", RenderSettings::fogColor);
    Uniform(program, "uFogDensity", RenderSettings::fogDensity);
    Uniform(program, "uFogStart", RenderSettings::fogStartDistance);
    Uniform(program, "uFogEnd", RenderSettings::fogEndDistance);
}

void GlRenderer::Render(int width, int height) {
    // A window without area has nothing to show, and a height of 0 would break the aspect division
    // below.
    if (width <= 0 || height <= 0) return;
    ++mFrame;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    CameraView view = CameraView::ForScene(aspect);
    Camera* camera = Camera::main();
    // Effects are taken from the main camera only, even though the view may come from another
    // camera when there is no main one. Without effects the scene goes straight to the window and
    // no copy is needed.
    bool effects = camera && (!camera->imageEffects().empty() || !camera->lastFrame().passes.empty());
    if (effects) {
        EnsureTarget(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, mFbo);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    const Color sky = view.SkyColour();
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    // Depth is cleared even when the camera keeps the colour. The clear obeys the depth mask, so
    // each drawing step that turns the mask off has to turn it on again.
    glClear((view.clearColourBuffer ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
    // The batch has to be collected for this view before DrawScene reads it.
    mBatch.Collect(view);
    DrawScene(view);
    if (effects) PostPass(width, height);
}

void GlRenderer::DrawScene(const CameraView& view) {
    // These states are set every frame because PostPass leaves the depth test and blending off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of each triangle are drawn, so winding does not matter.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetFrameUniforms(mLit, view);
    // Without a sun the colour stays black and only ambient light remains. The direction must
    // still not be zero, because it is normalised below.
    Vector3 sunDirection{0.3f, -1.0f, 0.4f};
    Vector3 sunColour{0.0f};
    if (const Light* sun = mBatch.sun) {
        // This is the way the light travels; the shader negates it to get the direction towards
        // the sun.
        sunDirection = sun->transform()->forward();
        sunColour = Vector3(sun->color) * sun->intensity;
    }
    Uniform(mLit, "uSunDirection", Math::Normalize(sunDirection));
    Uniform(mLit, "uSunColor", sunColour);
    Uniform(mLit, "uAmbient", Vector3(RenderSettings::ambientLight) * RenderSettings::ambientIntensity);
    Uniform(mLit, "uTerrain", 0);
    DrawInstances(mBatch.instances);
    DrawTerrain();
    // Transparent shapes are still tested against the solid ones already drawn, but do not write
    // depth. Otherwise a near pane drawn first would hide one behind it instead of blending with
    // it.
    glDepthMask(GL_FALSE);
    DrawInstances(mBatch.transparent);
    glDepthMask(GL_TRUE);
    // Switches programs, so no lit drawing may follow without making mLit current again.
    SetFrameUniforms(mFlat, view);
    DrawFlat();
    glBindVertexArray(0);
}

void GlRenderer::DrawInstances(
    const std::array<std::vector<SceneBatch::Instance>, SceneBatch::kMeshCount>& lists) {
    // Draws each mesh kind that has instances with a single call. The lit program must be current.
    // The scratch vector is reused from list to list to save allocations.
    std::vector<GpuInstance> gpu;
    for (int i = 0; i < SceneBatch::kMeshCount; ++i) {
        const auto& list = lists[i];
        if (list.empty()) continue;
        gpu.clear();
        gpu.reserve(list.size());
        for (const auto& inst : list)
            gpu.push_back({inst.model,
                           inst.color,
                           {inst.textureOffset.x, inst.textureOffset.y, inst.textured ? 1.0f : 0.0f}});
        MeshBuffers& b = mMeshes[i];
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.instances);
        // Replaces the whole store. The solid and the transparent pass fill the same buffer within
        // a frame, and this lets the driver hand out new memory instead of waiting for the first
        // draw to finish.
        glBufferData(GL_ARRAY_BUFFER, gpu.size() * sizeof(GpuInstance), gpu.data(), GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<int>(gpu.size()));
    }
}

// Needs the lit program in use and mViewProjection set for this frame, both done by
// SetFrameUniforms. A terrain in the batch must have its terrainData.
void GlRenderer::DrawTerrain() {
    const Terrain* t = mBatch.terrain;
    if (!t) return;
    uint64_t version = t->terrainData->heightsVersion();
    // The mesh is rebuilt only for another terrain, a changed height version or the first draw; on
    // other frames the buffers and tiles are reused.
    if (t != mTerrainBuilt || version != mTerrainVersion || !mTerrainVao) {
        TerrainMesh mesh = TerrainMesh::Build(*t);
        if (!mTerrainVao) {
            glGenVertexArrays(1, &mTerrainVao);
            glGenBuffers(1, &mTerrainVbo);
            glGenBuffers(1, &mTerrainEbo);
        }
        // Must be bound before Upload, which records its attributes in the bound vertex array.
        glBindVertexArray(mTerrainVao);
        Upload(mTerrainVbo, mTerrainEbo, mesh.vertices, mesh.indices);
        // The colour comes from the vertex here, not from an instance, so it has location 8 to
        // itself and no divisor.
        glEnableVertexAttribArray(8);
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(TerrainMesh::Vertex),
                              reinterpret_cast<void*>(offsetof(TerrainMesh::Vertex, color)));
        mTerrainTiles = mesh.tiles;
        mTerrainBuilt = t;
        mTerrainVersion = version;
    }
    Uniform(mLit, "uTerrain", 1);
    glBindVertexArray(mTerrainVao);
    // The tiles share one index buffer, and those out of view are skipped. GL takes the start as a
    // byte offset: with 4-byte indices, a first index of 300 becomes 1200.
    for (const TerrainMesh::Tile& tile : mTerrainTiles)
        if (SceneBatch::InView(mViewProjection, tile.centre, tile.radius))
            glDrawElements(GL_TRIANGLES, static_cast<int>(tile.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(tile.firstIndex * sizeof(uint32_t)));
    // The transparent instances come next with the same program and would lose their model matrix
    // and colour if this stayed 1.
    Uniform(mLit, "uTerrain", 0);
}

// Runs last in DrawScene, with the flat program current and blending still on. The vertices have
// no indices: every three in a row make one triangle.
void GlRenderer::DrawFlat() {
    if (mBatch.flat.empty()) return;
    glBindVertexArray(mFlatVao);
    glBindBuffer(GL_ARRAY_BUFFER, mFlatVbo);
    glBufferData(GL_ARRAY_BUFFER, mBatch.flat.size() * sizeof(SceneBatch::FlatVertex), mBatch.flat.data(),
                 GL_STREAM_DRAW);
    // As with transparent instances, depth is tested but not written, so overlapping pieces do not
    // cut each other out.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(mBatch.flat.size()));
    glDepthMask(GL_TRUE);
}

// Makes the off-screen target, or resizes it in place. With an unchanged size it returns without
// binding anything, so Render binds the framebuffer itself.
void GlRenderer::EnsureTarget(int width, int height) {
    if (mFbo && width == mTargetWidth && height == mTargetHeight) return;
    if (!mFbo) {
        glGenFramebuffers(1, &mFbo);
        glGenTextures(1, &mColour);
        glGenRenderbuffers(1, &mDepth);
    }
    glBindTexture(GL_TEXTURE_2D, mColour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and without them the texture could not be
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Night vision can sample outside the picture: with distortion 0.2 and scale 1, the corner at
    // 1.0 reads from 0.5 + 0.5 * 1.1 = 1.05. Clamping repeats the edge pixel there instead of
    // wrapping to the far side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Depth is never sampled later, so a renderbuffer is enough.
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, mFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepth);
    mTargetWidth = width;
    mTargetHeight = height;
}

void GlRenderer::PostPass(int width, int height) {
    // Not null here, because Render calls this only when the main camera has effects.
    Camera* camera = Camera::main();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // The triangle has to replace every pixel, whatever depth or alpha is there.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(mPost);
    // Uniforms keep their values between frames, so each switch is cleared first; an effect that
    // was removed would otherwise stay on.
    Uniform(mPost, "uGrey", 0);
    Uniform(mPost, "uNoise", 0);
    Uniform(mPost, "uNight", 0);
    // Changes the grain every frame while keeping the number small for the shader's hash: frame
    // 1234 gives 234.
    Uniform(mPost, "uTime", static_cast<float>(mFrame % 1000));
    // Other effect types are passed over. If a type occurs twice, the values of the later one
    // count.
    for (ImageEffect* e : camera->imageEffects()) {
        if (auto* grey = dynamic_cast<Grayscale*>(e)) {
            Uniform(mPost, "uGrey", 1);
            Uniform(mPost, "uRampOffset", grey->rampOffset);
        } else if (auto* noise = dynamic_cast<NoiseAndGrain*>(e)) {
            Uniform(mPost, "uNoise", 1);
            // The shader's noise runs from -0.5 to 0.5, so with both factors at 1 a colour channel
            // shifts by at most 0.25.
            Uniform(mPost, "uNoiseIntensity", noise->intensityMultiplier * noise->generalIntensity * 0.5f);
        }
    }
    // Effects of the game hand their material to the picture; night vision is known by its tint.
    for (const auto& pass : camera->lastFrame().passes) {
        // Empty passes and materials without the tint are skipped.
        if (!pass || !pass->HasProperty("_NightVisionColor")) continue;
        Uniform(mPost, "uNight", 1);
        Uniform(mPost, "uContrast", pass->GetFloat("_Contrast"));
        Uniform(mPost, "uBrightness", pass->GetFloat("_Brightness"));
        Uniform(mPost, "uDistortion", pass->GetFloat("_Distortion"));
        // Falls back to 1 because a scale of 0 would make every pixel read the centre of the
        // picture.
        Uniform(mPost, "uScale", pass->HasProperty("_Scale") ? pass->GetFloat("_Scale") : 1.0f);
        Uniform(mPost, "uRandomValue", pass->GetFloat("_RandomValue"));
        Uniform(mPost, "uScanLineTileAmount",
                pass->HasProperty("_ScanLineTileAmount") ? pass->GetFloat("_ScanLineTileAmount") : 4.0f);
        Uniform(mPost, "uNightVisionColor", pass->GetColor("_NightVisionColor"));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mColour);
    Uniform(mPost, "uFrame", 0);
    glBindVertexArray(mPostVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine

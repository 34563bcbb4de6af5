/*
 * Draws the world with OpenGL, either into a framebuffer as a camera sees it or, for one object
 * and all below it, into a bitmap. Both ways gather shapes into a draw list, upload its instances
 * to one shared buffer and draw its batches, solid ones before see-through ones. That buffer is
 * refilled by each Upload and must stay bound until Draw, so a list has to be drawn before the
 * next one is uploaded. At high quality the sun's depth picture is made first and left bound for
 * the lit drawing.
 */
#include "engine/render/world_painter.h"

#include <cstddef>

#include "engine/render/shaders.h"
#include "engine/render/sky.h"

namespace engine {
namespace {

constexpr int kShadowMapSize = 1536;  // texels
constexpr int kModelSamples = 4;      // per pixel of a model's picture
constexpr float kShadowBias = 2;      // texels by which a surface is lifted out of its own shadow

// How many floats each attribute takes of a MeshVertex, and of an Instance.
constexpr std::array kVertexAttributes{3, 3, 3};
constexpr std::array kInstanceAttributes{3, 3, 3, 3, 4, 4};
static_assert(sizeof(MeshVertex) == 9 * sizeof(float) && sizeof(Instance) == 20 * sizeof(float));

// Describes attributes that lie one after another in the buffer bound to GL_ARRAY_BUFFER at the
// time of the call. A divisor of 0 advances per vertex, 1 per instance. The instance list from
// location 3 and offset 0 gives locations 3 to 8 the byte offsets 0, 12, 24, 36, 48 and 64.
template <size_t N>
void PointAttributes(GLuint location, const std::array<int, N>& sizes, GLsizei stride, size_t offset,
                     GLuint divisor) {
    for (const int size : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += size * sizeof(float);
    }
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// The matrix is stored row by row, four floats each, hence the transposing GL_TRUE. The program
// must already be in use, since glUniform calls act on the current one.
void SetMatrix(const ShaderProgram& program, const char* name, const View& view) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_TRUE, &view.Matrix()[0].factors.x);
}

bool IsHighQuality() {
    return Use<Graphics>().QualityLevel() == Graphics::kHighQuality;
}

void SetGrading(const ShaderProgram& program, bool wanted, Vec2 screenSize) {
    const auto& all = PostProcessing::AllLive();
    const bool graded = IsHighQuality() && wanted && !all.empty();
    program.Set("saturation", graded ? all.back()->saturation : 1);
    program.Set("vignette", graded ? all.back()->vignette : 0);
    program.Set("screenSize", screenSize);
}

Bounds Around(const Bounds& a, const Bounds& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

void SetDaylight(const ShaderProgram& program, const View& view) {
    const Daylight& daylight = Sky::CurrentDaylight();
    glUniform4fv(program.Uniform("depthRow"), 1, &view.DepthRow().factors.x);
    program.Set("fogRange", Vec2{daylight.fogStart, daylight.fogEnd});
    program.Set("horizon", daylight.horizon);
    program.Set("towardsSun", -Normalized(daylight.sunDirection));
    program.Set("sunLight", daylight.sunLight);
    program.Set("skyLight", daylight.skyLight);
    program.Set("groundLight", daylight.groundLight);
}

void SetShadows(const ShaderProgram& program, const View& sun) {
    SetMatrix(program, "toShadowMap", sun);
    program.Set("shadowTexel", 1.0f / kShadowMapSize);
    // The full width of the sun's view over the map's size is one texel in world units: with a
    // half width of 48 that is 96 / 1536 = 0.0625, so the bias is 0.125.
    program.Set("shadowBias", kShadowBias * 2 * sun.HalfView().x / kShadowMapSize);
}

// Whoever drew before may have left anything switched on.
void BeginSolidDrawing() {
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    // glClear obeys the scissor box, and likewise the depth mask that see-through drawing leaves
    // off, so both are reset before a picture is cleared.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE0);
}

void BeginSeeThroughDrawing() {
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that coverage adds up: 0.5 over a clear ground stays 0.5,
    // and another 0.5 on top makes 0.75. With the colour's factors the first would already shrink
    // to 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

// Without a background the colours already in the framebuffer stay. The stencil mask is opened
// first because glClear leaves masked bits alone.
void Clear(const std::optional<Color>& background) {
    if (background) glClearColor(background->r, background->g, background->b, background->a);
    glStencilMask(~0u);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

WorldPainter::ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

WorldPainter::WorldPainter() {
    UploadMeshes();
}

void WorldPainter::Paint(const Camera& camera, GLuint framebuffer, Vec2 screenSize) {
    const View view = View::Of(camera, screenSize);
    const bool showsSky = camera.role == CameraRole::Main && !camera.background;
    picture_.GatherPicture(view, Use<Graphics>().QualityLevel());
    if (picture_.Instances().empty() && !showsSky && !camera.background) return;

    BeginSolidDrawing();
    const View sun = View::OfSun(view, Sky::CurrentDaylight().sunDirection, kShadowMapSize);
    // Has to come before the framebuffer and viewport are set and before picture_ is uploaded,
    // since it changes all three.
    if (IsHighQuality()) PaintShadowMap(sun);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    Clear(camera.background);
    Upload(picture_);
    const ShaderProgram& lit =
        UseProgram(IsHighQuality() ? ShaderVariant::LitWithShadows : ShaderVariant::Lit, view);
    SetDaylight(lit, view);
    SetShadows(lit, sun);
    SetGrading(lit, camera.postProcessing, screenSize);
    Draw(picture_.Solid());
    if (showsSky) PaintSky(camera, view, screenSize);

    BeginSeeThroughDrawing();
    if (!picture_.Blobs().empty()) {
        UseProgram(ShaderVariant::BlobShadow, view);
        Draw(picture_.Blobs());
    }
    // The sky or the blobs may have switched programs. Uniforms belong to their program, so those
    // set above still hold and need not be sent again.
    lit.Use();
    Draw(picture_.SeeThrough());
}

Bitmap WorldPainter::PaintModel(const SceneObject& model, Quat rotation, int width, int height) {
    std::vector<Shape*> shapes;
    std::optional<Bounds> box;
    for (const Ref<Shape>& shape : model.GetAllBelow<Shape>()) {
        shapes.push_back(shape.Pointer());
        const Bounds& bounds = shape->Drawn().bounds;
        box = box ? Around(*box, bounds) : bounds;
    }
    const View view = View::Framing(box.value_or(Bounds{}), rotation, static_cast<float>(width) / height);
    picture_.GatherModel(view, shapes);

    BeginSolidDrawing();
    const GLuint plain = modelPlain_.Prepare(width, height, 0);
    // Prepared after the plain target because the clearing and drawing below go to whichever
    // framebuffer is left bound.
    const GLuint sampled = modelSampled_.Prepare(width, height, kModelSamples);
    glViewport(0, 0, width, height);
    Clear(Color{0, 0, 0, 0});
    Upload(picture_);
    const ShaderProgram& lit = UseProgram(ShaderVariant::Lit, view);
    SetDaylight(lit, view);
    SetGrading(lit, false, {static_cast<float>(width), static_cast<float>(height)});
    Draw(picture_.Solid());
    BeginSeeThroughDrawing();
    Draw(picture_.SeeThrough());

    // The samples are merged on the way to a buffer that can be read.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // OpenGL refuses to read pixels from a multisampled framebuffer, so the merged one becomes the
    // source.
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    Bitmap bitmap{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    // Rows must follow each other without padding to fit the vector: an alignment of 8 would
    // stretch a row of 3 pixels from 12 to 16 bytes. The bottom row comes first.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

const ShaderProgram& WorldPainter::Program(ShaderVariant variant) {
    std::optional<ShaderProgram>& program = programs_[static_cast<size_t>(variant)];
    if (!program) {
        const ShaderSource source = SourceOf(variant);
        program.emplace(source.vertex, source.fragment);
    }
    return *program;
}

// All meshes share one pair of buffers.
void WorldPainter::UploadMeshes() {
    Mesh all;
    for (int kind = 0; kind < kShapeKindCount; ++kind) {
        for (const Detail detail : {Detail::Coarse, Detail::Fine}) {
            const Mesh mesh = BuildMesh(static_cast<ShapeKind>(kind), detail);
            meshes_[MeshNumber(static_cast<ShapeKind>(kind), detail)] = {
                all.indices.size(), static_cast<GLsizei>(mesh.indices.size())};
            for (const uint16_t index : mesh.indices) {
                // Rebased onto the shared vertices, so this mesh's own vertices may be appended
                // only after the loop: if 24 are there already, index 0 becomes 24. At 16 bits an
                // index reaches 65536 vertices, which all meshes together must not exceed.
                all.indices.push_back(static_cast<uint16_t>(all.vertices.size() + index));
            }
            all.vertices.insert(all.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        }
    }
    // The element buffer's binding is recorded in the bound vertex array, so the layout is bound
    // before the indices are filled in.
    glBindVertexArray(shapeLayout_);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, all.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices_, all.vertices, GL_STATIC_DRAW);
    PointAttributes(0, kVertexAttributes, sizeof(MeshVertex), 0, 0);
    glBindVertexArray(0);
}

void WorldPainter::PaintShadowMap(const View& sun) {
    if (!shadowMap_) shadowMap_.emplace();
    casters_.GatherShadowCasters(sun);
    // The map must not be bound for reading while it is drawn into; OpenGL leaves the result of
    // that undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->framebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    Upload(casters_);
    UseProgram(ShaderVariant::ShadowCaster, sun);
    Draw(casters_.Solid());
    // Stays bound on unit 0, which BeginSolidDrawing made active, for the drawing that follows in
    // Paint.
    glBindTexture(GL_TEXTURE_2D, shadowMap_->depth);
}

void WorldPainter::PaintSky(const Camera& camera, const View& view, Vec2 screenSize) {
    const ShaderProgram& sky = UseProgram(ShaderVariant::Sky, view);
    const Vec3 up = Inverse(view.Rotation()) * kUp;
    // The world's up direction as the camera sees it, scaled by the half view. Its dot product
    // with (x, y, 1), where x and y run from -1 to 1 across the screen, then tells how far the ray
    // through that point climbs.
    sky.Set("rise", Scaled(up, {view.HalfView().x, view.HalfView().y, 1}));
    sky.Set("horizon", Sky::CurrentDaylight().horizon);
    sky.Set("zenith", Sky::CurrentDaylight().zenith);
    SetGrading(sky, camera.postProcessing, screenSize);
    glBindVertexArray(emptyLayout_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

const ShaderProgram& WorldPainter::UseProgram(ShaderVariant variant, const View& view) {
    const ShaderProgram& program = Program(variant);
    program.Use();
    SetMatrix(program, "toClip", view);
    return program;
}

void WorldPainter::Upload(const DrawList& list) {
    Fill(GL_ARRAY_BUFFER, instances_, list.Instances(), GL_STREAM_DRAW);
}

void WorldPainter::Draw(const std::vector<Batch>& batches) {
    glBindVertexArray(shapeLayout_);
    for (const Batch& batch : batches) {
        const IndexRange& mesh = meshes_[batch.mesh];
        // Each batch points the instance attributes at its own first instance: 10 instances in, at
        // 80 bytes each, that is byte 800. The offsets refer to instances_, which Upload left
        // bound.
        PointAttributes(kVertexAttributes.size(), kInstanceAttributes, sizeof(Instance),
                        batch.first * sizeof(Instance), 1);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT,
                                reinterpret_cast<void*>(mesh.first * sizeof(uint16_t)), batch.count);
    }
    glBindVertexArray(0);
}

}  // namespace engine

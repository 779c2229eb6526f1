/*
 * Uploads a canvas's vertices into one reused buffer and draws them in list order with a single
 * shader program. Build must succeed before Draw, since it makes the program, the uniform
 * locations and the vertex array that Draw relies on. A GL context has to be current for both, and
 * for the destructor when there is something to delete.
 */
#include "engine/render/gl/GlUiDrawer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "engine/render/gl/GlAssetCache.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/ui/draw/CanvasDrawList.h"

namespace engine {

GlUiDrawer::~GlUiDrawer() {
    if (array_) glDeleteVertexArrays(1, &array_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

bool GlUiDrawer::Build(std::string& error) {
    if (!program_.Build(glsl::kUiVertex, glsl::kUiFragment, error)) return false;
    targetSize_ = program_.Uniform("uTargetSize");
    texture_ = program_.Uniform("uTexture");
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(array_);
    // Bound before the attribute pointers are set, because each glVertexAttribPointer call records
    // the buffer bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

int GlUiDrawer::Draw(const CanvasDrawList& list, int targetWidth, int targetHeight) {
    const auto& vertices = list.vertices();
    if (vertices.empty()) return 0;
    program_.Use();
    glUniform2f(targetSize_, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    glUniform1i(texture_, 0);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const long bytes = static_cast<long>(vertices.size() * sizeof(UiVertex));
    // Grows to twice the need: 3000 bytes allocate 6000, and later lists up to 6000 bytes reuse
    // that storage.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, capacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    // Without the depth test, the order of the batches decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over what is there; alpha adds up, so the screen stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    for (const UiBatch& batch : list.batches()) {
        if (batch.clipped) {
            // Rounded outwards so that partly covered edge pixels stay: 10.4 to 20.2 becomes 10 to
            // 21, 11 pixels wide.
            const int x0 = static_cast<int>(std::floor(batch.clip.xMin())), y0 = static_cast<int>(std::floor(batch.clip.yMin()));
            const int x1 = static_cast<int>(std::ceil(batch.clip.xMax())), y1 = static_cast<int>(std::ceil(batch.clip.yMax()));
            glEnable(GL_SCISSOR_TEST);
            // An inverted clip becomes an empty box, because glScissor rejects negative sizes.
            glScissor(x0, y0, x1 - x0 > 0 ? x1 - x0 : 0, y1 - y0 > 0 ? y1 - y0 : 0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, assets_.TextureOf(batch.texture));
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        ++calls;
    }
    // The scissor also limits glClear, so left on it would cut the next clear to the last clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

}  // namespace engine

/*
 * Builds a shader program the first time a batch needs it and keeps it under the batch's kind and
 * shader. Each program joins one shared vertex shader to a fragment prelude with a Shade function
 * behind it, taken from the material or from one of three built-in sources. The uniforms are set
 * again only when the target's size differs from the one the program last drew for.
 */
#include "engine/render/gl_programs.h"

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace devava {
namespace {

// Positions come in pixels of the target: at a width of 200, x = 150 becomes 0.5 in clip space.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 targetSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inMaskUv;
layout(location = 5) in float inAmount;
out vec2 uv, maskUv;
out vec4 tint;
flat out vec4 color;
flat out float amount;
void main() {
  gl_Position = vec4(inPosition / targetSize * 2.0 - 1.0, 0.0, 1.0);
  uv = inUv;
  maskUv = inMaskUv;
  tint = inTint;
  color = inColor;
  amount = inAmount;
})";

// Shade is declared ahead of main because its body is appended after this text. The closing line
// directive lets compile errors count lines within the material's own source. MaskCover lifts soft
// edges: an alpha of 0.5 gives 0.875.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D picture, mask;
in vec2 uv, maskUv;
in vec4 tint;
flat in vec4 color;
flat in float amount;
out vec4 result;
vec4 Shade();
void main() { result = Shade() * tint; }
float MaskBevel(vec4 shape) { return shape.r / max(shape.a, 0.004) - 128.0 / 255.0; }
float MaskCover(vec4 shape) {
  float gap = 1.0 - shape.a;
  return 1.0 - gap * gap * gap;
}
#line 1
)";

constexpr const char* kFlat = "vec4 Shade() { return vec4(1.0); }";
constexpr const char* kTextured = "vec4 Shade() { return texture(picture, uv); }";
// The layer is fetched at the pixel being drawn rather than at uv, so it must line up with the
// target pixel for pixel.
constexpr const char* kLayer =
    "vec4 Shade() { return texelFetch(mask, ivec2(gl_FragCoord.xy), 0) * texture(picture, uv).a; }";

std::string SourceOf(const Batch& batch) {
  if (batch.shader) return batch.shader->source;
  return batch.kind == Batch::Kind::Flat ? kFlat : batch.kind == Batch::Kind::EndLayer ? kLayer : kTextured;
}

/// 0 on failure, with the reasons added to `errors`.
GLuint Build(const std::string& shade, std::string& errors) {
  const GLuint program = glCreateProgram();
  char log[1024] = "";
  const auto attach = [&](GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    errors += log;
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while attached and goes with the
    // program.
    glDeleteShader(shader);
  };
  attach(GL_VERTEX_SHADER, kVertexShader);
  attach(GL_FRAGMENT_SHADER, (kFragmentPrelude + shade).c_str());
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  errors += log;
  glDeleteProgram(program);
  return 0;
}

}  // namespace

void GlPrograms::Use(const Batch& batch, Vec2 targetSize) {
  const auto [found, isNew] = programs.try_emplace({batch.kind, batch.shader});
  Program& program = found->second;
  if (isNew) {
    std::string errors;
    program.id = Build(SourceOf(batch), errors);
    if (!program.id) {
      logging::Fault(fmt::format("Shader {} does not compile: {}", batch.shader ? batch.shader->name : "", errors));
      // The replacement stays under the failed material's key, so later batches neither compile
      // nor log it again.
      program.id = Build(kTextured, errors);
    }
  }
  if (std::exchange(current, program.id) != program.id) glUseProgram(program.id);
  // Uniforms belong to a program, so each one remembers its own size. They are written to the
  // current program, hence after glUseProgram.
  if (std::exchange(program.targetSize, targetSize) != targetSize) {
    glUniform2f(glGetUniformLocation(program.id, "targetSize"), targetSize.x, targetSize.y);
    glUniform1i(glGetUniformLocation(program.id, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(program.id, "mask"), kMaskUnit);
  }
}

}  // namespace devava

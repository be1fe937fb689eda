/*
 * Builds GPU programs from a fixed vertex shader and a fragment template around the material's
 * statements, and keeps each for later use. A lookup by shader and texturing comes first, and only
 * a miss compiles.
 */
#include "platform/display/render/Programs.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <string>

#include "base/Error.h"

namespace vyx {
namespace {

// The locations follow the order of `Programs::Attribute`. Colours arrive with blue first and not
// premultiplied, so they are reordered and multiplied by alpha here.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 bgra;
layout(location = 2) in vec4 cornerExtra;
uniform vec4 projection;
out vec2 uv;
out vec4 color;
out vec4 extra;
void main() {
  gl_Position = vec4(corner.xy * projection.xy + projection.zw, 0.0, 1.0);
  uv = corner.zw;
  color = vec4(bgra.zyx * bgra.w, bgra.w);
  extra = cornerExtra;
})";

// Passes through `fmt`, hence the doubled braces. The two gaps take the material's statements and
// the expression for `texel`.
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform vec4 uniforms[5];
in vec2 uv;
in vec4 color;
in vec4 extra;
out vec4 fragment;
vec4 shade(vec4 texel) {{
{}
}}
void main() {{
  fragment = shade({});
}})";

void attach(GLuint program, GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while attached, and goes with the program.
  glDeleteShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glDeleteProgram(program);
  throw Error(fmt::format("a shader does not compile: {}", log.data()));
}

}  // namespace

void Programs::use(const char* shader, bool textured, Point pixelSize, std::span<const float> uniforms) {
  const Program& program = find(shader, textured);
  glUseProgram(program.id);
  // The sign of the height decides which way up the target is. With -2/600 for 600 rows, y 0 lands
  // on 1 and y 600 on -1.
  glUniform4f(program.projection, static_cast<float>(pixelSize.x), static_cast<float>(pixelSize.y), -1,
              pixelSize.y > 0 ? -1 : 1);
  if (!uniforms.empty()) glUniform4fv(program.uniforms, static_cast<GLsizei>(uniforms.size() / 4), uniforms.data());
}

const Programs::Program& Programs::find(const char* shader, bool textured) {
  for (const Program& program : programs_) {
    // Compares the pointer, not the text, so equal statements at two addresses make two programs.
    if (program.shader == shader && program.textured == textured) return program;
  }
  const std::string fragment = fmt::format(fmt::runtime(FRAGMENT_SHADER), shader ? shader : "return texel * color;",
                                           textured ? "texture(image, uv)" : "vec4(1.0)");
  const GLuint id = glCreateProgram();
  attach(id, GL_VERTEX_SHADER, VERTEX_SHADER);
  attach(id, GL_FRAGMENT_SHADER, fragment.c_str());
  glLinkProgram(id);
  // Reached only if both shaders compiled, so a failed one is tried afresh next time. Growing the
  // list ends the life of references returned earlier.
  programs_.push_back(
      {shader, textured, id, glGetUniformLocation(id, "projection"), glGetUniformLocation(id, "uniforms")});
  return programs_.back();
}

}  // namespace vyx

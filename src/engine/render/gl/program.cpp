/*
 * Builds and caches one GL program for each set of features and passes it its uniforms.
 * `UseProgram` finds the program by its feature mask, has `Link` build it from the shared sources
 * if it is new, and makes it current before it touches a uniform. Both stages get the same macros,
 * so their varyings agree. `SetView` stands apart: it fills one uniform buffer that the programs
 * share, so the view is set once and not for each program.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"
#include "engine/render/gl/shader_source.h"

namespace lumora::gl {
namespace {

// In the order of Feature's bits.
constexpr const char* kMacros[] = {"MESH", "LIST",     "DEPTH_ONLY",   "EFFECT",   "LIT",
                                   "FOG",  "TEXTURED", "EMISSION_MAP", "SHADOWED", "PORTAL",
                                   "GREY", "CUT_OUT",  "BLUR",         "GLOW",     "UPPER_PART",
                                   "MASK", "SOFT"};

// A handle of 0 means not linked yet. The held vectors start at zero because GL zeroes uniforms
// when it links, so the cache agrees with the program before anything is sent.
struct Program {
  GLuint handle = 0;
  GLint uvLocation = -1, parametersLocation = -1;
  Vec4 uv{0}, parameters{0};
};

void AttachShader(GLuint program, GLenum stage, uint32_t features) {
  // GLSL accepts `#version` only at the very start, so the macros have to follow it.
  std::string source = "#version 300 es\nprecision highp float;\n";
  for (size_t bit = 0; bit < std::size(kMacros); ++bit) {
    // Bit n switches on the nth macro: features of 0x41 have bits 0 and 6 set and define MESH and
    // TEXTURED. A new feature therefore needs its bit and its macro at the same position.
    if (features >> bit & 1) source += fmt::format("#define {}\n", kMacros[bit]);
  }
  const bool vertex = stage == GL_VERTEX_SHADER;
  source += fmt::format("#define VARYING {}\n{}{}", vertex ? "out" : "in", kVaryingSource,
                        vertex ? kVertexSource : kFragmentSource);
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw Fault(fmt::format("Shader {:#x} does not compile: {}", features, message));
  }
  glAttachShader(program, shader);
  // Only marks the shader for deletion; GL keeps it while it is attached to the program.
  glDeleteShader(shader);
}

Program Link(uint32_t features) {
  const GLuint handle = glCreateProgram();
  AttachShader(handle, GL_VERTEX_SHADER, features);
  AttachShader(handle, GL_FRAGMENT_SHADER, features);
  glLinkProgram(handle);
  GLint linked = 0;
  glGetProgramiv(handle, GL_LINK_STATUS, &linked);
  if (!linked) throw Fault(fmt::format("Shader {:#x} does not link", features));
  // `glUniform1i` writes to the current program. Sampler units are part of a program's state, so
  // setting them once here is enough. A sampler that these features leave out has location -1,
  // which GL ignores.
  glUseProgram(handle);
  glUniform1i(glGetUniformLocation(handle, "mainTexture"), kMainUnit);
  glUniform1i(glGetUniformLocation(handle, "secondTexture"), kSecondUnit);
  glUniform1i(glGetUniformLocation(handle, "shadowMap"), kShadowUnit);
  return {handle, glGetUniformLocation(handle, "uvTransform"),
          glGetUniformLocation(handle, "parameters")};
}

// Sends a value only if it differs from the one that this program already holds, and records it in
// the same expression. The uniform must not be written by any other route, or `held` would no
// longer tell the truth.
void SetUniform(GLint location, Vec4& held, Vec4 value) {
  if (held != value) glUniform4fv(location, 1, &(held = value).x);
}

}  // namespace

void UseProgram(uint32_t features, Vec4 uv, Vec4 parameters) {
  static std::unordered_map<uint32_t, Program> programs;
  // A new key gets a blank entry with handle 0. If `Link` throws, the entry stays blank and the
  // next call tries again.
  Program& program = programs[features];
  if (!program.handle) program = Link(features);
  glUseProgram(program.handle);
  SetUniform(program.uvLocation, program.uv, uv);
  SetUniform(program.parametersLocation, program.parameters, parameters);
}

void SetView(const ViewBlock& block) {
  static GLuint buffer = 0;
  if (!buffer) glGenBuffers(1, &buffer);
  // Uniform blocks read from binding 0 unless told otherwise, so no program has to be pointed at
  // the buffer. This call also binds the buffer to the plain target, which `glBufferData` needs.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void SetAttribute(int attribute, int components, unsigned type, int stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // The offset counts bytes from the start of the bound array buffer, though GL takes it as a
  // pointer. Whatever is not GL_FLOAT is normalised, so an unsigned byte of 255 arrives as 1.0.
  glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, stride,
                        reinterpret_cast<const void*>(offset));
}

void Switch(unsigned capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace lumora::gl

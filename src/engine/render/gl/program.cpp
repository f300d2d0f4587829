/*
 * Compiles the shader's one source text twice, once per stage with a different macro defined,
 * links the two into a GL program and lists the uniforms that are active in it. A stage that fails
 * to compile ends the build before linking, and a failed link leaves the uniform list empty.
 */
#include "engine/render/gl/program.h"

#include "engine/core/log.h"

namespace eggshelf {

Program::Program(const Shader& shader, const std::string& defines) : name_(glCreateProgram()) {
  // GLSL wants the version line before all else, so the caller's defines go after it.
  const std::string header = "#version 300 es\nprecision highp float;\n" + defines;
  if (!Compile(shader, GL_VERTEX_SHADER, header + "#define VERTEX\n") ||
      !Compile(shader, GL_FRAGMENT_SHADER, header + "#define FRAGMENT\n")) {
    return;
  }
  glLinkProgram(name_);
  // The driver keeps a megabyte of working notes with the sources for as long as they are attached.
  GLuint sources[2] = {};
  glGetAttachedShaders(name_, std::size(sources), nullptr, sources);
  // Compile has already marked both shader objects for deletion, so detaching is what lets the
  // driver free them.
  for (const GLuint source : sources) glDetachShader(name_, source);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  isValid_ = linked;
  if (isValid_) {
    ListUniforms(shader);
  } else {
    char report[2048] = {};
    glGetProgramInfoLog(name_, sizeof report, nullptr, report);
    LogError("The shader {} does not link: {}", shader.name, report);
  }
}

Program::~Program() { glDeleteProgram(name_); }

bool Program::Compile(const Shader& shader, GLenum stage, const std::string& header) {
  const GLuint object = glCreateShader(stage);
  const char* pieces[] = {header.c_str(), shader.code.c_str()};
  glShaderSource(object, 2, pieces, nullptr);
  glCompileShader(object);
  GLint compiled = 0;
  glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char report[2048] = {};
    glGetShaderInfoLog(object, sizeof report, nullptr, report);
    LogError("The shader {} does not compile: {}", shader.name, report);
  }
  glAttachShader(name_, object);
  glDeleteShader(object);
  return compiled;
}

void Program::ListUniforms(const Shader& shader) {
  // glUniform1i writes to the program in use, so this one must be current before the samplers get
  // their units.
  Use();
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = 0;
  for (GLint index = 0; index < count; ++index) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, index, sizeof name, nullptr, &size, &type, name);
    Uniform uniform{name, glGetUniformLocation(name_, name), type};
    uniform.fallback = shader.defaults.GetVector(uniform.id);
    if (type == GL_SAMPLER_2D) {
      // Units are counted over samplers alone: if the uniforms at 1 and 3 are samplers, they get
      // units 0 and 1.
      uniform.textureUnit = nextUnit++;
      glUniform1i(uniform.location, uniform.textureUnit);
    }
    uniforms.push_back(uniform);
  }
}

}  // namespace eggshelf

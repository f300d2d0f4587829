#pragma once

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/render/shader.h"

namespace eggshelf {

/// One compiled variant of a shader.
class Program {
 public:
  struct Uniform {
    PropertyId id;
    GLint location = 0;
    GLenum type = 0;
    int textureUnit = 0;
    Vec4 fallback{0};
    Vec4 sent{0};
  };

  /// `defines` is GLSL that goes before the shader's code. A fault is logged, once, and leaves
  /// the program invalid.
  Program(const Shader& shader, const std::string& defines);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool isValid() const { return isValid_; }
  void Use() const { glUseProgram(name_); }

  std::vector<Uniform> uniforms;

 private:
  bool Compile(const Shader& shader, GLenum stage, const std::string& header);
  void ListUniforms(const Shader& shader);

  GLuint name_ = 0;
  bool isValid_ = false;
};

}  // namespace eggshelf

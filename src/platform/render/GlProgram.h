// A linked GLSL ES 3.00 program. Compile or link errors go to the log with the shader's
// name; a failed program has id 0 and is skipped when drawing.
#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace platform::render {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  GLuint id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace platform::render

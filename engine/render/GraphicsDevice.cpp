// The EGL side of the device: a surfaceless display (a GPU's render node, or llvmpipe), an
// OpenGL 3.3 core context (OpenGL ES 3.0 where the driver has no desktop GL), current on the main
// thread for the rest of the process. Targets are framebuffers of our own, so no surface is made.
#include "engine/render/GraphicsDevice.h"

#include <dlfcn.h>
#include <epoxy/egl.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GLApi.h"
#include "engine/render/GLDevice.h"

namespace Engine {
namespace {

struct GraphicsDeviceState {
  bool tried = false;
  bool live = false;
  bool warned = false;
  std::string failure;
  std::string refused;
  std::string renderer;
  GLDevice::Caps caps;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

// Never freed: device objects of assets that outlive main are released against it until exit.
GraphicsDeviceState& GraphicsDeviceData() {
  static GraphicsDeviceState& s = *new GraphicsDeviceState;
  return s;
}

std::string EglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// libepoxy ends the process when it cannot load a library it needs, so their presence is checked first.
bool Loads(const char* library) { return dlopen(library, RTLD_LAZY | RTLD_GLOBAL) != nullptr; }

EGLDisplay OpenDisplay(std::string& error) {
  if (!Loads("libEGL.so.1")) {
    error = std::string("libEGL.so.1 cannot be loaded (") + dlerror() + "); is libegl1 installed?";
    return EGL_NO_DISPLAY;
  }
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(client, "EGL_MESA_platform_surfaceless")) {
    error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless); is libegl-mesa0 installed?";
    return EGL_NO_DISPLAY;
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) error = EglError("eglGetPlatformDisplay(surfaceless)");
  return display;
}

EGLContext MakeContext(EGLDisplay display, bool gles) {
  const bool loaded = gles ? Loads("libGLESv2.so.2") : (Loads("libOpenGL.so.0") || Loads("libGL.so.1"));
  if (!loaded) return EGL_NO_CONTEXT;
  if (!eglBindAPI(gles ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) return EGL_NO_CONTEXT;
  const EGLint desktop[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                            EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  const EGLint es[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  return eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, gles ? es : desktop);
}

bool Open(GraphicsDeviceState& s) {
  s.display = OpenDisplay(s.failure);
  if (s.display == EGL_NO_DISPLAY) return false;
  EGLint major = 0, minor = 0;
  if (!eglInitialize(s.display, &major, &minor)) {
    s.failure = EglError("eglInitialize") + "; is libgl1-mesa-dri installed?";
    return false;
  }
  if (!HasExtension(eglQueryString(s.display, EGL_EXTENSIONS), "EGL_KHR_no_config_context") ||
      !HasExtension(eglQueryString(s.display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
    s.failure = "the EGL display cannot make a context without a surface";
    return false;
  }
  s.context = MakeContext(s.display, false);
  s.caps.gles = s.context == EGL_NO_CONTEXT;
  if (s.caps.gles) s.context = MakeContext(s.display, true);
  if (s.context == EGL_NO_CONTEXT) {
    s.failure = EglError("eglCreateContext (OpenGL 3.3 core and OpenGL ES 3.0)");
    return false;
  }
  if (!eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context)) {
    s.failure = EglError("eglMakeCurrent");
    return false;
  }
  s.caps.s3tc = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
  s.caps.mirrorClampToEdge = !s.caps.gles && (epoxy_gl_version() >= 44 ||
                                              epoxy_has_gl_extension("GL_ARB_texture_mirror_clamp_to_edge"));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  s.renderer = renderer ? renderer : "";
  // Past main the driver may already be gone; device objects freed then are left to the process.
  std::atexit([] { GraphicsDeviceData().live = false; });
  return true;
}

void Try() {
  GraphicsDeviceState& s = GraphicsDeviceData();
  if (s.tried) return;
  s.tried = true;
  s.live = Open(s);
  if (!s.live) s.renderer.clear();
}

}  // namespace

bool GraphicsDevice::Start() { return GLDevice::Drawing(); }

const std::string& GraphicsDevice::failureReason() { return GraphicsDeviceData().refused.empty() ? GraphicsDeviceData().failure : GraphicsDeviceData().refused; }

const std::string& GraphicsDevice::rendererName() { return GraphicsDeviceData().renderer; }

void GraphicsDevice::TEST_Refuse(std::string reason) {
  GraphicsDeviceData().refused = std::move(reason);
  GraphicsDeviceData().warned = false;
}

namespace GLDevice {

bool Drawing() {
  GraphicsDeviceState& s = GraphicsDeviceData();
  if (s.refused.empty()) Try();
  const bool drawing = s.refused.empty() && s.live;
  if (!drawing && !s.warned) {
    s.warned = true;
    Debug::LogWarning("Graphics: no drawing device (" + GraphicsDevice::failureReason() +
                      "); cameras only clear their targets");
  }
  return drawing;
}

bool Live() { return GraphicsDeviceData().live; }

void SubmitFrame() {
  if (GraphicsDeviceData().live) glFlush();
}

const Caps& caps() { return GraphicsDeviceData().caps; }

}  // namespace GLDevice
}  // namespace Engine

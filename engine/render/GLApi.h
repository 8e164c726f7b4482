// OpenGL entry points (libepoxy resolves them for the current EGL context). Included by .cpp files
// of engine/render only, never by a header another facility sees.
#pragma once

#include <epoxy/gl.h>

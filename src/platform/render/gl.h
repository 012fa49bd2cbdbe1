#pragma once

// The one header through which the renderer reaches the graphics API: OpenGL ES 3.0 on the
// desktop and WebGL 2 in the browser, which share these declarations.
#include <GLES3/gl3.h>

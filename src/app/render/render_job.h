// The render job of the editor's executable: it needs OpenGL, which the other jobs do not.
#pragma once

namespace orvane {

// `orvane render ...` (argv[1] is "render"): the preview of a sculpt map saved as PNG.
// Call before any QApplication exists; returns the process exit status as the other jobs do.
int RunRenderJob(int argc, char** argv);

}  // namespace orvane

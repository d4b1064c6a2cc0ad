// Entry point of `orvane-jobs`: every file job, with Qt's picture readers, mesh textures
// and the upload check (Qt GUI, no widgets, no OpenGL); anything else goes to the editor.
#include "jobs/full_kit.h"
#include "jobs/jobs_main.h"

int main(int argc, char** argv) { return orvane::JobsMain(argc, argv, orvane::FullJobKit(), "orvane-jobs"); }

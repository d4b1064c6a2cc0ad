// Entry point of `orvane`: the file jobs on PNG and TGA maps, mesh files and mode texts
// run here with nothing but Qt Core and libpng to load; a job on other pictures, a mesh
// output or check goes to `orvane-jobs`, anything else to the editor's executable.
#include "jobs/jobs_main.h"

int main(int argc, char** argv) { return orvane::JobsMain(argc, argv, orvane::TJobKit{}, "orvane-jobs"); }

#pragma once
// The demo project, which the build puts into the folder "demo" beside the program and an
// installed copy into share/tyrsel/demo under its prefix. `tyrsel --demo` works on a copy of it
// in a new temporary folder, so that the demo itself never changes.

#include <string>

// The demo's folder (with a trailing '/'): beside the libraries in the build tree, else the
// installed copy's.
std::string DemoFolder();

// Copies the files of `folder` (not its hidden files) into a new folder under the system's
// temporary folder and answers the project file of the copy: the one .DPR file. Raises
// EInOutError when the demo is missing or the copy cannot be made.
std::string CopyDemo(const std::string& folder);

#pragma once

// How the program's process answers signals the system may send it.
namespace processSignals {

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose
// default action ends the process: the user's unsaved text and the run's
// settings would be lost. Ignored, such a write fails with EFBIG instead,
// and the program reports it as a failed write like any other.
void IgnoreFileSizeSignal();

} // namespace processSignals

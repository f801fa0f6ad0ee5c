#pragma once

namespace tabellan {

// The program from its arguments to its end:
//
//   tabellan [FILE] [--documents DIR] [--scale FACTOR] [--no-splash]
//
// A start while another instance of this user runs hands FILE (or, without
// one, only the request to come to the front) to that instance and ends.
// Returns the exit status. The benchmarks of the window's start run it as
// the program does.
int ProgramMain(int argc, char** argv);

}  // namespace tabellan

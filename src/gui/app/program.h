#pragma once
// The start-up sequence, the run and the shutdown of the program.

namespace teclora {

// Runs the program with its arguments; returns the exit code.
int runProgram(int argc, char* argv[], bool timedTestEdition);

}  // namespace teclora

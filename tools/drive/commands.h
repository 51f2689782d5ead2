#pragma once

#include <iosfwd>

namespace Drive
{

class Run;

/// Answers each line of `commands` with one line of JSON, until "quit" or the end of the input, and then quits the
/// game. A bad command is answered with an error; only bad assets end the run, by a `DataError`.
void Serve(Run& run, std::istream& commands, std::ostream& answers);

} // namespace Drive

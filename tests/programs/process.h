#pragma once

#include "tests/support/temp_folder.h"

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

/// A child process with pipes to its standard input and output. One that still runs at the end is terminated.
class Process
{
public:
    /// To change the environment, begin the command with "env".
    explicit Process(std::vector<std::string> command);
    ~Process();

    void WriteLine(const std::string& line);
    /// Empty at the end of the output.
    std::string ReadLine();
    void Signal(int signal) const;

    /// Closes the input and waits. The exit status, or minus the signal that ended the process.
    int Wait();

    /// All that it has written to standard error.
    std::string Errors() const;

private:
    using File = std::unique_ptr<FILE, int (*)(FILE*)>;

    TempFolder _folder;
    pid_t _id = 0;
    File _input{nullptr, std::fclose};
    File _output{nullptr, std::fclose};
};

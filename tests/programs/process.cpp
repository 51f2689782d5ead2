/*
 * Forks and executes a command, then talks to it in lines over two pipes while its standard error
 * collects in a file. A nonzero _id marks a child not yet waited for; Wait clears it, and from
 * then on Signal and the destructor leave the process id alone.
 */
#include "tests/programs/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <utility>

Process::Process(std::vector<std::string> command)
{
    // The extra last element stays null, which ends the argument list for execvp.
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });
    const std::string errorFile = _folder.Path() / "errors";
    int input[2] = {};
    int output[2] = {};
    // The copies made by dup2 lack the close-on-exec flag, so only they outlive execvp; a leftover
    // write end of its own input would keep the child from seeing that input end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");

    _id = fork();
    if (_id < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (_id == 0)
    {
        // A test that crashes or times out leaves nothing running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(creat(errorFile.c_str(), 0600), STDERR_FILENO);
        execvp(words[0], words.data());
        _exit(127);
    }
    // Writing to a child that has ended now fails instead of killing the test. Set after the fork,
    // so the child does not inherit it.
    std::signal(SIGPIPE, SIG_IGN);
    close(input[0]);
    close(output[1]);
    _input.reset(fdopen(input[1], "w"));
    _output.reset(fdopen(output[0], "r"));
}

Process::~Process()
{
    if (_id == 0)
        return;
    Signal(SIGTERM);
    Wait();
}

void Process::WriteLine(const std::string& line)
{
    std::fputs((line + "\n").c_str(), _input.get());
    std::fflush(_input.get());
}

std::string Process::ReadLine()
{
    std::string line;
    for (int c = std::fgetc(_output.get()); c != '\n' && c != EOF; c = std::fgetc(_output.get()))
        line += static_cast<char>(c);
    return line;
}

void Process::Signal(int signal) const
{
    if (_id != 0)
        kill(_id, signal);
}

int Process::Wait()
{
    _input.reset();
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    // An exit with 1 gives 1, a death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Process::Errors() const
{
    std::ostringstream text;
    text << std::ifstream(_folder.Path() / "errors").rdbuf();
    return text.str();
}

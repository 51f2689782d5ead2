/*
 * Reads the options, starts the game with them and serves commands from standard input until they
 * end.
 */
#include "tools/drive/commands.h"
#include "tools/drive/run.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
try
{
    CLI::App commandLine("Runs Tablehop without a window, by commands on standard input. See docs/drive.md.",
                         "tablehop-drive");
    Drive::Options options;
    options.DeclareOn(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    // A reader that has gone away must not keep the game from saving.
    std::signal(SIGPIPE, SIG_IGN);
    Drive::Run run(options);
    Drive::Serve(run, std::cin, std::cout);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    // Goes to standard error, since standard output carries the JSON answers that another program
    // may be parsing.
    std::cerr << "tablehop-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}

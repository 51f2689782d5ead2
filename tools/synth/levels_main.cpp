/*
 * Reads each WAV file named on the command line, measures it and prints one row of a Markdown
 * table to standard output. An exception is reported on standard error and ends the run with exit
 * code 1, leaving the rows already printed.
 */
#include "engine/sound/wave_file.h"
#include "tools/synth/levels.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
try
{
    std::vector<std::string> files;
    CLI::App options("Measures the levels of WAV files, as a table in Markdown. Levels are in dB below full scale.");
    options.add_option("files", files, "The WAV files")->required();
    CLI11_PARSE(options, argc, argv);

    fmt::print("| Sound | Seconds | Peak | Clipped | RMS | Loudness | Loudest 400 ms | Above 5 kHz | First 5 ms | "
               "Last 5 ms | Seam |\n");
    fmt::print("|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    for (const std::string& file : files)
    {
        const Synth::Levels levels = Synth::Measure(Engine::WaveFile::Read(file));
        // The row shows the stem alone, so a/click.wav and b/click.wav both appear as click.
        fmt::print("| {} | {:.2f} | {:.1f} | {} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} |\n",
                   std::filesystem::path(file).stem().string(), levels.seconds, levels.peak, levels.clipped, levels.rms,
                   levels.loudness, levels.loudestMoment, levels.highs, levels.head, levels.tail, levels.seam);
    }
    return 0;
}
catch (const std::exception& error)
{
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}

/*
 * Turns one named recipe from an assets folder into a WAV file. It loads, mixes and encodes before
 * it touches the output, so a recipe that fails leaves an existing file as it was.
 */
#include "engine/assets/resources.h"
#include "engine/sound/wave_file.h"
#include "tools/synth/mixdown.h"
#include "tools/synth/recipe.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace
{

using Engine::Resources;

void Synthesise(const std::filesystem::path& assets, const std::string& name, const std::filesystem::path& output)
{
    const Resources resources({assets});
    const Synth::Recipe& recipe = *Resources::Load<Synth::Recipe>(name);
    std::string content;
    try
    {
        content = Engine::WaveFile::Encode(Synth::Mixdown(recipe));
    }
    catch (const Engine::Error& error)
    {
        Resources::ReadData(Resources::PathOf<Synth::Recipe>(name)).FailAt("tracks", error.what());
    }

    // A bare name such as click.wav has an empty parent_path; making it absolute first gives a
    // real folder.
    std::filesystem::create_directories(std::filesystem::absolute(output).parent_path());
    // Flushing inside the test brings out a failed write, such as a full disk, before success is
    // reported.
    if (!(std::ofstream(output, std::ios::binary) << content << std::flush))
        throw Engine::Error(output.string() + ": the file cannot be written");
}

} // namespace

int main(int argc, char** argv)
try
{
    std::string assets;
    std::string name;
    std::string output;
    CLI::App options("Synthesises one of Tablehop's sounds from its recipe.");
    options.add_option("assets", assets, "The assets folder")->required();
    options.add_option("name", name, "Names the recipe sounds/NAME.json")->required();
    options.add_option("output", output, "The WAV file to write")->required();
    CLI11_PARSE(options, argc, argv);

    Synthesise(assets, name, output);
    return 0;
}
catch (const std::exception& error)
{
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}

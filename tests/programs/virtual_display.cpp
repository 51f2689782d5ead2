/*
 * Starts an Xvfb server for a test, runs commands against it and turns its screen into a Picture
 * that can be compared with a PNG. The constructor waits for the display number, which On then
 * puts into the environment of each command, xdotool's included. Screenshot goes past the X
 * protocol and reads the file the server keeps in the temporary folder.
 */
#include "tests/programs/virtual_display.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

using Engine::Int2;

Picture Picture::FromPng(const std::filesystem::path& file)
{
    Picture picture;
    // The final 3 makes stb_image convert to three channels whatever the file holds, which matches
    // the three bytes per pixel copied below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(file.c_str(), &picture.size.x, &picture.size.y, nullptr, 3), stbi_image_free);
    if (!bytes)
        throw std::runtime_error("cannot read " + file.string());
    picture.pixels.resize(static_cast<size_t>(picture.size.x) * picture.size.y);
    std::memcpy(picture.pixels.data(), bytes.get(), picture.pixels.size() * 3);
    return picture;
}

double Picture::ShareUnlike(const Picture& other, Int2 min, Int2 max) const
{
    // One channel more than 16 apart makes the whole pixel unlike: 100 against 116 is alike, 100
    // against 117 is not.
    const auto isAlike = [](int a, int b) { return std::abs(a - b) <= 16; };
    double unlike = 0;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x)
            unlike +=
                std::ranges::equal(pixels.at(y * size.x + x), other.pixels.at(y * other.size.x + x), isAlike) ? 0 : 1;
    // `max` is exclusive, so (0, 0) to (10, 5) divides by 50. An area without pixels gives 0/0, a
    // NaN, which is not below any limit.
    return unlike / ((max.x - min.x) * (max.y - min.y));
}

// The server picks a free display and prints its number once it is ready.
VirtualDisplay::VirtualDisplay(Int2 size)
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", _folder.Path(), "-screen", "0",
               fmt::format("{}x{}x24", size.x, size.y)}),
      _name(":" + _server.ReadLine())
{
    if (_name == ":")
        throw std::runtime_error("Xvfb did not start: " + _server.Errors());
}

std::vector<std::string> VirtualDisplay::On(std::vector<std::string> command) const
{
    // env accepts further NAME=value words before the program, so a command may itself begin with
    // such settings.
    command.insert(command.begin(), {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + _name});
    return command;
}

std::string VirtualDisplay::Xdotool(const std::string& words) const
{
    // The words are split at white space and no shell sees them, so quotes do not group and "$"
    // stays as it is. The timeout turns a --sync that never ends into a failed exit, and so into
    // the exception below.
    std::istringstream line("timeout 60 xdotool " + words);
    Process tool(On({std::istream_iterator<std::string>(line), {}}));
    std::string answer = tool.ReadLine();
    if (tool.Wait() != 0)
        throw std::runtime_error("xdotool " + words + " failed: " + tool.Errors());
    return answer;
}

// The server keeps its screen in an XWD file: big-endian header words, a colour table, then blue, green, red and a
// spare byte for each pixel.
Picture VirtualDisplay::Screenshot() const
{
    constexpr size_t kHeaderBytes = 0, kWidth = 4, kHeight = 5, kRowBytes = 12, kColors = 19;
    constexpr size_t kBytesPerColor = 12;

    std::ostringstream file;
    file << std::ifstream(_folder.Path() / "Xvfb_screen0", std::ios::binary).rdbuf();
    const std::string bytes = file.str();
    const auto word = [&](size_t index) {
        uint32_t value = 0;
        std::memcpy(&value, &bytes.at(4 * index), sizeof value);
        return size_t{ntohl(value)};
    };

    Picture picture{.size = Int2(word(kWidth), word(kHeight))};
    for (size_t y = 0; y < word(kHeight); ++y)
    {
        // Rows are found by the stride in the header, not by the width. With a 160-byte header,
        // 256 colours and 3200-byte rows, row 2 begins at 160 + 3072 + 6400 = 9632.
        const size_t row = word(kHeaderBytes) + word(kColors) * kBytesPerColor + y * word(kRowBytes);
        const auto* pixel = reinterpret_cast<const uint8_t*>(&bytes.at(row));
        for (int x = 0; x < picture.size.x; ++x, pixel += 4)
            picture.pixels.push_back({pixel[2], pixel[1], pixel[0]});
    }
    return picture;
}

#pragma once

#include "engine/math/vector.h"
#include "tests/programs/process.h"

#include <array>
#include <cstdint>

/// Red, green and blue, top row first.
struct Picture
{
    Engine::Int2 size{0};
    std::vector<std::array<uint8_t, 3>> pixels;

    static Picture FromPng(const std::filesystem::path& file);

    /// The share of the pixels from `min` up to `max` that differ visibly from those of `other`.
    double ShareUnlike(const Picture& other, Engine::Int2 min, Engine::Int2 max) const;
};

/// An X server of the test's own, whose screen can be read and whose mouse can be moved.
class VirtualDisplay
{
public:
    explicit VirtualDisplay(Engine::Int2 size);

    /// `command` as it has to be run to reach this display.
    std::vector<std::string> On(std::vector<std::string> command) const;
    /// Runs xdotool with these words, and returns its first line.
    std::string Xdotool(const std::string& words) const;

    Picture Screenshot() const;

private:
    TempFolder _folder;
    Process _server;
    std::string _name;
};

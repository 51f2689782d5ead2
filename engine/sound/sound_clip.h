#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine
{

/// An effect or a piece of music. Its samples stay on disk until a sound card needs them.
class SoundClip
{
public:
    static constexpr std::string_view kFolder = "sounds";
    static constexpr std::string_view kExtension = ".wav";

    static std::unique_ptr<SoundClip> Load(const std::string& path);
    explicit SoundClip(std::filesystem::path file);

    std::string Name() const { return _file.stem().string(); }
    /// Seconds at pitch 1.
    float Length() const { return _length; }
    const std::filesystem::path& File() const { return _file; }

    /// Hands the samples to the sound card now instead of at the first play.
    void LoadSamples() const;
    /// Stops the clip wherever it plays and frees its samples. The next play loads them again.
    void UnloadSamples() const;

private:
    std::filesystem::path _file;
    float _length;
};

} // namespace Engine

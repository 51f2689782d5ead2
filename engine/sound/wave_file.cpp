/*
 * Reads WAV files into samples and builds the bytes of one from samples. Both ways copy the header
 * structs as raw bytes, so their layout is the file's layout. A `Reader` does its checks in its
 * constructor and leaves the stream at the first sample. From there either the length is worked
 * out from the header alone or the samples are taken. Problems found in the content are thrown as
 * a `DataError` with the path.
 */
#include "engine/sound/wave_file.h"

#include "engine/assets/data_node.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <fstream>

namespace Engine::WaveFile
{
namespace
{

static_assert(std::endian::native == std::endian::little, "numbers are copied as they stand in the file");

using Tag = std::array<char, 4>;

constexpr Tag kRiffTag{'R', 'I', 'F', 'F'};
constexpr Tag kWaveTag{'W', 'A', 'V', 'E'};
constexpr Tag kFormatTag{'f', 'm', 't', ' '};
constexpr Tag kDataTag{'d', 'a', 't', 'a'};
constexpr uint16_t kPlainEncoding = 1;
constexpr uint16_t kSampleBits = 16;
constexpr uint32_t kHighestRate = 192000;

struct Chunk
{
    Tag tag{};
    uint32_t bytes = 0;
};

// Sixteen bytes in the order of the file, with no padding between the fields. Changing a type or
// the order breaks both reading and encoding.
struct Format
{
    uint16_t encoding = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t sampleBits = 0;

    bool IsPlayable() const
    {
        return encoding == kPlainEncoding && sampleBits == kSampleBits && (channels == 1 || channels == 2) &&
               rate > 0 && rate <= kHighestRate;
    }
};

/// Opens a file and reads up to its first sample.
class Reader
{
public:
    explicit Reader(const std::filesystem::path& path) : _path(path), _file(path, std::ios::binary)
    {
        // The size in this first header is passed over; the check for missing data goes by the
        // size of the file itself.
        if (Take<Chunk>().tag != kRiffTag || Take<Tag>() != kWaveTag)
            Fail("not a WAV file");
        const uint32_t bytes = SkipToSamples();
        // Without a format chunk before the data, the zeros in `_format` fail here. This also
        // keeps a channel count of 0 out of the division below.
        if (!_format.IsPlayable())
            Fail("expected 16-bit samples, mono or stereo");
        if (static_cast<uintmax_t>(_file.tellg()) + bytes > std::filesystem::file_size(path))
            Fail("the file is cut short");
        // Counts whole frames: 10 bytes of stereo are 10 / 4 = 2 frames, and the last 2 bytes are
        // left out.
        _frames = bytes / (_format.channels * sizeof(int16_t));
        if (_frames == 0)
            Fail("the file has no samples");
    }

    double Seconds() const { return static_cast<double>(_frames) / _format.rate; }

    SoundSamples TakeSamples()
    {
        std::vector<int16_t> values(_frames * _format.channels);
        TakeBytes(values.data(), values.size() * sizeof(int16_t));
        return {static_cast<int>(_format.rate), _format.channels, std::move(values)};
    }

private:
    /// Returns their size in bytes.
    uint32_t SkipToSamples()
    {
        auto chunk = Take<Chunk>();
        for (; chunk.tag != kDataTag; chunk = Take<Chunk>())
        {
            // Chunks are padded to an even size.
            const std::streampos next = _file.tellg() + (std::streamoff{chunk.bytes} + chunk.bytes % 2);
            // Reading the format moves the stream, so `next` is worked out first. The seek then
            // also skips whatever the chunk holds beyond these 16 bytes.
            if (chunk.tag == kFormatTag)
                _format = Take<Format>();
            _file.seekg(next);
        }
        return chunk.bytes;
    }

    template <class T>
    T Take()
    {
        T value{};
        TakeBytes(&value, sizeof value);
        return value;
    }

    void TakeBytes(void* to, size_t count)
    {
        // A file that did not open fails here too, at the constructor's first read.
        if (!_file.read(static_cast<char*>(to), static_cast<std::streamsize>(count)))
            Fail(_file.is_open() ? "the file is cut short" : "the file cannot be read");
    }

    [[noreturn]] void Fail(std::string_view problem) const
    {
        throw DataError(fmt::format("{}: {}", _path.string(), problem));
    }

    std::filesystem::path _path;
    std::ifstream _file;
    Format _format;
    size_t _frames = 0;
};

template <class... Values>
std::string BytesOf(const Values&... values)
{
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return bytes;
}

} // namespace

double ReadSeconds(const std::filesystem::path& path)
{
    return Reader(path).Seconds();
}

SoundSamples Read(const std::filesystem::path& path)
{
    return Reader(path).TakeSamples();
}

std::string Encode(const SoundSamples& samples)
{
    const auto channels = static_cast<uint16_t>(samples.channels);
    const auto rate = static_cast<uint32_t>(samples.rate);
    const auto frameBytes = static_cast<uint16_t>(channels * sizeof(int16_t));
    const auto dataBytes = static_cast<uint32_t>(samples.values.size() * sizeof(int16_t));
    const Format format{kPlainEncoding, channels, rate, rate * frameBytes, frameBytes, kSampleBits};

    // The 4-byte tag, two 8-byte chunk headers and the 16-byte format make 36, so 400 bytes of
    // samples give a RIFF size of 436 and a content of 444 bytes.
    const std::string head = BytesOf(kWaveTag, Chunk{kFormatTag, sizeof format}, format, Chunk{kDataTag, dataBytes});
    std::string content = BytesOf(Chunk{kRiffTag, static_cast<uint32_t>(head.size()) + dataBytes}) + head;
    content.append(reinterpret_cast<const char*>(samples.values.data()), dataBytes);
    return content;
}

} // namespace Engine::WaveFile

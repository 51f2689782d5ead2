// Without the fuzzing engine, a fuzz target runs once over each file that it is given, or that the folders it is
// given hold: the seed corpus and any input that a fuzzing run has left behind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace
{

void RunFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    int inputs = 0;
    for (int k = 1; k < argc; ++k)
    {
        const std::filesystem::path given(argv[k]);
        if (!std::filesystem::is_directory(given))
        {
            RunFile(given);
            ++inputs;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(given))
            if (entry.is_regular_file())
            {
                RunFile(entry.path());
                ++inputs;
            }
    }
    std::printf("%d inputs read\n", inputs);
    return inputs > 0 ? 0 : 1;
}

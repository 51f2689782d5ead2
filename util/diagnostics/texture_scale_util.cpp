#include "util/diagnostics/texture_scale_util.h"

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace Quillet::Util
{
namespace
{

/// Channels as shares of 1, as the blends want them.
using Pixel = Engine::Color;

/// What every worker reads, and the result that each writes its own rows of. One per call, so that calls from two
/// threads cannot meet.
struct Job
{
    std::vector<Pixel> textureColors;
    std::vector<Pixel> newColors;
    float ratioX = 0;
    float ratioY = 0;
    int orgWidth = 0;
    int orgHeight = 0;
    int targetWidth = 0;
};

void PointScale(Job& job, TextureScaleUtil::ThreadData rows)
{
    for (int y = rows.Start; y < rows.End; ++y)
    {
        const auto rowOffset = static_cast<int64_t>(job.ratioY * static_cast<float>(y)) * job.orgWidth;
        for (int x = 0; x < job.targetWidth; ++x)
        {
            const auto source =
                static_cast<size_t>(static_cast<double>(rowOffset) + std::floor(static_cast<double>(job.ratioX) * x));
            job.newColors[static_cast<size_t>(y) * job.targetWidth + x] =
                job.textureColors[std::min(source, job.textureColors.size() - 1)];
        }
    }
}

void BilinearScale(Job& job, TextureScaleUtil::ThreadData rows)
{
    // The samples take the pixels to the right and above; at the last column or row those are the edge itself.
    bool isNarrow = job.orgWidth < 2 || job.orgHeight < 2;
    for (int y = rows.Start; y < rows.End; ++y)
    {
        const float sampleY = job.ratioY * static_cast<float>(y);
        const int y0 = static_cast<int>(std::floor(sampleY));
        const float fy = sampleY - static_cast<float>(y0);
        const int y1 = std::min(y0 + 1, job.orgHeight - 1);
        const auto row0 = static_cast<size_t>(y0) * job.orgWidth;
        const auto row1 = static_cast<size_t>(y1) * job.orgWidth;
        for (int x = 0; x < job.targetWidth; ++x)
        {
            const float sampleX = job.ratioX * static_cast<float>(x);
            const int x0 = static_cast<int>(std::floor(sampleX));
            const float fx = sampleX - static_cast<float>(x0);
            const int x1 = std::min(x0 + 1, job.orgWidth - 1);
            if (std::exchange(isNarrow, false)) // once a worker is enough to tell
                Engine::Log::Error("{}, {}, {}", job.textureColors.size(), row0, x0);
            const Pixel bottom = Engine::Lerp(job.textureColors[row0 + x0], job.textureColors[row0 + x1], fx);
            const Pixel top = Engine::Lerp(job.textureColors[row1 + x0], job.textureColors[row1 + x1], fx);
            job.newColors[static_cast<size_t>(y) * job.targetWidth + x] = Engine::Lerp(bottom, top, fy);
        }
    }
}

} // namespace

void TextureScaleUtil::ChangeScale(Engine::Image* texture, int width, int height, bool useBilinear)
{
    if (!texture)
        return Engine::Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
    if (width <= 0 || height <= 0)
        return Engine::Log::Error("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.",
                                  width <= 0 ? "width" : "height");
    const Engine::Int2 source = texture->Size();
    if (source.x <= 0 || source.y <= 0)
        return Engine::Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");

    Job job;
    job.textureColors.reserve(texture->Pixels().size());
    for (const Engine::ColorBytes& bytes : texture->Pixels())
        job.textureColors.push_back(Engine::Color::FromBytes(bytes));
    job.newColors.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const auto sourceWidth = static_cast<float>(source.x);
    const auto sourceHeight = static_cast<float>(source.y);
    job.ratioX = useBilinear ? (sourceWidth - 1) / static_cast<float>(width) : sourceWidth / static_cast<float>(width);
    job.ratioY =
        useBilinear ? (sourceHeight - 1) / static_cast<float>(height) : sourceHeight / static_cast<float>(height);
    job.orgWidth = source.x;
    job.orgHeight = source.y;
    job.targetWidth = width;

    const auto scale = useBilinear ? &BilinearScale : &PointScale;
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, height);
    if (workers == 1)
        scale(job, {0, height});
    else
    {
        Engine::Log::Info("Scaleing Process Begin.");
        const int slice = height / workers;
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<size_t>(workers) - 1);
        for (int i = 0; i < workers - 1; ++i)
            threads.emplace_back(scale, std::ref(job), ThreadData{i * slice, (i + 1) * slice});
        scale(job, {(workers - 1) * slice, height});
        // Joined rather than counted, so that every row is written before it is read.
        threads.clear();
        // What the workers logged is heard now, by this call's listeners, and not in some later frame.
        Engine::Log::DeliverQueued();
        Engine::Log::Info("Scaleing Process End.");
    }

    *texture = Engine::Image({width, height});
    const std::span<Engine::ColorBytes> pixels = texture->Pixels();
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = job.newColors[i].Bytes();
}

} // namespace Quillet::Util

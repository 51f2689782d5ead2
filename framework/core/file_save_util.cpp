/*
 * Saves and loads whole files by name, optionally passing the name, the content or both through
 * the Base64 text encoding. The public methods check their arguments and handle content encoding,
 * while the file access of saving and loading goes through `Store` and `Fetch`, which log what
 * fails. Nothing here records which encodings were used, so a file must be loaded with the same
 * flags it was saved with. `HoldsSomething` and `SetAside` let a caller protect a damaged file
 * before writing a new one.
 */
#include "framework/core/file_save_util.h"

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "framework/core/extension_method.h"

#include <fmt/core.h>

namespace Quillet::Core
{
namespace
{

using Engine::Files;

/// The most names tried for a file set aside; past them a damaged file is no longer worth keeping another of.
constexpr int kAsideNames = 100;

// Every method maps its name here, so one name with the flag on and off means two different files.
std::string PathOf(std::string_view fileName, bool useEncodeFileName)
{
    return useEncodeFileName ? ExtensionMethod::EncodeToBase64(fileName) : std::string(fileName);
}

/// The file system gives no stack, so the place after the blank line stays empty.
void LogFailure(std::string_view prefix, std::string_view message)
{
    Engine::Log::Error("{}{}\n\n", prefix, message);
}

bool Store(std::string_view fileName, std::string_view content, bool useEncodeFileName)
{
    // The files refuse a name that leads out of the data folder, and say so in the log.
    const Engine::FileResult written = Files::Write(PathOf(fileName, useEncodeFileName), content);
    if (!written)
        LogFailure("[FileSaveUtil - Save] ", written.error);
    return static_cast<bool>(written);
}

std::optional<std::string> Fetch(std::string_view fileName, bool useEncodeFileName)
{
    const std::string path = PathOf(fileName, useEncodeFileName);
    // A missing file is an ordinary result and goes unlogged; only a failed read is reported.
    if (!Files::Exists(path))
        return std::nullopt;
    Engine::FileResult read = Files::Read(path);
    if (!read)
    {
        LogFailure("[FileSaveUtil - Load] ", read.error);
        return std::nullopt;
    }
    // The content is a member of a local, which a plain return would copy into the optional; the
    // move avoids that for large files.
    return std::move(read.content);
}

} // namespace

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData)
{
    if (fileName.empty())
    {
        Engine::Log::Error("[Quillet.Core.FileSaveUtil.Save] 파일명이 비어있습니다.");
        return false;
    }
    // Empty data only earns a warning: the file is still written, and an existing one loses its
    // content.
    if (data.empty())
        Engine::Log::Warning("[Quillet.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
    return Store(fileName, useEncodeData ? ExtensionMethod::EncodeToBase64(data) : std::string(data),
                 useEncodeFileName);
}

std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData)
{
    if (fileName.empty())
    {
        Engine::Log::Error("[Quillet.Core.FileSaveUtil.Load] 파일명이 비어있습니다.");
        return {};
    }
    std::optional<std::string> content = Fetch(fileName, useEncodeFileName);
    // A missing file, an unreadable one and an empty one all come back as an empty string. A
    // caller that must tell them apart from an empty file needs `LoadBytes`.
    if (!content || !useEncodeData)
        return content.value_or("");
    try
    {
        return ExtensionMethod::DecodeFromBase64(*content);
    }
    catch (const std::invalid_argument& notBase64)
    {
        // Text that was stored without encoding usually ends here when it is loaded with
        // `useEncodeData` set.
        LogFailure("[FileSaveUtil - Load] ", notBase64.what());
        return {};
    }
}

bool FileSaveUtil::SaveBytes(std::string_view fileName, const std::optional<std::string>& data, bool useEncodeFileName)
{
    if (fileName.empty())
    {
        Engine::Log::Error("[Quillet.Core.FileSaveUtil.Save] 파일명이 비어있습니다.");
        return false;
    }
    // Absent data is refused, but a present, empty string goes on and is stored as an empty file.
    if (!data)
    {
        Engine::Log::Warning("[Quillet.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
        return false;
    }
    return Store(fileName, *data, useEncodeFileName);
}

std::optional<std::string> FileSaveUtil::SetAside(std::string_view fileName, bool useEncodeFileName)
{
    const std::string path = PathOf(fileName, useEncodeFileName);
    std::string lastError;
    // As many tries as names: another damaged file may have been kept before.
    for (int number = 1; number <= kAsideNames; ++number)
    {
        // For "save" the names are "save.damaged", "save.damaged.2" and so on up to
        // "save.damaged.100". The suffix follows the mapped path, so it stays readable even when
        // the name is encoded.
        std::string aside = number == 1 ? path + ".damaged" : fmt::format("{}.damaged.{}", path, number);
        if (Files::Exists(aside))
            continue;
        const Engine::FileResult moved = Files::Rename(path, aside);
        if (moved)
            return aside;
        // A failed move does not end the search: the next free name is tried, and only the last
        // error is reported.
        lastError = moved.error;
    }
    // No error here means that no move was even tried, since each name already existed.
    LogFailure("[FileSaveUtil - SetAside] ", lastError.empty() ? "every name beside it is taken" : lastError);
    return std::nullopt;
}

bool FileSaveUtil::HoldsSomething(std::string_view fileName, bool useEncodeFileName)
{
    const std::string path = PathOf(fileName, useEncodeFileName);
    if (!Files::Exists(path))
        return false;
    const Engine::FileResult read = Files::Read(path);
    // A failed read counts as content, so that a caller does not take an unreadable file for an
    // empty one and overwrite it.
    return !read || !read.content.empty();
}

std::optional<std::string> FileSaveUtil::LoadBytes(std::string_view fileName, bool useEncodeFileName)
{
    if (fileName.empty())
    {
        Engine::Log::Error("[Quillet.Core.FileSaveUtil.Load] 파일명이 비어있습니다.");
        return std::nullopt;
    }
    return Fetch(fileName, useEncodeFileName);
}

} // namespace Quillet::Core

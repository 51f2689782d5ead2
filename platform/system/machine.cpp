/*
 * Collects what Linux tells about the machine, the user's language and this process, from `uname`,
 * the environment, `/sys` and `/proc`. `FactsOfThisMachine` joins the language lookup with the
 * system's names, while the data folder and the memory use are separate questions. Nothing is
 * cached, so each call reads its sources again.
 */
#include "platform/system/machine.h"

#include "platform/system/build_facts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace Platform
{
namespace
{

using Engine::SystemLanguage;
using enum SystemLanguage;

/// The first entry with which a locale's name begins wins.
constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"zh_TW", ChineseTraditional},
    {"zh_HK", ChineseTraditional},
    {"zh_MO", ChineseTraditional},
    {"zh_CN", ChineseSimplified},
    {"zh_SG", ChineseSimplified},
    {"zh", Chinese},
    {"C", English},
    {"POSIX", English},
    {"en", English},
    {"af", Afrikaans},
    {"ar", Arabic},
    {"eu", Basque},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"ca", Catalan},
    {"cs", Czech},
    {"da", Danish},
    {"nl", Dutch},
    {"et", Estonian},
    {"fo", Faroese},
    {"fi", Finnish},
    {"fr", French},
    {"de", German},
    {"el", Greek},
    {"he", Hebrew},
    {"hu", Hungarian},
    {"is", Icelandic},
    {"id", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lv", Latvian},
    {"lt", Lithuanian},
    {"nb", Norwegian},
    {"nn", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"sr", SerboCroatian},
    {"hr", SerboCroatian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"es", Spanish},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
};

// An unset variable and an empty one both come out as an empty string, so callers treat them
// alike.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string LocaleOfMessages()
{
    // In the order of precedence that POSIX gives them; an empty variable passes the question on
    // to the next.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string locale = Variable(name); !locale.empty())
            return locale;
    return "C";
}

// A file that is missing or cannot be read gives an empty line, not an error.
std::string FirstLineOf(const char* file)
{
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

} // namespace

Engine::DeviceFacts FactsOfThisMachine()
{
    utsname system{};
    uname(&system);
    // Where the firmware names no product, the model falls back on the processor architecture,
    // such as "x86_64".
    const std::string product = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    return {.language = LanguageOfLocale(LocaleOfMessages()),
            .name = system.nodename,
            .model = product.empty() ? system.machine : product,
            .operatingSystem = std::string(system.sysname) + " " + system.release,
            .version = std::string(BuildFacts::Version())};
}

SystemLanguage LanguageOfLocale(std::string_view locale)
{
    // After the code the name must end or go on with a separator. "zh_TW.UTF-8" stops at "zh_TW"
    // before it gets to "zh", while "fil_PH" begins with "fi" but is not taken for Finnish,
    // because an "l" follows.
    for (const auto& [code, language] : kLanguages)
        if (locale == code || (locale.starts_with(code) && locale.substr(code.size()).find_first_of("_.@") == 0))
            return language;
    return Unknown;
}

std::filesystem::path DefaultDataFolder()
{
    // By the XDG rules, a relative path counts as not set.
    if (const std::filesystem::path dataHome = Variable("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "tablehop";
    if (const std::filesystem::path home = Variable("HOME"); home.is_absolute())
        return home / ".local/share/tablehop";
    throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

double ResidentMiB()
{
    // The file counts in pages: 25600 resident pages of 4096 bytes make 100 MiB. If it cannot be
    // read, the zeros stand and the result is 0.
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

} // namespace Platform

/*
 * Checks that a record survives being turned into text and back, and that unsuitable text gives an
 * empty result and no exception.
 */
#include "framework/core/extension_method.h"
#include "game/core/serializer.h"

#include <gtest/gtest.h>

namespace
{

struct Saved
{
    int money = 0;
    std::string name;

    bool operator==(const Saved&) const = default;
};

// The JSON library finds this pair by argument-dependent lookup, so both must stay in the
// namespace of Saved.
void to_json(nlohmann::json& json, const Saved& saved)
{
    json = {{"money", saved.money}, {"name", saved.name}};
}

void from_json(const nlohmann::json& json, Saved& saved)
{
    // Throws when the key is missing or holds another type, so a partial record is never accepted.
    json.at("money").get_to(saved.money);
    json.at("name").get_to(saved.name);
}

} // namespace

TEST(Serializer, GivesBackTheRecordOnlyAsTheTypeAskedFor)
{
    const Saved saved{.money = 120, .name = "Star Ducks"};
    const std::string text = Serializer::ObjectToStringSerialize(saved);
    EXPECT_EQ(Serializer::Deserialize<Saved>(text), saved);

    // Text that does not make the type asked for gives nothing, whatever it claims to be.
    EXPECT_EQ(Serializer::Deserialize<Saved>(""), std::nullopt);
    EXPECT_EQ(Serializer::Deserialize<Saved>("not base64"), std::nullopt);
    // Readable JSON, but without the "name" that from_json requires.
    EXPECT_EQ(Serializer::Deserialize<Saved>(
                  Quillet::Core::ExtensionMethod::ToBase64("{\"$type\": \"Launcher\", \"money\": 1}")),
              std::nullopt);
    // Here both keys exist, but the amount is a word and not a number.
    EXPECT_EQ(Serializer::Deserialize<Saved>(
                  Quillet::Core::ExtensionMethod::ToBase64("{\"money\": \"many\", \"name\": \"x\"}")),
              std::nullopt);
    EXPECT_EQ(Serializer::Deserialize<int>(text), std::nullopt);
}

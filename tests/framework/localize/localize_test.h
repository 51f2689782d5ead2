#pragma once

#include "engine/assets/resources.h"
#include "engine/canvas/label.h"
#include "engine/device/prefs_store.h"
#include "engine/text/font.h"
#include "framework/framework_components.h"
#include "framework/statics/data_base.h"
#include "framework/statics/locale.h"
#include "tests/support/world_test.h"

/// A world that knows the framework's components, with a canvas "Ui" and a small text table.
class LocalizeTest : public WorldTest
{
protected:
    /// What the store holds when a world starts, as a saved game would.
    class SavedPrefs final : public Engine::PrefsStore
    {
    public:
        Engine::PrefEntries entries;

        Engine::PrefEntries Load() override { return entries; }
        void Write(const Engine::PrefsBatch& /*batch*/) override {}
    };

    void Configure(Engine::WorldSetup& setup) override
    {
        Quillet::AddFrameworkComponents(setup.componentTypes);
        setup.prefsStore = &savedPrefs;
    }

    SavedPrefs savedPrefs;

    /// `children` go on the canvas.
    void LoadCanvas(const std::string& children)
    {
        LoadScene(R"([{"name": "Ui", "components": {"Canvas": {}}, "children": [)" + children + "]}]");
        Quillet::Statics::DataBase::Parse<Quillet::Statics::Locale>(R"([{"key": "text"},
            {"key": "Sell_Coffee", "en": "Sell coffee", "ja": "コーヒーを売ろう", "ko": "커피를 파세요"},
            {"key": "Clean_Table", "en": "Clean the table", "ja": "テーブルを片付けよう"},
            {"key": "Boost_Timer", "en": "{0} min", "ja": "{0}分"}])");
        Step();
    }

    /// A label on the canvas, in a box large enough for any of the texts.
    static std::string LabelNamed(std::string_view name, std::string_view extra = "")
    {
        return fmt::format(R"({{"name": "{}", "components": {{"CanvasRect": {{"size": [600, 80]}},
                              "Label": {{"text": "{}"}}{}}}}})",
                           name, name, extra);
    }

    static Engine::Label& LabelAt(std::string_view path) { return At<Engine::Label>(path); }

    /// Whether the label draws its Han characters from the given font's own face, which is how the fonts differ.
    static bool DrawsHanFrom(const Engine::Label& label, std::string_view font)
    {
        const auto& faces = Engine::Resources::Load<Engine::Font>(font)->faces;
        for (const auto& piece : label.Layout().Pieces())
            if (piece.letter.character >= 0x4E00 && piece.letter.character <= 0x9FFF)
                return piece.glyph->face == faces[faces.Count() - 1].Get();
        return false;
    }
};

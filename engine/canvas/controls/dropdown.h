#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/text/font.h"

#include <optional>

namespace Engine
{

class Label;
class Popover;
class Toggle;

/// A button that shows the chosen one of some texts, and opens a list of them all.
class Dropdown final : public Button
{
public:
    const List<std::string>& Options() const { return _options; }
    /// Sets the value to 0 without raising `Changed`.
    void ClearOptions();
    /// An empty font stands for the labels' own, as does any option of the data.
    void AddOption(std::string text, Asset<Font> font = {});

    /// The index of the chosen option; 0 when there is none.
    int Value() const { return _value; }
    /// Raises `Changed` if it is one. An index out of range means the nearest option.
    void SetValue(int index);

    bool IsOpen() const;

    void Fields(FieldList& fields) override;
    void Check() const override;

    Event<int> Changed;

private:
    void Awake() override;
    void OnDisable() override;
    void Act() override;

    void Close() const;
    void ShowCaption();
    void FillList();
    void KeepListOnScreen() const;
    /// The option's font, or `own` when it has none.
    Asset<Font> FontOf(int index, Asset<Font> own) const;

    List<std::string> _options;
    /// One for each option that was added; an option beyond their end keeps the labels' own font.
    List<Asset<Font>> _fonts;
    /// The fonts of the caption and of the rows in the data, taken before an option's font replaces them.
    std::optional<Asset<Font>> _captionFont;
    std::optional<Asset<Font>> _rowFont;
    int _value = 0;
    Ref<Label> _caption;
    Ref<Popover> _list;
    /// An inactive row with a label, inside a layout in the list. It is copied for each option.
    Ref<Toggle> _rowTemplate;

    List<Ref<Toggle>> _rows;
    Vec2 _listPosition{0};
};

} // namespace Engine

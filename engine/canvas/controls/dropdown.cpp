/*
 * Shows the chosen option in a caption and opens a list with a row for each option. A click runs
 * Act, which fills the rows, activates the list and then moves it onto the screen; a click on a
 * row closes the list and sets the value. Whether it is open is not stored but read from the list
 * object, so it stays right when something else deactivates that. Rows are filled only on opening,
 * so a change of the options closes the list.
 */
#include "engine/canvas/controls/dropdown.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/popover.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/label.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"

namespace Engine
{

void Dropdown::Fields(FieldList& fields)
{
    Button::Fields(fields);
    fields("options", _options);
    fields("value", _value);
    fields("caption", _caption);
    fields("list", _list);
    fields("row", _rowTemplate);
}

void Dropdown::Check() const
{
    Button::Check();
    // 0 is allowed without options, as it then stands for no choice.
    Require(_value == 0 || _options.HasIndex(_value), "value", "there is no such option");
    Require(bool(_caption), "caption", "must be given");
    Require(_list && !_list->Owner().IsActive(), "list", "must be given, and start inactive");
    Require(_rowTemplate && !_rowTemplate->Owner().IsActive() && _rowTemplate->Owner().GetInChildren<Label>(), "row",
            "must be an inactive toggle with a label");
}

void Dropdown::ClearOptions()
{
    _options.Clear();
    _fonts.Clear();
    _value = 0;
    Close();
    ShowCaption();
}

void Dropdown::AddOption(std::string text, Asset<Font> font)
{
    // Options from the data have no entry in `_fonts`. After three of those, three empty fonts go
    // in first, so that the new font lands at index 3 beside its text.
    while (_fonts.Count() < _options.Count())
        _fonts.Add({});
    _options.Add(std::move(text));
    _fonts.Add(font);
    Close();
    ShowCaption();
}

void Dropdown::SetValue(int index)
{
    // With five options 9 becomes 4. The inner max keeps the upper bound at 0 when there are none,
    // as clamp needs ordered bounds.
    index = std::clamp(index, 0, std::max(_options.Count() - 1, 0));
    if (std::exchange(_value, index) == index)
        return;
    ShowCaption();
    Changed.Raise(index);
}

bool Dropdown::IsOpen() const
{
    return _list->Owner().IsActive();
}

void Dropdown::Awake()
{
    // Taken before KeepListOnScreen first moves the list, which returns to this place at each
    // opening.
    _listPosition = _list->Rectangle().AnchoredPosition();
    ShowCaption();
}

void Dropdown::OnDisable()
{
    Button::OnDisable();
    Close();
}

void Dropdown::Act()
{
    if (_options.IsEmpty())
        return;
    FillList();
    _list->Owner().SetActive(true);
    KeepListOnScreen();
}

void Dropdown::Close() const
{
    _list->Owner().SetActive(false);
}

void Dropdown::ShowCaption()
{
    _caption->SetText(_options.IsEmpty() ? std::string_view() : _options[_value]);
    // Taken once, before the SetFont below; later the label would report an option's font as its
    // own.
    if (!_captionFont)
        _captionFont = _caption->OwnFont();
    _caption->SetFont(FontOf(_value, *_captionFont));
}

Asset<Font> Dropdown::FontOf(int index, Asset<Font> own) const
{
    return _fonts.HasIndex(index) && _fonts[index] ? _fonts[index] : own;
}

void Dropdown::FillList()
{
    while (_rows.Count() < _options.Count())
    {
        const Object& original = _rowTemplate->Owner();
        Object& row = Scene::Instantiate(original, original.Parent());
        row.SetName(original.Name() + std::to_string(_rows.Count()));
        // A row keeps its index for good, since rows are only ever appended. The list closes
        // before the value is set, so a listener of `Changed` finds it closed.
        row.Get<Toggle>()->Clicked.Subscribe(*this, [this, index = _rows.Count()] {
            Close();
            SetValue(index);
        });
        _rows.Add(row.Get<Toggle>());
    }
    for (int i = 0; i < _rows.Count(); ++i)
    {
        Object& row = _rows[i]->Owner();
        // Rows left over from a longer set of options are hidden and kept for reuse.
        row.SetActive(_options.HasIndex(i));
        const Ref<Label> label = row.GetInChildren<Label>();
        label->SetText(_options.HasIndex(i) ? _options[i] : std::string_view());
        if (!_rowFont)
            _rowFont = label->OwnFont();
        label->SetFont(FontOf(i, *_rowFont));
        _rows[i]->SetOn(i == _value);
    }
}

void Dropdown::KeepListOnScreen() const
{
    CanvasRect& list = _list->Rectangle();
    list.SetAnchoredPosition(_listPosition);
    // The layouts have to be arranged first, or the list would be measured at its old size.
    CanvasSystem::Instance().Settle();
    // With the safe area starting at 40 and the list reaching down to -20, it is lifted by 60.
    // ScreenRect comes straight from the world matrix, so pixels can be added to the world
    // position.
    if (const float below = Screen::SafeArea().min.y - list.ScreenRect().min.y; below > 0)
        list.Transform().SetPosition(list.Transform().Position() + kUp * below);
}

} // namespace Engine

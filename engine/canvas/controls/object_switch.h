#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/controls/button.h"

namespace Engine
{

/// Makes the button on its object hide some objects and show others: all that opening or closing a panel takes.
class ObjectSwitch final : public Component
{
public:
    void Fields(FieldList& fields) override
    {
        fields("hide", _hidden);
        fields("show", _shown);
    }

    void Check() const override
    {
        if (!Owner().Get<Button>())
            throw Error("this needs a Button on the same object");
    }

private:
    void Awake() override
    {
        Owner().Get<Button>()->Clicked.Subscribe(*this, [this] {
            for (const Ref<Object> object : _hidden)
                object->SetActive(false);
            for (const Ref<Object> object : _shown)
                object->SetActive(true);
        });
    }

    List<Ref<Object>> _hidden;
    List<Ref<Object>> _shown;
};

} // namespace Engine

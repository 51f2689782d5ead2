#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

/// The floor pad of an open office: standing on it opens the office's upgrade panel, leaving it closes the panel.
/// It holds no claim on the player and keeps no state.
class OfficeArea : public Engine::Component
{
public:
    Engine::Transform& ThisTransform() const;

    /// Opens the office's panel.
    virtual void OpenPanel() const = 0;
    virtual void ClosePanel() const = 0;
    virtual bool IsPanelShown() const = 0;
    /// Whether the player stands on the pad now.
    bool IsPlayerOn() const { return _isPlayerOn; }

    void Fields(Engine::FieldList& fields) override;

    /// Where the office stands: its build effect and the camera's glance go there. The pad's own place if unset.
    Engine::Ref<Engine::Object> _thisTransform;

protected:
    void Awake() override;
    void OnTriggerEnter(Engine::Object& other) override;
    void OnTriggerExit(Engine::Object& other) override;

private:
    bool _isPlayerOn = false;
};

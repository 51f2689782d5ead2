#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A component that writes each of its callbacks into a diary, as "Object.Callback", and then does what the test has
/// put under that callback's name.
struct Script : Engine::Component
{
    static inline std::vector<std::string> diary;
    static std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

    std::map<std::string, std::function<void()>> on;

    using Component::SetUpdating;

    void Note(const std::string& callback)
    {
        diary.push_back(Owner().Name() + "." + callback);
        if (on.contains(callback))
            on[callback]();
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
    void OnQuit() override { Note("OnQuit"); }
};

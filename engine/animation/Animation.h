#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"

namespace engine {

// Plays named clips on its object; clip events go by name to the object's components as the
// play head crosses them (scaled game time).
class Animation : public Behaviour {
public:
    std::string clip;  // the default clip's name
    bool playAutomatically = true;

    // What every clip does at its end; clips added later with the Default mode follow it too.
    WrapMode wrapMode() const { return mWrapMode; }
    void SetWrapMode(WrapMode mode);

    Animation();
    ~Animation() override;

    // Adds or replaces the state `name` (the clip's own name when empty).
    void AddClip(std::shared_ptr<const AnimationClip> c, const std::string& name = "");
    AnimationState* operator[](const std::string& name) { return GetState(name); }
    AnimationState* GetState(const std::string& name);
    int GetClipCount() const { return static_cast<int>(mStates.size()); }

    // Plays `name` (the default clip when empty) and stops the others; a clip already playing goes
    // on from where it is. False when there is no such clip.
    bool Play(const std::string& name = "");
    // Headless a cross-fade switches at once.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Rewind();
    void Rewind(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;

    void Start() override;
    void OnDisable() override;
    // The engine's per-frame advance.
    void Advance(float dt);

private:
    void AdvanceState(AnimationState& s, float dt);
    const AnimationState* FindState(const std::string& name) const;

    std::vector<std::unique_ptr<AnimationState>> mStates;
    WrapMode mWrapMode = WrapMode::Once;
};

}  // namespace engine

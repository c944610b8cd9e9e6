/*
 * Collects started sounds in one list that grows until Clear or engine shutdown empties it. Every
 * access goes through Hooked, whose first call adds the shutdown hook.
 */
#include "engine/audio/AudioPlayLog.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

std::vector<AudioPlay>& Hooked() {
    static std::vector<AudioPlay> plays;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::Instance().AddHook(Engine::Phase::Shutdown, [] { plays.clear(); });
    }
    return plays;
}

}  // namespace

void AudioPlayLog::Record(AudioPlay play) {
    // A name given by the caller is kept, and Count then goes by that name, not the clip's.
    if (play.clip && play.clipName.empty()) play.clipName = play.clip->name;
    play.frame = Time::frameCount;
    Hooked().push_back(std::move(play));
}

const std::vector<AudioPlay>& AudioPlayLog::Plays() {
    return Hooked();
}

int AudioPlayLog::Count(const std::string& clipName) {
    int n = 0;
    for (auto& p : Hooked())
        if (p.clipName == clipName) ++n;
    return n;
}

void AudioPlayLog::Clear() {
    Hooked().clear();
}

}  // namespace engine

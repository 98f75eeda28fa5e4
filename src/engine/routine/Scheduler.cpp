#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

Scheduler::~Scheduler() {
    // Held "in a tick": a frame's cleanup that stops routines only marks them.
    ++tickDepth_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Not const: libc++ 13's destroy() is a non-const member.
        if (Routine::Handle h = std::exchange(entries_[i].handle, {})) {
            h.destroy();
        }
    }
}

RoutineId Scheduler::Start(InstanceId owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) {
        return 0;
    }
    // Listed before the first step, which may start or stop routines (this one too);
    // meanwhile stopped frames wait, as a running frame cannot go.
    const RoutineId id = nextId_++;
    entries_.push_back({id, owner, h, false});
    ++tickDepth_;
    const bool ended = Routine::Begin(h, clock_);
    --tickDepth_;
    bool running = false;
    for (Entry& e : entries_) {
        if (e.id == id) {
            if (ended) {
                Kill(e);
            }
            running = !e.dead;
        }
    }
    if (tickDepth_ == 0) {
        Compact();
    }
    return running ? id : 0;
}

void Scheduler::Kill(Entry& e) {
    if (e.dead) {
        return;
    }
    // The frame goes in Compact: a routine may be stopped from inside itself, and a
    // frame's cleanup may stop further routines while this list is being walked.
    e.dead = true;
    needsCompact_ = true;
}

void Scheduler::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) {
            Kill(e);
        }
    }
    if (tickDepth_ == 0) {
        Compact();
    }
}

void Scheduler::StopAll(InstanceId owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner) {
            Kill(e);
        }
    }
    for (Call& c : calls_) {
        if (c.owner == owner) {
            c.dead = true;
            needsCompact_ = true;
        }
    }
    if (tickDepth_ == 0) {
        Compact();
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.dead; });
}

std::size_t Scheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

bool Scheduler::AnyRunning(const std::function<bool(const Object&)>& test) const {
    return std::any_of(entries_.begin(), entries_.end(), [&test](const Entry& e) {
        const Object* owner = e.dead ? nullptr : ObjectDB::Resolve(e.owner);
        return owner != nullptr && test(*owner);
    });
}

void Scheduler::Invoke(InstanceId owner, const Notification::Key& key, float delay,
                       std::function<void()> call) {
    calls_.push_back(
        {owner, key, clock_.time + static_cast<double>(delay), std::move(call), false});
}

bool Scheduler::IsInvoking(InstanceId owner, const Notification::Key& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.dead && c.owner == owner && c.key == key; });
}

void Scheduler::CancelInvoke(InstanceId owner, const Notification::Key& key) {
    for (Call& c : calls_) {
        if (c.owner == owner && c.key == key) {
            c.dead = true;
            needsCompact_ = true;
        }
    }
}

void Scheduler::Tick() {
    ++tickDepth_;
    // Routines started during this tick already ran their first step: they wait a frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].dead) {
            continue;
        }
        if (!ObjectDB::IsAlive(entries_[i].owner)) {
            Kill(entries_[i]);
            continue;
        }
        const Routine::Handle h = entries_[i].handle;
        if (Routine::Step(h)) {
            Kill(entries_[i]);
        }
    }
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        if (calls_[i].dead || calls_[i].due > clock_.time + 1e-7) {
            continue;
        }
        calls_[i].dead = true;
        needsCompact_ = true;
        if (ObjectDB::IsAlive(calls_[i].owner)) {
            auto call = std::move(calls_[i].call);
            call();
        }
    }
    --tickDepth_;
    if (tickDepth_ == 0) {
        Compact();
    }
}

void Scheduler::Compact() {
    if (!needsCompact_) {
        return;
    }
    needsCompact_ = false;
    // Destroying a frame runs its locals' destructors, which may stop further routines:
    // keep those deferred until every dead frame is gone.
    bool destroyed = true;
    while (destroyed) {
        destroyed = false;
        ++tickDepth_;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].dead && entries_[i].handle) {
                Routine::Handle h = entries_[i].handle;
                entries_[i].handle = {};
                h.destroy();
                destroyed = true;
            }
        }
        --tickDepth_;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

}  // namespace engine

#pragma once
// Runs the scene's routines and delayed calls, each owned by a component: when the owner
// is gone, its routines end (their locals are destroyed) and its calls are dropped.

#include <functional>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Notification.h"
#include "engine/base/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs the first step at once; returns 0 when the routine ended within it.
    RoutineId Start(InstanceId owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(InstanceId owner);
    bool IsRunning(RoutineId id) const;
    std::size_t runningCount() const;
    /// Whether a running routine has an owner for which `test` holds.
    bool AnyRunning(const std::function<bool(const Object&)>& test) const;

    void Invoke(InstanceId owner, const Notification::Key& key, float delay,
                std::function<void()> call);
    bool IsInvoking(InstanceId owner, const Notification::Key& key) const;
    void CancelInvoke(InstanceId owner, const Notification::Key& key);

    /// Once per frame: resumes routines whose wait is over, then runs due calls.
    void Tick();

private:
    struct Entry {
        RoutineId id;
        InstanceId owner;
        Routine::Handle handle;
        bool dead;
    };
    struct Call {
        InstanceId owner;
        Notification::Key key;
        double due;
        std::function<void()> call;
        bool dead;
    };

    void Kill(Entry& e);
    void Compact();

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::vector<Call> calls_;
    RoutineId nextId_ = 1;
    int tickDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine

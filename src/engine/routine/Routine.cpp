/*
 * Drives coroutines by polling: Begin runs the first step, and each later Step tests the wait kept
 * in the promise and resumes once it is over. Nested routines form a chain of promises, stepped
 * from the outermost inwards.
 */
#include "engine/routine/Routine.h"

namespace engine {

bool Routine::await_suspend(Handle parent) {
    // Taking the handle keeps the awaited Routine's destructor from destroying a frame the
    // parent's promise will own.
    Handle child = Release();
    if (Begin(child, *parent.promise().clock)) {
        child.destroy();
        return false;  // ended within its first step: the parent goes straight on
    }
    parent.promise().kind = WaitKind::Child;
    parent.promise().child = child;
    return true;
}

bool Routine::Begin(Handle h, const Clock& clock) {
    h.promise().clock = &clock;
    h.resume();
    return h.done();
}

bool Routine::Step(Handle h) {
    promise_type& p = h.promise();
    const double now = p.clock->time;
    switch (p.kind) {
        case WaitKind::Frame:
            break;
        case WaitKind::Seconds:
            // A small tolerance so that 120 steps of 1/60 s count as two seconds.
            if (now + 1e-7 < p.until) {
                return false;
            }
            break;
        case WaitKind::Until:
            if (!p.condition()) {
                return false;
            }
            break;
        case WaitKind::While:
            if (p.condition()) {
                return false;
            }
            break;
        case WaitKind::Child:
            if (!Step(p.child)) {
                return false;
            }
            p.child.destroy();
            // Cleared so that the promise's destructor does not destroy the child twice.
            p.child = {};
            break;
    }
    // Reset before resuming, because the resumed code may set its next wait.
    p.condition = nullptr;
    p.kind = WaitKind::Frame;
    h.resume();
    return h.done();
}

}  // namespace engine

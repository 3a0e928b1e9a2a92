/*
 * Runs sequences through the frame. Start takes over the coroutine and resumes it at once; each
 * wait it reaches goes through WaitAwaiter to Register, which files the run in a wait list or with
 * the sequence it waits for. OnPhase later takes the due runs from the lists and resumes them. A
 * run ends through Finish (by itself) or Kill (stopped), both of which resume its waiters. The
 * lists hold raw pointers, so an ended run is only parked in finished_, and Sweep frees it at the
 * end of the frame.
 */
#include "platform/sequence/SequenceRunner.h"

#include <algorithm>

#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {
// Sums of frame times drift below exact multiples; a wait that is due by the
// arithmetic must not slip to the next frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

// What the runner keeps of one sequence.
struct RunningSequence {
    uint64_t id = 0;
    SequenceRunner* runner = nullptr;
    Sequence::Handle root;
    // The innermost suspended coroutine, which differs from root while root awaits another
    // sequence. Empty while the run executes.
    std::coroutine_handle<> resumePoint;
    Ref<Component> owner;
    // Tells a run started without an owner from one whose owner has been destroyed; owner is null
    // in both cases.
    bool hasOwner = false;
    SceneObject* ownerObject = nullptr;  // valid while the owner lives
    WaitRequest wait;
    // Due time of a timed wait, on the game clock or the real clock according to wait.kind.
    double until = 0;
    int registeredFrame = 0;
    bool executing = false;
    // A stop came while the run was executing; Resume carries it out once the coroutine suspends.
    bool stopped = false;
    bool done = false;
    std::vector<RunningSequence*> waiters;  // sequences waiting for this one
};

// --- waits

bool WaitAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
    RunningSequence* run = h.promise().run;
    if (!run) {
        Log::Error("a wait was reached by a sequence that no runner started; it will not resume");
        return true;
    }
    // An awaited sequence shares the run of its parent, so h may be a nested coroutine. It must be
    // the one resumed; when it ends, its final awaiter passes control back to the parent.
    run->resumePoint = h;
    if (!run->runner->Register(*run, request)) {
        run->resumePoint = {};
        // False tells the coroutine machinery not to suspend, so the sequence goes straight on.
        return false;
    }
    return true;
}

namespace Wait {
WaitAwaiter Seconds(float seconds) { return {{WaitKind::Seconds, seconds, {}, {}}}; }
WaitAwaiter RealSeconds(float seconds) { return {{WaitKind::RealSeconds, seconds, {}, {}}}; }
WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}, {}}}; }
WaitAwaiter FixedStep() { return {{WaitKind::FixedStep, 0, {}, {}}}; }
WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}, {}}}; }
WaitAwaiter Until(std::function<bool()> condition) { return {{WaitKind::Until, 0, std::move(condition), {}}}; }
WaitAwaiter While(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, [c = std::move(condition)] { return !c(); }, {}}};
}
WaitAwaiter For(SequenceHandle other) { return {{WaitKind::Sequence, 0, {}, other}}; }
}  // namespace Wait

SequenceHandle StartSequence(Component* owner, Sequence sequence) {
    return SequenceRunner::Of(World::Current()).Start(owner, std::move(sequence));
}
void StopSequence(SequenceHandle handle) {
    // Without a current world there is nothing to stop, so the call does nothing.
    if (World* w = World::TryCurrent()) SequenceRunner::Of(*w).Stop(handle);
}
void StopAllSequences(Component* owner) {
    if (World* w = World::TryCurrent()) SequenceRunner::Of(*w).StopAll(owner);
}
bool IsSequenceRunning(SequenceHandle handle) {
    World* w = World::TryCurrent();
    return w && SequenceRunner::Of(*w).IsRunning(handle);
}

// --- the runner

SequenceRunner::SequenceRunner(World&) {}

SequenceRunner::~SequenceRunner() {
    for (auto& [id, run] : byId_) {
        run->done = true;
        // An inner sequence awaited as `co_await Other_Cor()` lives in the frame of the outer one,
        // so destroying the root destroys it too.
        if (run->root) run->root.destroy();
        run->root = {};
    }
}

SequenceHandle SequenceRunner::Start(Component* owner, Sequence sequence) {
    if (!sequence.IsValid()) return {};
    if (owner && (!owner->gameObject() || !owner->gameObject()->ActiveInHierarchy())) {
        Log::Error("StartSequence: the object '" +
                   (owner->gameObject() ? owner->gameObject()->PathName() : std::string("?")) +
                   "' is inactive, so a sequence of " + std::string(owner->TypeName()) + " cannot start");
        return {};
    }
    auto run = std::make_unique<RunningSequence>();
    run->id = nextId_++;
    run->runner = this;
    // From here the run owns the coroutine frame; the Sequence argument no longer destroys it.
    run->root = sequence.Release();
    run->root.promise().run = run.get();
    run->resumePoint = run->root;
    if (owner) {
        run->owner = owner;
        run->hasOwner = true;
        run->ownerObject = owner->gameObject();
        byOwner_[owner].push_back(run->id);
    }
    RunningSequence& ref = *run;
    uint64_t id = run->id;
    // The run must be in the map before its first step, which may already stop it or start others.
    // The reference stays valid because only the pointer moves, not the object.
    byId_.emplace(id, std::move(run));
    Resume(ref);
    // The sequence may have ended before its first wait; the handle is still set, but IsRunning is
    // false for it.
    return {id};
}

bool SequenceRunner::Register(RunningSequence& run, const WaitRequest& request) {
    run.wait = request;
    run.registeredFrame = Time::FrameCount();
    switch (request.kind) {
        case WaitKind::Seconds:
            // A wait of 0.5 seconds begun at game time 2.0 is due at 2.5.
            run.until = Time::GameTimePrecise() + request.seconds;
            frameWaits_.push_back(&run);
            break;
        case WaitKind::RealSeconds:
            run.until = Time::RealtimePrecise() + request.seconds;
            frameWaits_.push_back(&run);
            break;
        case WaitKind::NextFrame:
        case WaitKind::Until: frameWaits_.push_back(&run); break;
        case WaitKind::FixedStep: fixedWaits_.push_back(&run); break;
        case WaitKind::EndOfFrame: endOfFrameWaits_.push_back(&run); break;
        case WaitKind::Sequence: {
            auto it = byId_.find(request.other.id);
            // Waiting for an ended sequence, an unset handle or itself is over at once; waiting
            // for itself could otherwise never end.
            if (it == byId_.end() || it->second->done || it->second.get() == &run) return false;
            it->second->waiters.push_back(&run);
            break;
        }
        case WaitKind::None: return false;
    }
    return true;
}

void SequenceRunner::Resume(RunningSequence& run) {
    if (run.done || !run.resumePoint) return;
    if (run.hasOwner && !run.owner) {
        Kill(run);
        return;
    }
    run.executing = true;
    // Taken out before resuming, because the next wait stores a new resume point while resume() is
    // still running.
    auto point = std::exchange(run.resumePoint, {});
    point.resume();
    // Must be cleared before the Kill below, which would otherwise only set stopped again.
    run.executing = false;
    if (run.root.done()) {
        Finish(run);
    } else if (run.stopped) {
        Kill(run);
    }
}

void SequenceRunner::Unlink(RunningSequence& run) {
    if (run.wait.kind == WaitKind::Sequence) {
        auto target = byId_.find(run.wait.other.id);
        // Sweep does not clean waiters lists, so the target would keep a pointer to a freed run.
        if (target != byId_.end()) std::erase(target->second->waiters, &run);
    }
    if (run.hasOwner) {
        auto it = byOwner_.find(run.owner.Get());
        if (it == byOwner_.end()) {
            // The owner is gone; find the entry by id.
            for (auto o = byOwner_.begin(); o != byOwner_.end(); ++o) {
                if (std::erase(o->second, run.id)) {
                    if (o->second.empty()) byOwner_.erase(o);
                    break;
                }
            }
        } else {
            std::erase(it->second, run.id);
            if (it->second.empty()) byOwner_.erase(it);
        }
    }
    auto node = byId_.find(run.id);
    if (node != byId_.end()) {
        // Moved rather than freed: the wait lists and callers further up the stack may still point
        // to this run.
        finished_.push_back(std::move(node->second));
        byId_.erase(node);
    }
}

void SequenceRunner::Finish(RunningSequence& run) {
    if (run.done) return;
    run.done = true;
    // An error of an awaited sequence is rethrown in its parent, so only one that escaped the root
    // arrives here.
    if (auto error = run.root.promise().error) {
        std::string who = run.hasOwner ? (run.owner ? run.owner->DebugName() : std::string("a destroyed owner"))
                                       : std::string("no owner");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("sequence of " + who + " ended by an exception: " + e.what());
        } catch (...) {
            Log::Error("sequence of " + who + " ended by an unknown exception");
        }
    }
    run.root.destroy();
    run.root = {};
    auto waiters = std::move(run.waiters);
    Unlink(run);
    for (RunningSequence* w : waiters) {
        if (!w->done) Resume(*w);
    }
}

void SequenceRunner::Kill(RunningSequence& run) {
    if (run.done) return;
    // A coroutine cannot be destroyed while it runs. One that stops itself therefore goes on to
    // its next suspension, and Resume then kills it.
    if (run.executing) {
        run.stopped = true;
        return;
    }
    run.done = true;
    auto root = std::exchange(run.root, {});
    auto waiters = std::move(run.waiters);
    // Unlinked before its frame is destroyed, so destructors of the coroutine's locals that call
    // the runner no longer find this run.
    Unlink(run);
    if (root) root.destroy();
    for (RunningSequence* w : waiters) {
        if (!w->done) Resume(*w);
    }
}

void SequenceRunner::Stop(SequenceHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) Kill(*it->second);
}

void SequenceRunner::StopAll(Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // A copy, since each Stop erases its id from the list in byOwner_. Ids that ended in the
    // meantime are simply not found.
    std::vector<uint64_t> ids = it->second;
    for (uint64_t id : ids) Stop({id});
}

bool SequenceRunner::IsRunning(SequenceHandle handle) const {
    auto it = byId_.find(handle.id);
    // A run with a pending stop counts as ended, even while it still executes.
    return it != byId_.end() && !it->second->done && !it->second->stopped;
}

void SequenceRunner::OnObjectDeactivated(SceneObject& object) {
    if (byOwner_.empty()) return;
    for (auto& c : object.Components()) StopAll(c.get());
}

void SequenceRunner::OnComponentDestroyed(Component& component) {
    if (byOwner_.empty()) return;
    StopAll(&component);
}

void SequenceRunner::ProcessList(std::vector<RunningSequence*>& list) {
    if (list.empty()) return;
    std::vector<RunningSequence*> due;
    // A sequence that waits again while being resumed lands in the emptied list and so waits for
    // the next pass, instead of growing the vector under this loop.
    due.swap(list);
    for (RunningSequence* r : due) {
        if (!r->done) Resume(*r);
    }
}

void SequenceRunner::ProcessFrameWaits() {
    if (frameWaits_.empty()) return;
    std::vector<RunningSequence*> due;
    due.swap(frameWaits_);
    std::vector<RunningSequence*> keep;
    keep.reserve(due.size());
    int frame = Time::FrameCount();
    double game = Time::GameTimePrecise();
    double real = Time::RealtimePrecise();
    for (RunningSequence* r : due) {
        if (r->done) continue;
        bool ready = false;
        // A wait never ends in the frame it began: one registered in frame 120 is first checked in
        // frame 121, even for zero seconds or a condition that already holds.
        if (r->registeredFrame < frame) {
            switch (r->wait.kind) {
                // With until at 2.5, a clock at 2.4999995 is due, since the tolerance brings it to
                // 2.5000005.
                case WaitKind::Seconds: ready = game + kTimeTolerance >= r->until; break;
                case WaitKind::RealSeconds: ready = real + kTimeTolerance >= r->until; break;
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::Until: try { ready = r->wait.condition && r->wait.condition();
                    } catch (const std::exception& e) {
                        Log::Error(std::string("a sequence's wait condition failed: ") + e.what());
                        Kill(*r);
                        continue;
                    }
                    break;
                default: ready = true; break;
            }
        }
        if (ready) {
            Resume(*r);
        } else {
            keep.push_back(r);
        }
    }
    // Waits registered while resuming come after those still waiting.
    keep.insert(keep.end(), frameWaits_.begin(), frameWaits_.end());
    frameWaits_.swap(keep);
}

void SequenceRunner::Sweep() {
    if (finished_.empty()) return;
    auto gone = [](RunningSequence* r) { return r->done; };
    // The lists are cleared of ended runs first, because the test reads done from objects that
    // finished_.clear() frees.
    std::erase_if(frameWaits_, gone);
    std::erase_if(fixedWaits_, gone);
    std::erase_if(endOfFrameWaits_, gone);
    finished_.clear();
}

void SequenceRunner::OnPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::AfterPhysicsStep: ProcessList(fixedWaits_); break;
        case FramePhase::AfterUpdate: ProcessFrameWaits(); break;
        case FramePhase::EndOfFrame:
            ProcessList(endOfFrameWaits_);
            // Comes after the resumes, so runs that end in this phase are freed in the same frame.
            Sweep();
            break;
        default: break;
    }
}

}  // namespace engine

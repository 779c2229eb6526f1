#pragma once
// Events wired in data ("when this button is pressed, call Open on the garage's menu") plus
// listeners added from code. Data-wired calls name their target, component and method, so they
// survive being written to a template and being cloned with the object that owns the event.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/MethodArg.h"

namespace engine {

class GameObject;

namespace detail {
void ReportListenerFailure(const char* what);
}

// Callbacks added from code, removable by id. Calling is safe against listeners that add or remove
// listeners: ones added during a call wait for the next call, ones removed are skipped at once.
// A listener that throws is logged and the others still run.
template <class... A>
class ListenerList {
public:
    using Fn = std::function<void(A...)>;

    ListenerList() = default;
    // Copies own their entries: removing a listener from one copy must not silence the other.
    ListenerList(const ListenerList& other) : nextId_(other.nextId_) {
        for (auto& e : other.entries_) entries_.push_back(std::make_shared<Entry>(*e));
    }
    ListenerList& operator=(const ListenerList& other) {
        if (this != &other) {
            ListenerList copy(other);
            entries_ = std::move(copy.entries_);
            nextId_ = copy.nextId_;
        }
        return *this;
    }
    ListenerList(ListenerList&&) noexcept = default;
    ListenerList& operator=(ListenerList&&) noexcept = default;

    int Add(Fn fn) {
        int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), false}));
        return id;
    }
    bool Remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        return false;
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }

    void Call(A... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->removed || !e->fn) continue;
            try {
                e->fn(args...);
            } catch (const std::exception& ex) {
                detail::ReportListenerFailure(ex.what());
            } catch (...) {
                detail::ReportListenerFailure("unknown exception");
            }
        }
    }

private:
    struct Entry {
        int id;
        Fn fn;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

// One call wired in data: a method by name on the first component of a type on the target.
struct PersistentCall {
    Ref<GameObject> target;
    std::string component;  // registered type name, bases included; "GameObject" for SetActive
    std::string method;
    Json arg;               // fixed argument as written; null when the call has none
    Ref<Object> objectArg;  // an "@ref" argument, resolved when the event was read

    bool HasFixedArg() const { return !arg.is_null(); }
};

namespace detail {
// Runs every call in order; a call without a fixed argument gets `dynamicArg` when given.
void InvokePersistentCalls(const std::vector<PersistentCall>& calls, const MethodArg* dynamicArg);
bool ReadPersistentCalls(std::vector<PersistentCall>& out, const Json& j, ReadContext& ctx);
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx);
void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src,
                         CloneContext& ctx);
}  // namespace detail

class Event {
public:
    std::vector<PersistentCall> calls;

    int AddListener(std::function<void()> fn) { return listeners_.Add(std::move(fn)); }
    void RemoveListener(int id) { listeners_.Remove(id); }
    // Listeners from code only; the calls wired in data stay.
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // The wired calls first, then the listeners.
    void Invoke() const {
        detail::InvokePersistentCalls(calls, nullptr);
        listeners_.Call();
    }

private:
    ListenerList<> listeners_;
};

// An event with a value (a toggle's state, a slider's value). Wired calls with a fixed argument
// keep it; the others receive the value.
template <class A>
class EventOf {
public:
    std::vector<PersistentCall> calls;

    int AddListener(std::function<void(A)> fn) { return listeners_.Add(std::move(fn)); }
    void RemoveListener(int id) { listeners_.Remove(id); }
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(A value) const {
        MethodArg dynamicArg(value);
        detail::InvokePersistentCalls(calls, &dynamicArg);
        listeners_.Call(value);
    }

private:
    ListenerList<A> listeners_;
};

// Events read from a list of { "target": "@path", "component": "Type", "method": "Name", "arg": … }.
// A clone's calls point at the clone's own objects; listeners added from code are not copied.
template <>
struct Codec<Event> {
    static constexpr FieldKind kind = FieldKind::Event;
    static bool Read(Event& v, const Json& j, ReadContext& c) { return detail::ReadPersistentCalls(v.calls, j, c); }
    static Json Write(const Event& v, WriteContext& c) { return detail::WritePersistentCalls(v.calls, c); }
    static void Copy(Event& dst, const Event& src, CloneContext& c) { detail::CopyPersistentCalls(dst.calls, src.calls, c); }
};

template <class A>
struct Codec<EventOf<A>> {
    static constexpr FieldKind kind = FieldKind::Event;
    static bool Read(EventOf<A>& v, const Json& j, ReadContext& c) { return detail::ReadPersistentCalls(v.calls, j, c); }
    static Json Write(const EventOf<A>& v, WriteContext& c) { return detail::WritePersistentCalls(v.calls, c); }
    static void Copy(EventOf<A>& dst, const EventOf<A>& src, CloneContext& c) {
        detail::CopyPersistentCalls(dst.calls, src.calls, c);
    }
};

}  // namespace engine

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/handle.h"

namespace QorLib {

/// Base of everything that is shared: nodes, states, machines, mailboxes, pilots, launchers.
///
/// The count lives inside the object, and an object that nobody holds is freed between frames, so a pointer obtained
/// during a frame is good for the rest of it. Interfaces inherit from it virtually. Frame thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Ends the object's behaviour: its handles are cancelled, its observers lose it, and `OnDispose` runs, once.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

    /// Keeps a timer or a connection for as long as this object lives undisposed.
    void Hold(Handle handle);

    /// Wraps a callback so that it does nothing once this object has ended. For callbacks that others keep.
    template <class Callback>
    auto Guard(Callback callback) {
        return [life = Life(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Frees what nobody holds any more. Only the frame loop calls it, between frames.
    static void FreeUnheld();
    static int LiveCount();

protected:
    Object();

    /// An override does its own work and calls its base.
    virtual void OnDispose() {}

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void AddRef() const { ++_count; }
    void Release() const {
        if (--_count == 0) QueueForFreeing();
    }
    void QueueForFreeing() const;
    std::weak_ptr<void> Life() const;

    mutable int _count = 1;  // The maker's, so that a constructor may hand `this` around.
    mutable bool _isQueued = false;
    bool _isDisposed = false;
    mutable std::shared_ptr<void> _life;
    std::vector<Handle> _handles;
};

/// An owning pointer to an `Object`. `T` may be incomplete wherever the pointer is only copied or dropped.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept
        : _pointer(std::exchange(other._pointer, nullptr)), _object(std::exchange(other._object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other._pointer, other._object) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
        return *this;
    }
    ~Ref() {
        if (_object) _object->Release();
    }

    T* Get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }
    operator T*() const { return _pointer; }

    /// Lets go of the object, if there is one, and disposes it.
    void DisposeAndReset() {
        if (const Ref held = std::move(*this); held._object) const_cast<Object*>(held._object)->Dispose();
    }

    /// Takes over the count that a new object starts with. Use `Make`.
    static Ref Adopt(T* made) {
        Ref ref(made);
        ref._object->Release();
        return ref;
    }

private:
    template <class>
    friend class Ref;

    Ref(T* pointer, const Object* object) : _pointer(pointer), _object(object) {
        if (_object) _object->AddRef();
    }

    T* _pointer = nullptr;
    const Object* _object = nullptr;
};

template <class T, class... Arguments>
Ref<T> Make(Arguments&&... arguments) {
    return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// An observer's pointer: it reads as null once the object is disposed or freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : _pointer(pointer) {
        if (const Object* object = pointer) _life = object->Life();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref) : Weak(ref.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _pointer; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator T*() const { return Get(); }

private:
    T* _pointer = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace QorLib

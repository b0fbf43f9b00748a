#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace QorLib {

/// A service of which one exists at a time. Whoever makes it owns it; everybody else finds it through `Instance`.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static bool Exists() { return _instance != nullptr; }

    static T& Instance() {
        if (!_instance) throw std::logic_error(std::string("service is not running: ") + typeid(Singleton).name());
        return static_cast<T&>(*_instance);
    }

protected:
    Singleton() { _instance = this; }
    ~Singleton() { ClearInstance(); }

    /// For counted services, which end when they are disposed and not when they are freed.
    void ClearInstance() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline Singleton* _instance = nullptr;
};

}  // namespace QorLib
